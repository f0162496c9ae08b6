/*
 * Holds the skin's colour helpers: a table of six learner colours, linear RGBA mixing, and small
 * painting routines for vertical gradient fills, rounded outlined plates and round badges with a
 * centred glyph. Badge takes its font from GlyphFont and saves and restores the painter, while
 * FillGradient and GradientPlate leave their settings on the painter.
 */
#include "Palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace pal {

QColor Scheme(int n)
{
    static const QColor c[] = {QColor(46, 139, 230), QColor(52, 178, 102), QColor(242, 140, 40),
                               QColor(229, 72, 110),  QColor(142, 91, 217), QColor(25, 173, 160)};
    // Any n outside 1..6 falls back to the first entry, so Scheme(0) and Scheme(7) both give the
    // first colour.
    if (n < 1 || n > 6)
        n = 1;
    return c[n - 1];
}

QColor ButtonSet(int n)
{
    return Scheme(n);
}

QColor Mix(const QColor &a, const QColor &b, qreal t)
{
    // Each channel, alpha included, is interpolated linearly and t is not clamped; Mix(c, white,
    // 0.9) lies nine tenths of the way from c to white.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

void FillGradient(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void GradientPlate(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, const QColor &border,
                   qreal radius)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

QFont GlyphFont(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Rounds to the nearest whole pixel size and never goes below 1, so 0.3 still gives a 1-pixel
    // font.
    f.setPixelSize(qMax(1, int(pixelSize + 0.5)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void Badge(QPainter &p, const QRectF &r, const QColor &c, const QString &glyph, qreal glyphScale)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient centre sits up and to the left of the badge centre, so the lighter tone falls
    // on the upper left.
    QRadialGradient g(r.center().x() - r.width() * 0.2, r.top() + r.height() * 0.25, r.width() * 0.8);
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c.darker(112));
    p.setPen(QPen(c.darker(140), 1.0));
    p.setBrush(g);
    // The half-pixel inset keeps the 1-pixel outline inside r.
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::white);
    p.setFont(GlyphFont(r.height() * glyphScale));
    p.drawText(r, Qt::AlignCenter, glyph);
    p.restore();
}

} // namespace pal
