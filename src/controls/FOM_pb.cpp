/*
 * Painting is left wholly to the owner's OnPaint callback, and a left release inside the box emits
 * clicked.
 */
#include "controls/FOM_pb.h"

#include <QMouseEvent>
#include <QPainter>

void TFresh_Pb::paintEvent(QPaintEvent *)
{
    if (!OnPaint)
        return;
    QPainter p(this);
    OnPaint(this, p);
}

void TFresh_Pb::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}
