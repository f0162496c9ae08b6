/*
 * Draws the learner's figure into a rectangle. It uses the skin pack's picture whose name comes
 * from the sex and colour index, and falls back to a vector figure (a round head over a trapezoid
 * body) in the colour of that index when there is no skin handle or no such picture. FigureName
 * and FigureColour both clamp the index to 0..5, so the picture name and the fallback colour
 * always agree.
 */
#include "shell/FigurePicture.h"

#include "controls/SkinModule.h"

#include <QPainter>
#include <QPainterPath>

QString FigureName(QChar sex, int colourIndex)
{
    // Any sex other than 'K' gives "CM". The index is clamped before adding one, e.g. 7 gives
    // "CK6" and -1 gives "CK1".
    return QStringLiteral("%1%2").arg(sex == u'K' ? QStringLiteral("CK") : QStringLiteral("CM")).arg(qBound(0, colourIndex, 5) + 1);
}

QColor FigureColour(int colourIndex)
{
    static const QColor colours[] = {QColor(0x2a, 0x8f, 0xd8), QColor(0xe0, 0x5a, 0x4f), QColor(0x4c, 0xae, 0x4c),
                                     QColor(0xf0, 0x9a, 0x20), QColor(0x8e, 0x5c, 0xc8), QColor(0x20, 0xb0, 0xa8)};
    return colours[qBound(0, colourIndex, 5)];
}

void DrawFigure(QPainter &painter, const QRect &rect, quint32 skinHandle, QChar sex, int colourIndex)
{
    const QString name = FigureName(sex, colourIndex);
    if (skinHandle && skin::HasPicture(skinHandle, name)) {
        const QImage img = skin::Picture(skinHandle, name);
        // The picture is fitted to the rectangle keeping its aspect, but never enlarged past its
        // own size. For example, a 40x80 image in a 100x100 rectangle scales to 50x100, is bounded
        // back to 40x80, and is centred at offsets 30 and 10.
        const QSize s = img.size().scaled(rect.size(), Qt::KeepAspectRatio).boundedTo(img.size());
        painter.drawImage(QRect(rect.x() + (rect.width() - s.width()) / 2, rect.y() + (rect.height() - s.height()) / 2,
                                s.width(), s.height()),
                          img);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor c = FigureColour(colourIndex);
    // u is a tenth of the shorter side, so the figure stays inside 10u. For a 60x100 rectangle, u
    // = 6: the head spans 0.6u to 4.6u and the body 5.2u to 9.6u, with a wider base for 'K'.
    const qreal u = qMin(rect.width(), rect.height()) / 10.0;
    const QPointF centre(rect.center().x() + 0.5, rect.y() + 0.0);
    painter.setPen(QPen(c.darker(140), 1));
    painter.setBrush(c.lighter(115));
    painter.drawEllipse(QPointF(centre.x(), rect.y() + 2.6 * u), 2.0 * u, 2.0 * u);
    QPainterPath body;
    const qreal half = sex == u'K' ? 3.2 * u : 2.8 * u;
    body.moveTo(centre.x() - 2.2 * u, rect.y() + 5.2 * u);
    body.lineTo(centre.x() + 2.2 * u, rect.y() + 5.2 * u);
    body.lineTo(centre.x() + half, rect.y() + 9.6 * u);
    body.lineTo(centre.x() - half, rect.y() + 9.6 * u);
    body.closeSubpath();
    painter.setBrush(c);
    painter.drawPath(body);
    // Undoes the antialiasing, pen and brush so the caller's painter is unchanged.
    painter.restore();
}
