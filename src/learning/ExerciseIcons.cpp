/*
 * Paints the choosers' small pictures straight onto a QPainter. Each public function saves the
 * painter's state, sets its own pen, brush and hints, and restores the state at the end, so
 * callers can draw these pictures between their other painting without resetting anything. Type
 * and category icons share one badge routine: a rounded square with a vertical gradient, running
 * from a lighter shade of its colour down to the colour itself, with one white letter centred in
 * it. The level, done and bar pictures use fixed pixel sizes measured from the x, y they are
 * given.
 */
#include "learning/ExerciseIcons.h"

#include "controls/FontFaces.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace exchoice {

void DrawRowBackground(QPainter &p, const QRect &rect, bool hover, bool groupHeader)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel offsets put the one-pixel outline on pixel centres, so it stays crisp with
    // antialiasing on. The larger top inset leaves a gap of about a pixel between rows drawn one
    // above another.
    const QRectF r = QRectF(rect).adjusted(0.5, 1.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (groupHeader) {
        g.setColorAt(0, hover ? QColor(0xd6, 0xe8, 0xf7) : QColor(0xc4, 0xdb, 0xef));
        g.setColorAt(1, hover ? QColor(0xb3, 0xd0, 0xea) : QColor(0x9f, 0xc1, 0xe0));
        p.setPen(QColor(0x6f, 0x98, 0xbf));
    } else {
        g.setColorAt(0, hover ? QColor(0xff, 0xf6, 0xd9) : QColor(0xff, 0xff, 0xff));
        g.setColorAt(1, hover ? QColor(0xfb, 0xe7, 0xa8) : QColor(0xec, 0xf2, 0xf8));
        p.setPen(hover ? QColor(0xe0, 0xb4, 0x4c) : QColor(0xc9, 0xd6, 0xe3));
    }
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    p.restore();
}

namespace {

// The badge does not save or restore the painter's state itself, because it changes the pen, brush
// and font freely; every caller wraps it in save and restore. The letter is 8 points from an
// 18-pixel badge upward and 7 below that, so a 20-pixel badge gets 8 and a 16-pixel one gets 7.
void badge(QPainter &p, int x, int y, int size, const QColor &colour, const QString &letter)
{
    // The square is size - 1 wide from a half-pixel offset, so the outline of a 20-pixel badge
    // ends inside its 20 x 20 square.
    const QRectF r(x + 0.5, y + 0.5, size - 1, size - 1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(colour.darker(140));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::white);
    p.setFont(SkinFont(QStringLiteral("Tahoma"), size >= 18 ? 8 : 7, true));
    p.drawText(r, Qt::AlignCenter, letter);
}

} // namespace

void DrawTypeIcon(QPainter &p, int x, int y, int typeCode, int size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // These are the same codes TargetOf tests in the launcher, so the icon matches the kind of
    // window a click starts. Every other code, 0 included, gets the plain-exercise badge.
    if (typeCode == 42)
        badge(p, x, y, size, QColor(0x2a, 0x9d, 0x8f), QStringLiteral("T"));            // img_tab
    else if (typeCode >= 60 && typeCode <= 63)
        badge(p, x, y, size, QColor(0xe7, 0x6f, 0x51), QStringLiteral("P"));            // img_pre
    else if (typeCode == 99)
        badge(p, x, y, size, QColor(0x8e, 0x5a, 0xb5), QStringLiteral("U"));            // img_ust
    else if (typeCode == 100)
        badge(p, x, y, size, QColor(0xd4, 0x8c, 0x1c), QStringLiteral("D"));            // cw_definicje
    else
        badge(p, x, y, size, QColor(0x2f, 0x6f, 0xb0), QStringLiteral("Ć"));            // img_typcw1
    p.restore();
}

void DrawCategoryIcon(QPainter &p, int x, int y, QChar category, int size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Only '0', '1' and '2' get a badge; any other character draws nothing.
    if (category == u'0')
        badge(p, x, y, size, QColor(0x3a, 0x86, 0xc8), QStringLiteral("S"));
    else if (category == u'1')
        badge(p, x, y, size, QColor(0x5b, 0x9a, 0x3c), QStringLiteral("Z"));
    else if (category == u'2')
        badge(p, x, y, size, QColor(0xc0, 0x5a, 0x8a), QStringLiteral("W"));
    p.restore();
}

