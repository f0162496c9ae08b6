/*
 * Draws a scroll-bar style button: a bevelled face from qDrawWinButton, then a filled triangle
 * pointing toward the start or the end along the chosen axis.
 */
#include "controls/ScrollArrowButton.h"

#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <qdrawutil.h>

#include <algorithm>

namespace controls {

void drawScrollArrowButton(QPainter &p, const QRect &r, bool towardsStart, bool vertical,
                           bool pressed, const QColor &arrow, const QPalette &pal)
{
    qDrawWinButton(&p, r, pal, pressed, &pal.brush(QPalette::Button));
    // A pressed button's face moves down and right by a pixel, the arrow with it.
    const QPoint c = r.center() + (pressed ? QPoint(1, 1) : QPoint());
    // The arrow's half-width is a quarter of the shorter side, at least 2; a 16 x 16 button gives
    // 4.
    const int s = std::max(2, std::min(r.width(), r.height()) / 4);
    // d flips the triangle: -1 points up or left. For a vertical arrow with s 4 and d 1, the base
    // lies at c.y - 2 and the tip at c.y + 3.
    const int d = towardsStart ? -1 : 1;
    QPolygon tri;
    if (vertical)
        tri << QPoint(c.x() - s, c.y() - d * s / 2) << QPoint(c.x() + s, c.y() - d * s / 2)
            << QPoint(c.x(), c.y() + d * s / 2 + d);
    else
        tri << QPoint(c.x() - d * s / 2, c.y() - s) << QPoint(c.x() - d * s / 2, c.y() + s)
            << QPoint(c.x() + d * s / 2 + d, c.y());
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    p.drawPolygon(tri);
}

} // namespace controls
