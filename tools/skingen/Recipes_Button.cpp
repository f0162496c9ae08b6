// Button faces: the G families (nine and three pieces, six picture sets), the title-bar
// buttons BB, the tabs TAB, the big tabs TAB_ROZUM, the package navigation buttons and the
// language-choice arrow. State comes from the name (_N, _H, _P, _D), the set from its last
// number (G05_H_9_3 is set 3).
#include "Palette.h"
#include "Recipes.h"

#include <QPainterPath>
#include <QRegularExpression>

namespace {

enum State { Normal, Hover, Pressed, Disabled };

// Parts are scanned in order and the first H, P or D decides; other parts such as N, G05 or 9 are
// skipped, so G05_H_9_3 is Hover and a name with none of the three is Normal.
State stateOf(const QString &name)
{
    // The state is the one part of the name that is a single letter N, H, P or D.
    for (const QString &part : name.split(QLatin1Char('_'))) {
        if (part == QLatin1String("H"))
            return Hover;
        if (part == QLatin1String("P"))
            return Pressed;
        if (part == QLatin1String("D"))
            return Disabled;
    }
    return Normal;
}

// A positive "set" argument wins; otherwise the digits after the last underscore are used, so
// G05_H_9_3 gives 3, and a name not ending in _digits gives 1.
int setOf(const SkinManifestEntry &e)
{
    const int given = ArgInt(e, "set", 0);
    if (given > 0)
        return given;
    static const QRegularExpression re(QStringLiteral("_(\\d+)$"));
    const auto m = re.match(e.name);
    return m.hasMatch() ? m.captured(1).toInt() : 1;
}

struct Face
{
    QColor top, bottom, border, highlight;
};

Face faceFor(State s, int set)
{
    // Set 1 uses the accent colour itself; every other set takes its tone from ButtonSet.
    const QColor c = set == 1 ? pal::Accent : pal::ButtonSet(set);
    switch (s) {
    case Hover:
        return {pal::Mix(c, Qt::white, 0.94), pal::Mix(c, Qt::white, 0.78), pal::Mix(c, Qt::black, 0.05),
                QColor(255, 255, 255, 200)};
    // Pressed gets less white than Hover and a top darker than its bottom, the reverse of the
    // other states; its transparent highlight makes paintFace skip the highlight line.
    case Pressed:
        return {pal::Mix(c, Qt::white, 0.42), pal::Mix(c, Qt::white, 0.64), pal::Mix(c, Qt::black, 0.30),
                QColor(0, 0, 0, 0)};
    case Disabled:
        return {QColor(244, 246, 248), QColor(232, 235, 238), QColor(200, 206, 212), QColor(255, 255, 255, 120)};
    case Normal:
        break;
    }
    // Only in Normal does set 1 get a near-white plate with a neutral grey border instead of a
    // tinted one.
    if (set == 1)
        return {QColor(255, 255, 255), QColor(236, 241, 246), QColor(160, 176, 192), QColor(255, 255, 255, 220)};
    return {pal::Mix(c, Qt::white, 0.86), pal::Mix(c, Qt::white, 0.66), pal::Mix(c, Qt::black, 0.05),
            QColor(255, 255, 255, 200)};
}

// A rounded face with a crisp outline, a highlight under the top edge and a soft gradient.
void paintFace(QPainter &p, const QRectF &r, const Face &f, qreal radius, bool pressedShadow)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outer;
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it stays inside the image
    // and sharp.
    outer.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, f.top);
    g.setColorAt(1, f.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(outer);
    // A fully transparent highlight, as in Pressed, draws no line.
    if (f.highlight.alpha() > 0) {
        p.setPen(QPen(f.highlight, 1));
        p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
    }
    // The shadow line lies on the same row as the highlight, 1.5 below the top, between the corner
    // curves.
    if (pressedShadow) {
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
    }
    // The outline is drawn last so it lies over the fill and both lines.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(f.border, 1));
    p.drawPath(outer);
    p.restore();
}