void DrawLevelIcon(QPainter &p, int x, int y, int levelDigit)
{
    // Digits outside 1..4 return before the state is saved, and nothing is drawn.
    if (levelDigit < 1 || levelDigit > 4)
        return;
    p.save();
    for (int step = 1; step <= 4; ++step) {
        // Each step adds 3 pixels, so the bars are 7, 10, 13 and 16 high. They are bottom-aligned
        // at y + 16, 8 wide and 10 apart, so the four span 38 of the 40 pixels. With levelDigit 2,
        // the first two bars take the "on" colours and the last two the "off" ones.
        const int h = 4 + 3 * step;
        const QRect bar(x + (step - 1) * 10, y + 16 - h, 8, h);
        const bool on = step <= levelDigit;
        p.fillRect(bar, on ? QColor(0x2f, 0x6f, 0xb0) : QColor(0xd5, 0xdf, 0xe9));
        p.setPen(on ? QColor(0x1f, 0x4e, 0x79) : QColor(0xb4, 0xc3, 0xd2));
        // A QRect outline is drawn one pixel past its width and height, so shrinking the rectangle
        // by one keeps the outline on the filled bar.
        p.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

void DrawDoneIcon(QPainter &p, int x, int y, bool done)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // A 13 x 13 circle from a half-pixel offset keeps the one-pixel ring inside the 14 x 14
    // square.
    const QRectF r(x + 0.5, y + 0.5, 13, 13);
    if (done) {
        p.setBrush(QColor(0x3a, 0xa6, 0x5b));
        p.setPen(QColor(0x23, 0x7a, 0x3f));
        p.drawEllipse(r);
        QPainterPath tick;
        tick.moveTo(x + 3.5, y + 7.5);
        tick.lineTo(x + 6, y + 10);
        tick.lineTo(x + 10.5, y + 4);
        // The brush is cleared so the open tick path is stroked only, not filled as a closed
        // shape.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    } else {
        p.setBrush(QColor(0xf4, 0xf6, 0xf8));
        p.setPen(QPen(QColor(0xa9, 0xb4, 0xbf), 1.2));
        p.drawEllipse(r);
    }
    p.restore();
}

void DrawScoreBar(QPainter &p, int x, int y, int score)
{
    p.save();
    p.fillRect(QRect(x, y, 54, 10), QColor(0xe3, 0xea, 0xf1));
    p.setPen(QColor(0x9d, 0xb1, 0xc5));
    p.drawRect(QRect(x, y, 53, 9));
    // Half the clamped score is at most 50 pixels, which fits between the 2-pixel left inset and
    // the frame. A score of 73 gives 36 pixels, a score of 0 or below draws no bar, and 150 is
    // held at 50.
    const int w = std::clamp(score, 0, 100) / 2;
    if (w > 0) {
        QLinearGradient g(0, y + 1, 0, y + 9);
        g.setColorAt(0, QColor(0x7c, 0xd3, 0x8f));
        g.setColorAt(1, QColor(0x2e, 0x9e, 0x52));
        p.fillRect(QRect(x + 2, y + 1, w, 8), g);
    }
    p.restore();
}

} // namespace exchoice

namespace exchoice {

void DrawPercentBar(QPainter &p, const QRect &rect, int percent)
{
    p.save();
    p.fillRect(rect, QColor(0xe3, 0xea, 0xf1));
    p.setPen(QColor(0x9d, 0xb1, 0xc5));
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    // Multiplying before dividing keeps the precision. For a rectangle 104 wide at 40 percent, 100
    // * 40 / 100 gives 40 pixels. The division rounds down, so a share below one pixel draws
    // nothing.
    const int w = (rect.width() - 4) * std::clamp(percent, 0, 100) / 100;
    if (w > 0) {
        QLinearGradient g(0, rect.top() + 1, 0, rect.bottom() - 1);
        g.setColorAt(0, QColor(0x7c, 0xb8, 0xe8));
        g.setColorAt(1, QColor(0x2f, 0x6f, 0xb0));
        p.fillRect(QRect(rect.left() + 2, rect.top() + 2, w, rect.height() - 4), g);
    }
    p.restore();
}

} // namespace exchoice
