#pragma once
// Renaming another program's top-level window and bringing it to the front, through the X
// protocol: the title is the window's _NET_WM_NAME (and WM_NAME for programs that read only
// that), and a window manager is asked to activate it with _NET_ACTIVE_WINDOW. Under Wayland
// without an X server there is nothing to connect to, and the routine says so.
#include <QByteArray>
#include <QString>

namespace platform {

// Finds the top-level window titled exactly `title` on the X display `display` (empty: the
// one of $DISPLAY), gives it the title `newTitle` and activates it: through the window
// manager when one takes _NET_ACTIVE_WINDOW, else by raising it and giving it the focus.
// False when there is no X display, no window of that title (an empty title names none) or
// the server refused a request.
bool RetitleAndActivateWindow(const QString &title, const QString &newTitle, const QByteArray &display = {});

} // namespace platform
