#pragma once
// Where the windows put themselves when they are shown: in the middle of the primary screen,
// or (the full-screen ones) at its top-left corner. Without a screen they stay where they are.
class QWidget;

namespace controls {

void CentreOnScreen(QWidget *window);
void MoveToScreenTopLeft(QWidget *window);

} // namespace controls
