#pragma once
// The program's windows as the one program they are on a desktop. A task bar shows one entry
// for the program: the backdrop's, which stands behind every screen from the start to the end.
// Every other window belongs to (is transient for) the window it opens over, and so in the end
// to the backdrop, which keeps it off the task bar and above its owner. One minimise serves
// all of them: "_" on any screen, or the window manager minimising any one window, hides them
// all, and bringing any of them back (a click on the task bar entry, or a window list) brings
// them all back, stacked as they were.
class QWidget;

namespace shell {

// From now on the windows of the program go and come back together, and each window but
// `leader` is made, as it is shown, the window's it opens over.
void JoinProgramWindows(QWidget *leader);

// Minimises every window of the program.
void MinimizeApplication();

} // namespace shell
