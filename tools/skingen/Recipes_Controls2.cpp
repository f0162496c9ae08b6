// Pictures of the scroll bars, check boxes, result gauge, statistics panel, presentation
// tiles, national-letter keyboard, answer list, result panel and step arrows. Same palette
// and the same soft, rounded look as the buttons and frames.
#include "Palette.h"
#include "Recipes.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>

namespace {

// Returns the same painter so callers can chain, though every call here uses it as a statement.
QPainter &smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    return p;
}

bool nameHas(const SkinManifestEntry &e, const char *part)
{
    // Matches whole underscore-separated parts only: "H" is found in X_H_ON but not in X_HH or
    // CH_ON.
    return e.name.split(QLatin1Char('_')).contains(QLatin1String(part));
}

// --- Result gauge -------------------------------------------------------------------------

QImage gaugeBack(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
    pal::GradientPlate(p, r, QColor(255, 255, 255), pal::Mix(pal::Accent, Qt::white, 0.90),
                       pal::Mix(pal::Accent, Qt::white, 0.55), 8);
    // A soft rule under the caption.
    p.setPen(QPen(pal::Mix(pal::Accent, Qt::white, 0.75), 1));
    // The rule's ends and row are fixed pixel positions, not scaled to e.size.
    p.drawLine(QPointF(17, 50.5), QPointF(105, 50.5));
    return img;
}

