// Dialog frames (blue and white), their title band, title icons and message-box icons.
#include "Palette.h"
#include "Recipes.h"

#include <QPainterPath>

namespace {

// Only an exact "W" in the style argument picks the white look. The default "B", or any other
// value including a lowercase "w", gives the blue frame.
bool whiteStyle(const SkinManifestEntry &e)
{
    return Arg(e, "style", QStringLiteral("B")) == QLatin1String("W");
}

// The whole frame at a given size: a crisp outline, an inner highlight and the paper.
QImage dialogModel(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    const bool white = whiteStyle(e);
    const QRect r(0, 0, e.size.width(), e.size.height());
    p.fillRect(r, white ? QColor(Qt::white) : pal::Paper);
    p.setPen(white ? pal::Line : pal::AccentDark);
    // With a one-pixel pen, drawRect on an integer rectangle covers one extra column and row, so
    // shrinking by one keeps the outline on the last pixels. For example, at 100 x 60 it runs over
    // x 0..99 and y 0..59.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // The highlight ring sits one pixel inside the outline, using the same shrink rule: on white
    // it is white, so only the blue style shows it.
    p.setPen(white ? QColor(Qt::white) : pal::Mix(pal::Accent, Qt::white, 0.55));
    p.drawRect(r.adjusted(1, 1, -2, -2));
    // Soften the outer corner pixels.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The corner colour is the outline mixed toward transparent, so it carries partial alpha.
    // Under the Source mode set above, it replaces the outline pixel instead of blending over it,
    // and the corner becomes see-through.
    const QColor corner = white ? pal::Mix(pal::Line, Qt::transparent, 0.6) : pal::Mix(pal::AccentDark, Qt::transparent, 0.55);
    p.setPen(corner);
    p.drawPoint(0, 0);
    p.drawPoint(r.width() - 1, 0);
    p.drawPoint(0, r.height() - 1);
    p.drawPoint(r.width() - 1, r.height() - 1);
    return img;
}

// The title band: a soft light gradient with a fine line underneath.
QImage dialogBand(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    const bool white = whiteStyle(e);
    const QRectF r(0, 0, e.size.width(), e.size.height());
    // Both styles fade down from pure white; only the bottom colour differs, a cool grey for white
    // and the light accent for blue.
    if (white)
        pal::FillGradient(p, r, QColor(255, 255, 255), QColor(240, 242, 245));
    else
        pal::FillGradient(p, r, QColor(255, 255, 255), pal::AccentLight);
    p.setPen(white ? pal::Line : pal::Mix(pal::Accent, Qt::white, 0.6));
    // The underline lies on the picture's last row.
    p.drawLine(0, e.size.height() - 1, e.size.width(), e.size.height() - 1);
    return img;
}

// Title icons: a round badge per number with a symbol.
QImage dialogIcon(const SkinManifestEntry &e)
{
    // There are ten symbols, picked by index after n is clamped to 0..9.
    static const char16_t *const glyphs[] = {u"i", u"?", u"\u2605", u"\u270E", u"\u266A", u"\u2714",
                                              u"\u2699", u"\u263A", u"\u2709", u"\u2691"};
    // Without an "n" argument, the number is read after the last underscore: "TITLE_7" gives 7.
    // With no underscore, lastIndexOf gives -1, mid(0) is the whole name, and toInt yields 0
    // unless the whole name is a number.
    const int n = ArgInt(e, "n", e.name.mid(e.name.lastIndexOf(QLatin1Char('_')) + 1).toInt());
    QImage img = NewPicture(e);
    QPainter p(&img);
    // The badge colour cycles with n modulo 3. For example, 7 gives 1 and so AccentDark, while 6
    // gives Accent.
    const QColor c = n % 3 == 0 ? pal::Accent : n % 3 == 1 ? pal::AccentDark : pal::Scheme(2);
    // The badge is inset one pixel on each side. Numbers above 9 reuse the last symbol and
    // negative ones the first.
    pal::Badge(p, QRectF(1, 1, e.size.width() - 2, e.size.height() - 2), c,
               QString::fromUtf16(glyphs[qBound(0, n, 9)]), 0.55);
    return img;
}

QImage messageIcon(const SkinManifestEntry &e)
{
    QImage img = NewPicture(e);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Any kind other than exclamation, error or question falls through to the "i" information
    // badge.
    const QString kind = Arg(e, "kind");
    const QRectF r(2, 2, e.size.width() - 4, e.size.height() - 4);
    if (kind == QLatin1String("exclamation")) {
        QPainterPath tri;
        // The apex sits one pixel below the top and the base two pixels above the bottom of the
        // inset rectangle.
        tri.moveTo(r.center().x(), r.top() + 1);
        tri.lineTo(r.right() - 1, r.bottom() - 2);
        tri.lineTo(r.left() + 1, r.bottom() - 2);
        tri.closeSubpath();
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(255, 200, 80));
        g.setColorAt(1, QColor(240, 150, 20));
        p.setPen(QPen(QColor(200, 120, 10), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(tri);
        p.setPen(Qt::white);
        p.setFont(pal::GlyphFont(r.height() * 0.55));
        // The text box starts 18% of the height lower, so the "!" is centred in the wider lower
        // part of the triangle rather than in the whole square.
        p.drawText(r.adjusted(0, r.height() * 0.18, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
        return img;
    }
    if (kind == QLatin1String("error"))
        pal::Badge(p, r, QColor(226, 64, 64), QStringLiteral("\u2715"), 0.5);
    else if (kind == QLatin1String("question"))
        pal::Badge(p, r, pal::Accent, QStringLiteral("?"));
    else
        pal::Badge(p, r, pal::AccentDark, QStringLiteral("i"));
    return img;
}

// These constants pair each recipe name with its drawing function. The anonymous namespace keeps
// their one-letter names from clashing with the same kind of constants in the other recipe files.
const SkinRecipe a("dialog", PictureRecipe(dialogModel));
const SkinRecipe b("dialog_band", PictureRecipe(dialogBand));
const SkinRecipe c("dialog_icon", PictureRecipe(dialogIcon));
const SkinRecipe d("message_icon", PictureRecipe(messageIcon));

} // namespace
