// The title bar of full screens: the classic bar (body, user area, wave), the six screen
// strips in the old and the new style, and the learner's figures.
#include "Figure.h"
#include "Palette.h"
#include "Recipes.h"

#include <QPainterPath>

#include <cmath>

namespace {

const QColor BarTop(58, 70, 84), BarBottom(33, 41, 50);
const QColor UserTop(44, 53, 64), UserBottom(25, 31, 38);

// A dark band: the gradient, a light line along the top, a dark one above the accent strip
// that closes it at the bottom.
void band(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, const QColor &topLine,
          const QColor &bottomLine)
{
    pal::FillGradient(p, r, top, bottom);
    p.setPen(topLine);
    p.drawLine(QPointF(r.left(), 0.5), QPointF(r.right(), 0.5));
    p.setPen(bottomLine);
    p.drawLine(QPointF(r.left(), r.bottom() - 2.5), QPointF(r.right(), r.bottom() - 2.5));
    p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), pal::Accent);
}

void barBody(QPainter &p, const QRectF &r)
{
    band(p, r, BarTop, BarBottom, QColor(80, 93, 108), QColor(18, 22, 27));
}

void userArea(QPainter &p, const QRectF &r)
{
    band(p, r, UserTop, UserBottom, QColor(66, 77, 90), QColor(14, 18, 22));
}

QImage body(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    barBody(p, QRectF(0, 0, e.size.width(), e.size.height()));
    return img;
}

QImage body2(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    userArea(p, QRectF(0, 0, e.size.width(), e.size.height()));
    return img;
}

// The soft wave from the user area on the left into the bar on the right.
void wave(QPainter &p, qreal x0, qreal w, qreal h)
{
    QPainterPath area;
    area.moveTo(x0, 0);
    area.lineTo(x0 + w * 0.30, 0);
    area.cubicTo(x0 + w * 0.85, h * 0.25, x0 + w * 0.15, h * 0.75, x0 + w * 0.70, h);
    area.lineTo(x0, h);
    area.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(area);
    userArea(p, QRectF(x0, 0, w, h));
    p.setClipping(false);
    QPainterPath edge;
    edge.moveTo(x0 + w * 0.30, 0);
    edge.cubicTo(x0 + w * 0.85, h * 0.25, x0 + w * 0.15, h * 0.75, x0 + w * 0.70, h);
    p.setPen(QPen(QColor(255, 255, 255, 36), 1.2));
    p.drawPath(edge);
    p.restore();
}

QImage fala(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    barBody(p, QRectF(0, 0, e.size.width(), e.size.height()));
    wave(p, 0, e.size.width(), e.size.height());
    return img;
}

// A screen strip: the bar with soft ribbons of the style's colour sweeping in from the right.
void strip(QPainter &p, int w, int h, int style)
{
    barBody(p, QRectF(0, 0, w, h));
    const QColor c = pal::Scheme(style % 6 + 1);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(0, 0, w, h - 2));
    QLinearGradient glow(w * 0.45, 0, w, 0);
    QColor g0 = c, g1 = c;
    g0.setAlphaF(0.0);
    g1.setAlphaF(0.35);
    glow.setColorAt(0, g0);
    glow.setColorAt(1, g1);
    p.fillRect(QRectF(0, 0, w, h), glow);
    for (int band = 0; band < 3; ++band) {
        QPainterPath ribbon;
        const qreal x0 = w * (0.40 + band * 0.08);
        const qreal amp = 7 + band * 3, base = 14 + band * 9;
        ribbon.moveTo(x0, h);
        for (int x = int(x0); x <= w; x += 8) {
            const qreal t = (x - x0) / (w - x0);
            ribbon.lineTo(x, base + amp * std::sin(t * 5.2 + band * 1.3) - t * 10);
        }
        ribbon.lineTo(w, base + amp * std::sin(5.2 + band * 1.3) - 10);
        ribbon.lineTo(w, h);
        ribbon.closeSubpath();
        QLinearGradient rg(x0, 0, w, 0);
        QColor a = c.lighter(120 + band * 15), b = a;
        a.setAlphaF(0.0);
        b.setAlphaF(0.30 - band * 0.06);
        rg.setColorAt(0, a);
        rg.setColorAt(1, b);
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawPath(ribbon);
    }
    p.restore();
}

QImage styleBar(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    const int n = e.name.mid(e.name.lastIndexOf(QLatin1Char('_')) + 1).toInt();
    strip(p, e.size.width(), e.size.height(), n);
    if (Arg(e, "new") == QLatin1String("1")) {
        // The new style keeps a user area from x = 100 for the figure at 115 and the texts.
        const qreal x0 = 100, w = 260;
        userArea(p, QRectF(x0, 0, w, e.size.height()));
        wave(p, x0 + w - 10, 44, e.size.height());
        p.setRenderHint(QPainter::Antialiasing);
        pal::Badge(p, QRectF(34, 9, 32, 32), pal::Scheme(n % 6 + 1), QStringLiteral("S"), 0.6);
    }
    return img;
}

QImage barFigure(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    const bool woman = Arg(e, "sex") == QLatin1String("K");
    const int n = e.name.mid(e.name.lastIndexOf(QLatin1Char('_')) + 1).toInt();
    PaintFigure(p, QRectF(0, 0, e.size.width(), e.size.height()), woman, QColor(250, 250, 252), pal::Scheme(n));
    return img;
}

QImage tileFigure(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    const bool woman = Arg(e, "sex") == QLatin1String("K");
    const int n = e.name.right(1).toInt();
    PaintFigure(p, QRectF(0, 0, e.size.width(), e.size.height()), woman, pal::Scheme(n),
                pal::Mix(pal::Scheme(n), Qt::white, 0.78));
    return img;
}

const SkinRecipe r1("bar_body", PictureRecipe(body));
const SkinRecipe r2("bar_user", PictureRecipe(body2));
const SkinRecipe r3("bar_wave", PictureRecipe(fala));
const SkinRecipe r4("bar_style", PictureRecipe(styleBar));
const SkinRecipe r5("bar_figure", PictureRecipe(barFigure));
const SkinRecipe r6("tile_figure", PictureRecipe(tileFigure));

} // namespace
