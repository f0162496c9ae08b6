// Button glyphs for the screens' buttons: line icons drawn with round caps on a 16 x 16 grid
// (scaled to the picture), in three tones: normal (ink), hot (_H, accent) and disabled (_D).
//   glyph kind=<close|again|check|ok|cancel|help|play|record|stop|next|prev|print|copy|
//               search|trash|restore|sound|edit|mic>
#include "Palette.h"
#include "Recipes.h"

#include <QPainterPath>

namespace {

QColor toneOf(const QString &name)
{
    // The suffix decides the tone, _H before _D, and every other name gets the dark ink colour.
    if (name.endsWith(QLatin1String("_H")))
        return pal::AccentDark;
    if (name.endsWith(QLatin1String("_D")))
        return QColor(184, 191, 198);
    return QColor(64, 74, 86);
}

QImage glyph(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a 16 x 16 grid. The scale also widens the pen, so at 24 x 24
    // the factor is 1.5 and the 1.8 stroke becomes 2.7 pixels.
    p.scale(e.size.width() / 16.0, e.size.height() / 16.0);
    const QColor c = toneOf(e.name);
    QPen pen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // With no brush, everything collected in path is stroked as an outline; the branches that need
    // filling set a brush themselves.
    p.setBrush(Qt::NoBrush);
    const QString k = Arg(e, "kind");
    QPainterPath path;
    // Close and cancel share the cross, which is drawn with the common path at the end.
    if (k == QLatin1String("close") || k == QLatin1String("cancel")) {
        path.moveTo(4, 4); path.lineTo(12, 12);
        path.moveTo(12, 4); path.lineTo(4, 12);
        // The cancel circle is drawn at once with the outline pen, under the cross that comes
        // later.
        if (k == QLatin1String("cancel"))
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    } else if (k == QLatin1String("check") || k == QLatin1String("ok")) {
        path.moveTo(3, 8.5); path.lineTo(6.5, 12); path.lineTo(13, 4.5);
        if (k == QLatin1String("ok"))
            p.drawEllipse(QRectF(0.9, 0.9, 14.2, 14.2));
    } else if (k == QLatin1String("again") || k == QLatin1String("restore")) {
        // Three quarters of a circle, ending in an arrow that points up into the gap.
        path.arcMoveTo(QRectF(3, 3, 10, 10), 90);
        // The sweep runs counter-clockwise from the top (90 degrees) through left and bottom and
        // ends at the right point (13, 8), leaving the top-right quarter open.
        path.arcTo(QRectF(3, 3, 10, 10), 90, 270);
        path.moveTo(10.6, 6.6); path.lineTo(13, 4.2); path.lineTo(15.2, 6.6);
        // This shaft rises from the arc's end at (13, 8) to just under the arrow tip at (13, 4.2).
        path.moveTo(13, 8); path.lineTo(13, 4.6);
    } else if (k == QLatin1String("help")) {
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        path.moveTo(6, 6.2);
        path.cubicTo(6, 3.8, 10.2, 3.8, 10.2, 6.2);
        path.cubicTo(10.2, 7.8, 8, 7.8, 8, 9.6);
        // Help strokes its own curve and returns early, because the dot below needs a filled
        // drawing with no pen.
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(8, 12), 1.1, 1.1);
        return img;
    } else if (k == QLatin1String("play") || k == QLatin1String("next") || k == QLatin1String("prev")) {
        if (k == QLatin1String("play")) {
            // Only play gets a brush, so its closed triangle is filled; next and prev stay open
            // chevrons.
            p.setBrush(c);
            path.moveTo(5, 3); path.lineTo(13, 8); path.lineTo(5, 13); path.closeSubpath();
        } else if (k == QLatin1String("next")) {
            path.moveTo(6, 3); path.lineTo(11, 8); path.lineTo(6, 13);
        } else {
            path.moveTo(10, 3); path.lineTo(5, 8); path.lineTo(10, 13);
        }
    } else if (k == QLatin1String("record")) {
        p.setPen(Qt::NoPen);
        // Record is red in both the normal and the _H tone, and takes the grey tone only when
        // disabled.
        p.setBrush(e.name.endsWith(QLatin1String("_D")) ? c : QColor(222, 70, 70));
        p.drawEllipse(QRectF(3, 3, 10, 10));
        return img;
    } else if (k == QLatin1String("mic")) {
        // The item editor's microphone; while it records (_H) the head glows red.
        p.setBrush(e.name.endsWith(QLatin1String("_H")) ? QColor(222, 70, 70) : QColor(226, 232, 238));
        // The microphone head is drawn at once with its fill; the brush is then cleared, so the
        // stand and base collected in path are only stroked.
        p.drawRoundedRect(QRectF(5.5, 1.5, 5, 8), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
        path.moveTo(3.5, 7.5);
        path.cubicTo(3.5, 13, 12.5, 13, 12.5, 7.5);
        path.moveTo(8, 11.8);
        path.lineTo(8, 14.5);
        path.moveTo(5.5, 14.5);
        path.lineTo(10.5, 14.5);
    } else if (k == QLatin1String("stop")) {
        // Stop is a filled square with no outline, and it returns before the shared stroke.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(3.5, 3.5, 9, 9), 1.5, 1.5);
        return img;
    } else if (k == QLatin1String("print")) {
        // The print paths are only stroked, so the overlapping rectangles show as the tray, paper
        // and body outlines.
        path.addRect(QRectF(4.5, 1.5, 7, 4));
        path.addRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
        path.addRect(QRectF(4.5, 9.5, 7, 5));
    } else if (k == QLatin1String("copy")) {
        path.addRoundedRect(QRectF(1.5, 1.5, 8.5, 9.5), 1.2, 1.2);
        path.addRoundedRect(QRectF(6, 5, 8.5, 9.5), 1.2, 1.2);
    } else if (k == QLatin1String("search")) {
        path.addEllipse(QRectF(2, 2, 8.5, 8.5));
        path.moveTo(9.6, 9.6); path.lineTo(14, 14);
    } else if (k == QLatin1String("trash")) {
        path.moveTo(2.5, 4); path.lineTo(13.5, 4);
        path.moveTo(6, 4); path.lineTo(6.5, 2); path.lineTo(9.5, 2); path.lineTo(10, 4);
        path.moveTo(3.8, 4); path.lineTo(4.6, 14); path.lineTo(11.4, 14); path.lineTo(12.2, 4);
        path.moveTo(6.8, 6.5); path.lineTo(6.8, 11.5);
        path.moveTo(9.2, 6.5); path.lineTo(9.2, 11.5);
    } else if (k == QLatin1String("sound")) {
        p.setBrush(c);
        QPainterPath spk;
        spk.moveTo(2, 6); spk.lineTo(5, 6); spk.lineTo(8.5, 2.8); spk.lineTo(8.5, 13.2); spk.lineTo(5, 10); spk.lineTo(2, 10);
        spk.closeSubpath();
        p.drawPath(spk);
        p.setBrush(Qt::NoBrush);
        path.arcMoveTo(QRectF(6, 4.5, 6, 7), -50);
        path.arcTo(QRectF(6, 4.5, 6, 7), -50, 100);
        path.arcMoveTo(QRectF(5, 2, 10, 12), -50);
        path.arcTo(QRectF(5, 2, 10, 12), -50, 100);
    } else {   // edit: a pencil
        path.moveTo(3, 13); path.lineTo(3.6, 10.2); path.lineTo(11, 2.8); path.lineTo(13.2, 5); path.lineTo(5.8, 12.4);
        path.closeSubpath();
        path.moveTo(9.4, 4.4); path.lineTo(11.6, 6.6);
    }
    // Every branch that did not return strokes its collected path here, over anything it drew
    // directly.
    p.drawPath(path);
    return img;
}

const SkinRecipe r("glyph", PictureRecipe(glyph));

} // namespace
