/*
 * Paints a round learner avatar into r. A shaded disc is drawn first; then, clipped to that disc,
 * come shoulders in the body colour, a face ellipse and a hair cap, with longer hair behind the
 * face when woman is set. The painter's state, clip included, is saved on entry and restored at
 * the end, so the caller's settings come back unchanged.
 */
#include "Figure.h"

#include "Palette.h"

#include <QPainterPath>
#include <QRadialGradient>

void PaintFigure(QPainter &p, const QRectF &r, bool woman, const QColor &body, const QColor &disc)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the 1-pixel outline stays inside r.
    const QRectF d = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QRadialGradient bg(d.center().x(), d.top() + d.height() * 0.3, d.width() * 0.75);
    bg.setColorAt(0, disc.lighter(112));
    bg.setColorAt(1, disc);
    p.setPen(QPen(disc.darker(118), 1));
    p.setBrush(bg);
    p.drawEllipse(d);

    QPainterPath clip;
    clip.addEllipse(d);
    p.setClipPath(clip);
    const qreal w = d.width(), h = d.height();
    // The head centre is 40% of the way down and its radius is 19% of the width: for a 100-pixel
    // disc, radius 19 centred at y 40.
    const QPointF c(d.center().x(), d.top() + h * 0.40);
    const qreal head = w * 0.19;
    // Shoulders.
    QPainterPath shoulders;
    // The shoulder shape reaches below the disc (0.66 + 0.5 of its height); the clip set above
    // cuts it off.
    shoulders.addRoundedRect(QRectF(d.left() + w * 0.18, d.top() + h * 0.66, w * 0.64, h * 0.5), w * 0.28, w * 0.28);
    QLinearGradient g(0, d.top() + h * 0.66, 0, d.bottom());
    g.setColorAt(0, body.lighter(115));
    g.setColorAt(1, body.darker(110));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shoulders);
    if (woman) {
        // Hair falling to the shoulders behind the face.
        QPainterPath hair;
        // The hair is drawn before the face so the face covers its middle.
        hair.addRoundedRect(QRectF(c.x() - head * 1.25, c.y() - head * 1.15, head * 2.5, head * 2.7), head, head);
        p.setBrush(QColor(120, 78, 44));
        p.drawPath(hair);
    }
    const QColor skin(253, 224, 196);
    p.setBrush(skin);
    p.setPen(QPen(skin.darker(125), 0.8));
    p.drawEllipse(c, head, head * 1.08);
    // Hair on top.
    QPainterPath top;
    top.moveTo(c.x() - head * 1.05, c.y() - head * 0.05);
    top.cubicTo(c.x() - head * 1.1, c.y() - head * 1.45, c.x() + head * 1.1, c.y() - head * 1.45,
                c.x() + head * 1.05, c.y() - head * 0.05);
    top.cubicTo(c.x() + head * 0.6, c.y() - head * 0.7, c.x() - head * 0.4, c.y() - head * 0.75,
                c.x() - head * 1.05, c.y() - head * 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(woman ? QColor(120, 78, 44) : QColor(86, 60, 40));
    p.drawPath(top);
    p.restore();
}