int gaugeValue(const QString &name)
{
    // A name without trailing digits gives 0, an empty dial.
    static const QRegularExpression re(QStringLiteral("_(\\d+)$"));
    const auto m = re.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QImage gaugeDial(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    // The score is clamped, so _150 draws a full ring and a negative one draws none.
    const int value = qBound(0, gaugeValue(e.name), 100);
    // The ring diameter is the shorter side minus 8, centred horizontally and starting 6 pixels
    // from the top.
    const qreal d = qMin(e.size.width(), e.size.height()) - 8;
    const QRectF ring((e.size.width() - d) / 2, 6, d, d);
    const qreal thick = 9;
    // Shrinking by half the thickness keeps the 9-pixel stroke inside the ring rectangle.
    const QRectF arc = ring.adjusted(thick / 2, thick / 2, -thick / 2, -thick / 2);
    p.setPen(QPen(QColor(226, 232, 238), thick, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(arc);
    // Red through orange to green as the score grows.
    const QColor low(229, 72, 60), mid(242, 170, 40), high(43, 154, 0);
    // Two linear blends meet at 50: score 25 is halfway from red to orange, 75 halfway from orange
    // to green, 100 pure green.
    const QColor c = value < 50 ? pal::Mix(low, mid, value / 50.0) : pal::Mix(mid, high, (value - 50) / 50.0);
    // At score 0 only the grey track is drawn.
    if (value > 0) {
        // A full ring uses flat caps so the rounded ends cannot overlap where the stroke closes on
        // itself.
        p.setPen(QPen(c, thick, Qt::SolidLine, value >= 100 ? Qt::FlatCap : Qt::RoundCap));
        // Angles are in sixteenths of a degree, starting at 12 o'clock, and the negative span runs
        // clockwise; score 25 gives -1440, a quarter turn, and the integer division truncates.
        p.drawArc(arc, 90 * 16, -int(value * 360 * 16 / 100));
    }
    // Inner disc with a soft shine.
    const QRectF inner = arc.adjusted(thick / 2 + 2, thick / 2 + 2, -thick / 2 - 2, -thick / 2 - 2);
    // The inner disc sits 2 pixels inside the stroke, lit from the upper left and tinted towards
    // the score colour.
    QRadialGradient shine(inner.center().x() - inner.width() * 0.2, inner.top() + inner.height() * 0.3,
                          inner.width() * 0.8);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, pal::Mix(c, Qt::white, 0.85));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(inner);
    // Little stand under the dial.
    p.setBrush(pal::Mix(c, Qt::white, 0.6));
    // The stand is a 28 x 5 pill, centred, 9 pixels above the bottom edge, in a light tone of the
    // score colour.
    p.drawRoundedRect(QRectF(e.size.width() / 2.0 - 14, e.size.height() - 9, 28, 5), 2.5, 2.5);
    return img;
}

// --- Statistics panel -----------------------------------------------------------------------

QImage notebookRule(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    // The gradient runs left to right, fading from a strong accent to almost white.
    QLinearGradient g(0, 0, e.size.width(), 0);
    g.setColorAt(0, pal::Mix(pal::Accent, Qt::white, 0.2));
    g.setColorAt(1, pal::Mix(pal::Accent, Qt::white, 0.9));
    // The panel draws the rule from its left edge; the card's border lies 2 pixels in, so
    // the rule starts a little further in and stays on the card.
    constexpr int inset = 4;
    // The band is 2 pixels tall starting at row 1 and spans from the inset to the right edge.
    p.fillRect(QRect(inset, 1, e.size.width() - inset, 2), g);
    return img;
}

QImage notebookMark(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QString kind = Arg(e, "kind");
    // "ok" gives green with a tick, "bad" red with a cross, and any other kind the dark accent
    // with a sigma.
    const QColor c = kind == QLatin1String("ok") ? QColor(52, 178, 102)
                     : kind == QLatin1String("bad") ? QColor(229, 72, 60) : pal::AccentDark;
    const QString glyph = kind == QLatin1String("ok") ? QStringLiteral("✓")
                          : kind == QLatin1String("bad") ? QStringLiteral("✗") : QStringLiteral("Σ");
    pal::Badge(p, QRectF(0, 0, e.size.width(), e.size.height()), c, glyph, 0.66);
    return img;
}

// --- Presentation tiles ----------------------------------------------------------------------

QImage prezQuestion(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
    // Only the "write" kind switches to learner colour 3 and adds the pencil stroke; any other
    // kind uses the accent.
    const bool write = Arg(e, "kind") == QLatin1String("write");
    const QColor c = write ? pal::Scheme(3) : pal::Accent;
    // The dashed border sets the question tile apart from the solid tiles.
    p.setPen(QPen(pal::Mix(c, Qt::black, 0.1), 1, Qt::DashLine));
    p.setBrush(pal::Mix(c, Qt::white, 0.9));
    p.drawRoundedRect(r, 6, 6);
    // The 22-pixel question badge is centred on the tile.
    pal::Badge(p, QRectF(r.center().x() - 11, r.center().y() - 11, 22, 22), c, QStringLiteral("?"));
    if (write) {
        // A pencil stroke beside the mark: "type it in".
        p.setPen(QPen(pal::Mix(c, Qt::black, 0.3), 2, Qt::SolidLine, Qt::RoundCap));
        // The stroke is placed at fixed offsets, 18 to 30 pixels right of centre, not scaled to
        // the tile.
        p.drawLine(QPointF(r.center().x() + 18, r.center().y() + 7), QPointF(r.center().x() + 30, r.center().y() - 5));
    }
    return img;
}

QImage prezTile(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
    pal::GradientPlate(p, r, pal::Mix(pal::Accent, Qt::white, 0.15), pal::AccentDark, pal::AccentDeep, 5);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(5, 1.5), QPointF(e.size.width() - 5, 1.5));
    return img;
}

QImage prezWord(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
    p.setPen(QPen(pal::Mix(pal::Scheme(2), Qt::white, 0.3), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 6, 6);
    // A green tab with a tick: the word the learner has written.
    const QRectF tab(3, 3, 18, e.size.height() - 6);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Mix(pal::Scheme(2), Qt::white, 0.15));
    // The tab is 18 pixels wide at the left, inset 3 on three sides, filled with a strong green.
    p.drawRoundedRect(tab, 4, 4);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = tab.center();
    // The tick is laid out around the tab's centre, not the tile's.
    p.drawPolyline(QPolygonF({c + QPointF(-5, 0), c + QPointF(-1, 4), c + QPointF(5, -5)}));
    return img;
}

QImage prezBig(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
    pal::GradientPlate(p, r, pal::Mix(pal::Accent, Qt::white, 0.15), pal::AccentDark, pal::AccentDeep, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // The translucent shine covers the upper 40% of the tile, inset 4 at the sides and 3 at the
    // top.
    p.drawRoundedRect(QRectF(4, 3, e.size.width() - 8, e.size.height() / 2.5), 5, 5);
    return img;
}

// --- Keyboard -----------------------------------------------------------------------------

QImage keyboardPanel(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
    p.setPen(QPen(pal::LineDark, 1));
    p.setBrush(pal::PaperShade);
    p.drawRoundedRect(r, 6, 6);
    // Header band of 23 pixels, in the accent colour, where the close button sits.
    QPainterPath band;
    // The band's shape is the intersection of the rounded outline and the top 20 rows, so its top
    // corners follow the panel's rounding while its lower edge stays straight.
    band.addRoundedRect(r, 6, 6);
    QPainterPath top;
    top.addRect(QRectF(0, 0, e.size.width(), 20));
    p.setClipPath(band.intersected(top));
    pal::FillGradient(p, QRectF(0, 0, e.size.width(), 20), pal::Mix(pal::Accent, Qt::white, 0.25), pal::AccentDark);
    // Clipping is turned off before the outline is redrawn, so the full border lies over the
    // band's edges.
    p.setClipping(false);
    p.setPen(QPen(pal::LineDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 6, 6);
    return img;
}

QImage keyboardKey(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    // The shadow is the key shape moved 1 pixel down; the body below is drawn 1 pixel shorter so
    // the shadow shows under it.
    p.drawRoundedRect(r.translated(0, 1), 3, 3);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(232, 237, 242));
    p.setPen(QPen(pal::LineDark, 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0, 0, 0, -1), 3, 3);
    return img;
}

QImage keyboardClose(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    // H and D parts of the name are tested independently; when both appear the fill is the hover
    // red but the pen is the darker down border.
    const bool hot = nameHas(e, "H");
    const bool down = nameHas(e, "D");
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
    // Without H or D the button is a translucent white square on the header band.
    QColor fill = hot ? QColor(229, 72, 60) : down ? QColor(180, 48, 40) : QColor(255, 255, 255, 70);
    p.setPen(QPen(down ? QColor(130, 30, 24) : QColor(255, 255, 255, 160), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    // When down the cross moves half a pixel right and down.
    const QPointF c = r.center() + (down ? QPointF(0.5, 0.5) : QPointF());
    p.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
    p.drawLine(c + QPointF(-3, 3), c + QPointF(3, -3));
    return img;
}

// --- Scroll bars --------------------------------------------------------------------------

QImage scrollArrow(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    // The 1.5 inset leaves a margin on each side of the outlined plate.
    const QRectF r(1.5, 1.5, e.size.width() - 3, e.size.height() - 3);
    pal::GradientPlate(p, r, Qt::white, pal::Mix(pal::Accent, Qt::white, 0.85), pal::Mix(pal::Accent, Qt::white, 0.45),
                       4);
    const QString dir = Arg(e, "dir");
    const QPointF c = r.center();
    QPolygonF tri;
    // "up", "down" and "left" have their own triangles; any other dir, a missing one included,
    // points right.
    if (dir == QLatin1String("up"))
        tri << c + QPointF(-4, 2) << c + QPointF(4, 2) << c + QPointF(0, -3);
    else if (dir == QLatin1String("down"))
        tri << c + QPointF(-4, -2) << c + QPointF(4, -2) << c + QPointF(0, 3);
    else if (dir == QLatin1String("left"))
        tri << c + QPointF(2, -4) << c + QPointF(2, 4) << c + QPointF(-3, 0);
    else
        tri << c + QPointF(-2, -4) << c + QPointF(-2, 4) << c + QPointF(3, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::AccentDark);
    p.drawPolygon(tri);
    return img;
}

QImage scrollThumb(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    // Only dir "v" is vertical; any other value gives a horizontal thumb.
    const bool vertical = Arg(e, "dir") == QLatin1String("v");
    // A vertical thumb is inset 3.5 at the sides to stay narrower than the track, and its gradient
    // then runs across, left to right.
    const QRectF r = vertical ? QRectF(3.5, 1.5, e.size.width() - 7, e.size.height() - 3)
                              : QRectF(1.5, 1.5, e.size.width() - 3, e.size.height() - 3);
    QLinearGradient g(r.topLeft(), vertical ? r.topRight() : r.bottomLeft());
    g.setColorAt(0, pal::Mix(pal::Accent, Qt::white, 0.2));
    g.setColorAt(1, pal::AccentDark);
    p.setPen(QPen(pal::AccentDeep, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    // Three grip lines across.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    const QPointF c = r.center();
    for (int i = -1; i <= 1; ++i) {
        if (vertical)
            p.drawLine(c + QPointF(-3, 3 * i), c + QPointF(3, 3 * i));
        else
            p.drawLine(c + QPointF(3 * i, -3), c + QPointF(3 * i, 3));
    }
    return img;
}

QImage scrollTrack(const SkinManifestEntry &e)
{
    // The gutter: a rounded groove whose start and end pieces close it.
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const bool vertical = Arg(e, "dir") == QLatin1String("v");
    const int piece = ArgInt(e, "piece", 2);
    const qreal w = e.size.width(), h = e.size.height();
    // The groove overhangs the image by 10 pixels at both ends, so middle pieces (piece 2, the
    // default) show no rounded end and tile seamlessly.
    QRectF groove = vertical ? QRectF(w / 2 - 3, -10, 6, h + 20) : QRectF(-10, h / 2 - 3, w + 20, 6);
    // Piece 1 pulls the groove's start in to 1 pixel and piece 3 its end to 1 pixel from the far
    // edge, so only those pieces show a rounded end.
    if (piece == 1) {
        if (vertical)
            groove.setTop(1);
        else
            groove.setLeft(1);
    } else if (piece == 3) {
        if (vertical)
            groove.setBottom(h - 1);
        else
            groove.setRight(w - 1);
    }
    p.setPen(QPen(pal::Mix(pal::LineDark, Qt::white, 0.3), 1));
    p.setBrush(QColor(222, 229, 236));
    p.drawRoundedRect(groove, 3, 3);
    return img;
}

QImage scrollBack(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    // This replaces the transparent fill with opaque paper.
    img.fill(pal::Paper);
    return img;
}

// --- Check boxes ----------------------------------------------------------------------------

QImage checkBox(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const bool radio = Arg(e, "kind") == QLatin1String("radio");
    // "ON" marks a checked box and "H" the hovered one, each as a whole part of the name.
    const bool on = nameHas(e, "ON");
    const bool hot = nameHas(e, "H");
    const QRectF r(1.5, 1.5, e.size.width() - 3, e.size.height() - 3);
    const QColor border = hot ? pal::Accent : pal::LineDark;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, hot ? pal::AccentLight : QColor(238, 242, 246));
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    if (radio)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, 3, 3);
    // An unchecked box returns with only its frame and gradient.
    if (!on)
        return img;
    if (radio) {
        p.setPen(Qt::NoPen);
        p.setBrush(hot ? pal::Accent : pal::AccentDark);
        // The radio mark is a filled dot of radius 4 at the centre.
        p.drawEllipse(r.center(), 4, 4);
    } else {
        p.setPen(QPen(hot ? pal::Accent : pal::AccentDark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c = r.center();
        p.drawPolyline(QPolygonF({c + QPointF(-4, 0), c + QPointF(-1, 3.5), c + QPointF(4.5, -4)}));
    }
    return img;
}

// --- Answer list ----------------------------------------------------------------------------

QImage answerIcon(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QString kind = Arg(e, "kind");
    const QRectF r(1, 1, e.size.width() - 2, e.size.height() - 2);
    // "ok" gives a green tick badge and "wrong" a red cross badge; any other kind a light ring
    // with an accent dot.
    if (kind == QLatin1String("ok"))
        pal::Badge(p, r, QColor(52, 178, 102), QStringLiteral("✓"), 0.7);
    else if (kind == QLatin1String("wrong"))
        pal::Badge(p, r, QColor(229, 72, 60), QStringLiteral("✗"), 0.7);
    else {
        p.setPen(QPen(pal::Mix(pal::Accent, Qt::white, 0.3), 1.5));
        p.setBrush(pal::AccentLight);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.setPen(Qt::NoPen);
        p.setBrush(pal::Accent);
        p.drawEllipse(r.center(), 3, 3);
    }
    return img;
}

// --- Result panel -----------------------------------------------------------------------------

QImage resultPanelBack(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
    pal::GradientPlate(p, r, Qt::white, QColor(255, 244, 226), QColor(236, 200, 150), 6);
    return img;
}

QImage pieStrip(const SkinManifestEntry &e)
{
    // Frame f (0..12) shows f / 12 of the pie filled.
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    // The strip is cut into 22-pixel cells and a leftover narrower than 22 stays blank; a width of
    // 286 gives 13 frames.
    const int frames = e.size.width() / 22;
    for (int f = 0; f < frames; ++f) {
        // Each frame is a 19-pixel circle inset 1.5 in its cell.
        const QRectF r(22 * f + 1.5, 1.5, 19, 19);
        p.setPen(QPen(QColor(200, 140, 60), 1));
        p.setBrush(QColor(255, 250, 240));
        p.drawEllipse(r);
        // Frame 0 is the empty circle.
        if (f == 0)
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(242, 140, 40));
        // The last frame is a full disc, and with fewer than three frames no pie is drawn;
        // otherwise frame f fills f / (frames - 1) clockwise from 12 o'clock, so with 13 frames
        // frame 3 gets -1440, a quarter turn.
        if (f >= frames - 1)
            p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
        else
            p.drawPie(r.adjusted(1.5, 1.5, -1.5, -1.5), 90 * 16, -f * 360 * 16 / (frames - 1));
    }
    return img;
}

QImage stepArrow(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    smooth(p);
    const bool hot = nameHas(e, "H");
    // "L" points the arrow left, otherwise right; "H" gives the lighter accent disc.
    const bool left = nameHas(e, "L");
    const QRectF r(1, 1, e.size.width() - 2, e.size.height() - 2);
    pal::Badge(p, r, hot ? pal::Accent : pal::AccentDark, QString());
    const QPointF c = r.center();
    // The triangles are mirror images about the centre and extend 2 pixels further towards the
    // point than away from it.
    QPolygonF tri = left ? QPolygonF({c + QPointF(4, -7), c + QPointF(4, 7), c + QPointF(-6, 0)})
                         : QPolygonF({c + QPointF(-4, -7), c + QPointF(-4, 7), c + QPointF(6, 0)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(tri);
    return img;
}

// These names are the recipe names the manifest uses for these pictures.
const SkinRecipe rGaugeBack("gauge_back", PictureRecipe(gaugeBack));
const SkinRecipe rGaugeDial("gauge_dial", PictureRecipe(gaugeDial));
const SkinRecipe rRule("notebook_rule", PictureRecipe(notebookRule));
const SkinRecipe rMark("notebook_mark", PictureRecipe(notebookMark));
const SkinRecipe rQuestion("prez_question", PictureRecipe(prezQuestion));
const SkinRecipe rTile("prez_tile", PictureRecipe(prezTile));
const SkinRecipe rWord("prez_word", PictureRecipe(prezWord));
const SkinRecipe rBig("prez_big", PictureRecipe(prezBig));
const SkinRecipe rPanel("keyboard_panel", PictureRecipe(keyboardPanel));
const SkinRecipe rKey("keyboard_key", PictureRecipe(keyboardKey));
const SkinRecipe rClose("keyboard_close", PictureRecipe(keyboardClose));
const SkinRecipe rArrow("scroll_arrow", PictureRecipe(scrollArrow));
const SkinRecipe rThumb("scroll_thumb", PictureRecipe(scrollThumb));
const SkinRecipe rTrack("scroll_track", PictureRecipe(scrollTrack));
const SkinRecipe rBack("scroll_back", PictureRecipe(scrollBack));
const SkinRecipe rCheck("check_box", PictureRecipe(checkBox));
const SkinRecipe rAnswer("answer_icon", PictureRecipe(answerIcon));
const SkinRecipe rResult("result_panel_back", PictureRecipe(resultPanelBack));
const SkinRecipe rPie("pie_strip", PictureRecipe(pieStrip));
const SkinRecipe rStep("step_arrow", PictureRecipe(stepArrow));

} // namespace
