// Pictures the screens take from the skin: colour swatches, the login tile, its arrow and the
// edit and delete icons; and a plain solid picture.
#include "Palette.h"
#include "Recipes.h"

#include <QPainterPath>

namespace {

QImage swatch(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The last character of the name is the scheme index, so "COLOUR4" gives 4; a non-digit gives
    // 0.
    const QColor c = pal::Scheme(e.name.right(1).toInt());
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
    // The top is 18% lighter, the bottom 8% darker, and the edge 30% darker than the scheme
    // colour.
    pal::GradientPlate(p, r, c.lighter(118), c.darker(108), c.darker(130), 6);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    // This is a translucent highlight along the top, inset 6 pixels at each end.
    p.drawLine(QPointF(6, 2), QPointF(e.size.width() - 6, 2));
    return img;
}

// The hovered login tile: a translucent light plate with an accent edge on the left.
QImage loginTile(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The plate keeps two pixels clear above and below; the height shrinks by 5 because the
    // half-pixel offsets are counted too.
    const QRectF r(0.5, 2.5, e.size.width() - 1, e.size.height() - 5);
    // All three colours are white with low alpha, so the tile only lightens whatever lies behind
    // it.
    pal::GradientPlate(p, r, QColor(255, 255, 255, 70), QColor(255, 255, 255, 36), QColor(255, 255, 255, 110), 8);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Accent);
    // The accent bar is 4 pixels wide and inset 12 pixels from the top and bottom.
    p.drawRoundedRect(QRectF(3, 12, 4, e.size.height() - 24), 2, 2);
    return img;
}

QImage arrow(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, e.size.width(), e.size.height());
    // An empty text turns the badge into a plain accent disc behind the arrow.
    pal::Badge(p, r.adjusted(1, 1, -1, -1), pal::Accent, QString());
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = r.center();
    // The arrow scales with the width. At 30 pixels a is 5.1, so the shaft runs from about -6.1 to
    // +5.6 around the centre, and the head tip lands at +5.9.
    const qreal a = r.width() * 0.17;
    QPainterPath path;
    path.moveTo(c + QPointF(-a * 1.2, 0));
    path.lineTo(c + QPointF(a * 1.1, 0));
    path.moveTo(c + QPointF(0, -a * 1.1));
    path.lineTo(c + QPointF(a * 1.15, 0));
    path.lineTo(c + QPointF(0, a * 1.1));
    p.drawPath(path);
    return img;
}

// 10 x 11 icons drawn pixel by pixel so they stay crisp: a pencil and a bin.
QImage smallIcon(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    // Only kind "delete" gives the bin; every other kind draws the pencil.
    const bool bin = Arg(e, "kind") == QLatin1String("delete");
    if (bin) {
        // The bin is built from whole-pixel rectangles with no antialiasing, so every edge lands
        // on a pixel.
        const QColor c(236, 98, 98), d(190, 60, 60);
        p.fillRect(3, 0, 4, 1, d);
        p.fillRect(0, 1, 10, 2, c);
        p.fillRect(1, 3, 8, 8, c);
        p.fillRect(1, 10, 8, 1, d);
        p.setPen(QColor(255, 255, 255, 190));
        p.drawLine(3, 4, 3, 8);
        p.drawLine(6, 4, 6, 8);
    } else {
        // The slanted pencil needs antialiasing; its flat caps keep the body, the accent tip and
        // the yellow end from overlapping round ends.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(2.5, 8.5), QPointF(8.2, 2.8));
        p.setPen(QPen(pal::Accent, 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(6.8, 4.2), QPointF(8.6, 2.4));
        p.setPen(QPen(QColor(255, 210, 120), 1.4));
        p.drawLine(QPointF(1.0, 10.0), QPointF(2.2, 8.8));
    }
    return img;
}

QImage solid(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    // The colour argument is parsed by QColor, defaulting to white; the whole picture takes that
    // one colour.
    img.fill(QColor(Arg(e, "colour", QStringLiteral("#ffffff"))));
    return img;
}

const SkinRecipe r1("swatch", PictureRecipe(swatch));
const SkinRecipe r2("login_tile", PictureRecipe(loginTile));
const SkinRecipe r3("arrow", PictureRecipe(arrow));
const SkinRecipe r4("small_icon", PictureRecipe(smallIcon));
const SkinRecipe r5("solid", PictureRecipe(solid));

} // namespace
