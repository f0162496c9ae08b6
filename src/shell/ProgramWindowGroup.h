#pragma once
// The program's windows as the one program they are on a desktop. A task bar shows one entry
// for the program: the backdrop's, which stands behind every screen from the start to the end;
// every other window belongs to it (is transient for it), which keeps it off the task bar.
// One minimise serves all of them: "_" on any screen, or the
// window manager minimising any one window, hides them all, and bringing any of them back (a
// click on the task bar entry, or a window list) brings them all back, stacked as they were.
class QWidget;

namespace shell {

// From now on the windows of the program go and come back together, and each window but
// `leader` is made the leader's when it is shown.
void JoinProgramWindows(QWidget *leader);

// Minimises every window of the program.
void MinimizeApplication();

} // namespace shell