QImage buttonModel(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    const State s = stateOf(e.name);
    // The corner radius is at most 3.5 and a quarter of the height for short faces; a 10-pixel
    // face gets 2.5.
    const qreal radius = qMin<qreal>(3.5, e.size.height() / 4.0);
    paintFace(p, QRectF(0, 0, e.size.width(), e.size.height()), faceFor(s, setOf(e)), radius, s == Pressed);
    return img;
}

// Title-bar buttons sit on the dark bar: a translucent light plate.
QImage barButtonModel(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const State s = stateOf(e.name);
    // Normal leaves base alpha 0, so the plate is only faint (fill 20 to 0, border 40); Pressed
    // uses 80, giving fill 100 to 80 and border 120.
    const int alpha = s == Hover ? 46 : s == Pressed ? 80 : s == Disabled ? 14 : 0;
    // The plate is inset 3.5 from top and bottom, leaving it 7 pixels shorter than the image.
    const QRectF r(0.5, 3.5, e.size.width() - 1, e.size.height() - 7);
    pal::GradientPlate(p, r, QColor(255, 255, 255, alpha + 20), QColor(255, 255, 255, alpha),
                       QColor(255, 255, 255, alpha + 40), 4);
    if (s == Pressed) {
        p.setPen(QPen(pal::Accent, 2));
        // An accent underline 1 pixel above the plate's bottom marks the pressed state.
        p.drawLine(QPointF(r.left() + 4, r.bottom() - 1), QPointF(r.right() - 4, r.bottom() - 1));
    }
    return img;
}

// Tabs: rounded top corners, open bottom; the pressed tab is the chosen one.
QImage tabModel(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const State s = stateOf(e.name);
    // The rect runs from y 0.5 down to the full image height, so the sides reach the bottom edge.
    const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height());
    QPainterPath path;
    const qreal rad = 5;
    // The path starts at the bottom left and ends at the bottom right without closing, so the
    // stroke draws no bottom edge, while the fill closes it.
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + rad);
    // A quadratic curve with its control point on the corner rounds each top corner over rad
    // pixels.
    path.quadTo(r.left(), r.top(), r.left() + rad, r.top());
    path.lineTo(r.right() - rad, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + rad);
    path.lineTo(r.right(), r.bottom());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    QColor border = pal::Line;
    switch (s) {
    case Normal: g.setColorAt(0, QColor(246, 248, 250)); g.setColorAt(1, QColor(228, 233, 238)); break;
    case Hover: g.setColorAt(0, QColor(255, 255, 255)); g.setColorAt(1, pal::AccentLight); border = pal::Mix(pal::Accent, Qt::white, 0.3); break;
    case Pressed: g.setColorAt(0, QColor(255, 255, 255)); g.setColorAt(1, QColor(255, 255, 255)); border = pal::AccentDark; break;
    case Disabled: g.setColorAt(0, QColor(240, 242, 244)); g.setColorAt(1, QColor(236, 238, 240)); border = QColor(214, 219, 224); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(border, 1));
    p.drawPath(path);
    if (s == Pressed || s == Hover) {
        // Antialiasing is switched off so the 2-pixel stripe centred on y 1 covers whole pixel
        // rows.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(s == Pressed ? pal::Accent : pal::Mix(pal::Accent, Qt::white, 0.4), 2));
        // The stripe runs from rad to width minus rad, between the rounded corners.
        p.drawLine(QPointF(rad, 1), QPointF(e.size.width() - rad, 1));
    }
    return img;
}

