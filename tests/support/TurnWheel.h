#pragma once
// The mouse wheel turned over a widget: the event goes through the application's and the
// widget's event filters as the window system's does, but Qt passes a made-up wheel event on
// to no parent, so it is sent to the widget that should take it.
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace testsupport {

// `notches` towards the user (down a list) when positive. Returns whether a control took it.
inline bool TurnWheel(QWidget *w, QPoint at, int notches)
{
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QApplication::sendEvent(w, &event);
    return event.isAccepted();
}

} // namespace testsupport
