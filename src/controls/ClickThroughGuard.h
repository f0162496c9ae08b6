#pragma once
// A click that opens (or closes) a window must not act again in the window that then lies
// under the pointer. Windows open on the release of a click; the second click of a double
// click then lands in the new window, and the window system makes it a double click there
// (the main menu's "Nowy materiał" took it as a click on its count). The guard drops the press,
// double click and release of such a second click: a press in another window than the
// previous press, within the double-click time and distance of it. Input is looked at where
// the window system hands it to a window, so every window and button of the program is
// covered at once; events sent to a widget directly pass untouched.
namespace controls {

// Installs the guard for the whole application (once).
void installClickThroughGuard();

} // namespace controls