// A whole tab picture with a symbol (TAB_ROZUM: 59 x 42, numbered course tabs: 70 x 50).
QImage symbolTab(const SkinManifestEntry &e)
{
    SkinManifestEntry m = e;
    QImage img = tabModel(m);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const State s = stateOf(e.name);
    static const QRegularExpression num(QStringLiteral("_(\\d+)$"));
    const auto mm = num.match(e.name);
    const int n = mm.hasMatch() ? mm.captured(1).toInt() : 0;
    // A trailing number n picks Scheme(n % 6 + 1), so _1 gives colour 2 and _6 wraps to colour 1;
    // without a number the accent and a fixed glyph are used, and Disabled always turns grey.
    const QColor c = s == Disabled ? QColor(190, 196, 202) : (mm.hasMatch() ? pal::Scheme(n % 6 + 1) : pal::Accent);
    // The badge diameter is 55% of the shorter side, 23.1 for a 59 x 42 tab, centred and pushed 1
    // pixel down.
    const qreal d = qMin(e.size.width(), e.size.height()) * 0.55;
    const QRectF badge((e.size.width() - d) / 2, (e.size.height() - d) / 2 + 1, d, d);
    pal::Badge(p, badge, c, mm.hasMatch() ? QString::number(n) : QStringLiteral("\u2605"), 0.55);
    return img;
}

// Round navigation buttons of the package chooser.
QImage naviButton(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const State s = stateOf(e.name);
    // Navigation buttons always use the set-1 face of their state.
    const Face f = faceFor(s, 1);
    const QRectF r(1, 1, e.size.width() - 2, e.size.height() - 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, f.top);
    g.setColorAt(1, f.bottom);
    p.setBrush(g);
    p.setPen(QPen(f.border, 1));
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const QColor ink = s == Disabled ? QColor(185, 192, 199) : s == Pressed ? pal::AccentDeep : pal::AccentDark;
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Pressed moves the symbol half a pixel down.
    const QPointF c = r.center() + QPointF(0, s == Pressed ? 0.5 : 0);
    const QString kind = Arg(e, "kind");
    // Symbol size scales with the button: a is 16% of the width and each chevron spans 2.6a
    // vertically.
    const qreal a = r.width() * 0.16;
    QPainterPath path;
    // "prev" draws a left-pointing chevron and "next" a right-pointing one; any other kind, a
    // missing one included, draws three horizontal bars.
    if (kind == QLatin1String("prev")) {
        path.moveTo(c + QPointF(a * 0.6, -a * 1.3));
        path.lineTo(c + QPointF(-a * 0.7, 0));
        path.lineTo(c + QPointF(a * 0.6, a * 1.3));
    } else if (kind == QLatin1String("next")) {
        path.moveTo(c + QPointF(-a * 0.6, -a * 1.3));
        path.lineTo(c + QPointF(a * 0.7, 0));
        path.lineTo(c + QPointF(-a * 0.6, a * 1.3));
    } else {
        for (int i = -1; i <= 1; ++i) {
            path.moveTo(c + QPointF(-a * 1.2, i * a * 0.9));
            path.lineTo(c + QPointF(a * 1.2, i * a * 0.9));
        }
    }
    p.drawPath(path);
    return img;
}

// The arrow at the right of the language-choice buttons.
QImage blueArrow(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = e.size.width(), h = e.size.height();
    // The disc is 80% of the width across, inset 10% from each side and centred vertically.
    const QRectF disc(w * 0.1, h / 2 - w * 0.4, w * 0.8, w * 0.8);
    pal::Badge(p, disc, pal::Accent, QString());
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    const QPointF c = disc.center();
    // The chevron is sized from the disc, a being 16% of its diameter.
    const qreal a = disc.width() * 0.16;
    path.moveTo(c + QPointF(-a * 0.5, -a * 1.3));
    path.lineTo(c + QPointF(a * 0.8, 0));
    path.lineTo(c + QPointF(-a * 0.5, a * 1.3));
    p.drawPath(path);
    return img;
}

// These objects register during static initialisation under the names the manifest's RECIPE field
// uses.
const SkinRecipe r1("button", PictureRecipe(buttonModel));
const SkinRecipe r2("bar_button", PictureRecipe(barButtonModel));
const SkinRecipe r3("tab", PictureRecipe(tabModel));
const SkinRecipe r4("symbol_tab", PictureRecipe(symbolTab));
const SkinRecipe r5("navi_button", PictureRecipe(naviButton));
const SkinRecipe r6("blue_arrow", PictureRecipe(blueArrow));

} // namespace
