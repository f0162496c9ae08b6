/*
 * Gives every road dialog the same answer to Esc (reject) and F1 (help hook), and consumes both
 * keys.
 */
#include "learning/RoadKeys.h"

#include "learning/LessonRoadHooks.h"

#include <QDialog>
#include <QKeyEvent>

namespace road {

bool EscapeOrHelpKey(QDialog *window, QKeyEvent *event, const QString &helpPage)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        window->reject();
        return true;
    case Qt::Key_F1:
        // F1 counts as handled even when no help hook is set, so the key never reaches the
        // dialog's default handling.
        if (RoadHooks.showHelp)
            RoadHooks.showHelp(helpPage);
        return true;
    default:
        return false;
    }
}

} // namespace road
