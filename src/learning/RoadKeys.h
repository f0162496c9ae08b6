#pragma once
// The keys every dialog of the lesson road answers the same way: Esc closes it as its cancel
// button does, F1 opens the help viewer on the window's page.
#include <QString>

class QDialog;
class QKeyEvent;

namespace road {

// True when `event` was Esc (the window rejected) or F1 (RoadHooks.showHelp with `helpPage`).
bool EscapeOrHelpKey(QDialog *window, QKeyEvent *event, const QString &helpPage);

} // namespace road
