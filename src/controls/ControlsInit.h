#pragma once
// The start-up of the skinned controls, run once by the program before its windows are made:
// the hint window replaces the tool tips of every widget, and the second click of a double click
// that opened or closed a window does not act in the window that then lies under the pointer.
namespace controls {

void InitializeControls();

} // namespace controls
