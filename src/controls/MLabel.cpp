/*
 * Each hover change is first handled by QLabel, then announced by a signal.
 */
#include "controls/MLabel.h"

void TMLabel::enterEvent(QEnterEvent *e)
{
    QLabel::enterEvent(e);
    emit mouseEntered();
}

void TMLabel::leaveEvent(QEvent *e)
{
    QLabel::leaveEvent(e);
    emit mouseLeft();
}
