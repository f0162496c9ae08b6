#pragma once
// Showing a window that may be opened while a modal dialog runs (the exercise list, the
// sections chooser, the lesson plan...). The window system gives input only to the modal
// dialog then, so such a window is made modal itself for as long as it is shown; opened
// with no modal dialog up, it stays an ordinary window.
class QWidget;

namespace controls {

// Shows `window` (modal above a running modal dialog), brings it forward and gives it the
// keyboard. An already shown window is only brought forward.
void ShowTakingInput(QWidget *window);

} // namespace controls
