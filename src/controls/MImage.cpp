/*
 * Passes enter and leave to QLabel first, then emits the matching signal.
 */
#include "controls/MImage.h"

void TMImage::enterEvent(QEnterEvent *e)
{
    QLabel::enterEvent(e);
    emit mouseEntered();
}

void TMImage::leaveEvent(QEvent *e)
{
    QLabel::leaveEvent(e);
    emit mouseLeft();
}
