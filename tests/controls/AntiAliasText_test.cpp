// Anti-aliased text: only pixels inside the text's box change, at any rectangle.
#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"

#include <QImage>
#include <functional>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QColor Bg(200, 220, 240);

QImage canvas()
{
    QImage img(300, 120, QImage::Format_RGB32);
    img.fill(Bg);
    return img;
}

// The box of changed pixels; empty when nothing changed.
QRect changed(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != Bg)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(DrawAntiAliasText, ChangesOnlyPixelsInsideTheTextBox)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setFont(SkinFont("Tahoma", 12));
    p.setPen(Qt::black);
    const QString text = QStringLiteral("Zażółć gęślą");
    const int w = WideTextWidth(p, text) + 20, h = WideTextHeight(p, text);
    DrawAntiAliasText(p, 37, 41, text);
    p.end();
    const QRect box = changed(img);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(QRect(37, 41, w, h).contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    // Edges come out as intermediate tones, not only the two colours.
    bool grey = false;
    for (int y = box.top(); y <= box.bottom() && !grey; ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c != Bg && c != QColor(Qt::black)) {
                grey = true;
                break;
            }
        }
    EXPECT_TRUE(grey);
}

TEST(DrawAntiAliasText, EmptyTextDrawsNothing)
{
    QImage img = canvas();
    QPainter p(&img);
    DrawAntiAliasText(p, 10, 10, QString());
    DrawAntiAliasTextRect(p, QRect(10, 10, 100, 40), 0, 0, QString(), DT_WORDBREAK);
    p.end();
    EXPECT_TRUE(changed(img).isEmpty());
}

// The text of a rectangle away from the origin lands in that rectangle (moved by X, Y).
TEST(DrawAntiAliasTextRect, WorksAtAnyRectangle)
{
    for (const QPoint shift : {QPoint(0, 0), QPoint(5, 7)}) {
        QImage img = canvas();
        QPainter p(&img);
        p.setFont(SkinFont("Tahoma", 10));
        p.setPen(Qt::black);
        const QRect r(120, 50, 150, 60);
        DrawAntiAliasTextRect(p, r, shift.x(), shift.y(), QStringLiteral("Ala ma kota, a kot ma Alę i psa"),
                              DT_LEFT | DT_WORDBREAK);
        p.end();
        const QRect box = changed(img);
        ASSERT_FALSE(box.isEmpty()) << "nothing drawn at shift " << shift.x();
        EXPECT_TRUE(r.translated(shift).contains(box));
        EXPECT_LE(box.top() - (r.top() + shift.y()), 6);    // starts at the top of the rectangle
        EXPECT_GT(box.height(), 20);                        // wrapped onto more than one line
    }
}

// Accents over capitals stay inside the line: Ć reaches higher than C and is not cut off.
TEST(DrawAntiAliasText, KeepsTheAccentsOfCapitals)
{
    auto topInk = [](const QString &text) {
        QImage img = canvas();
        QPainter p(&img);
        p.setFont(SkinFont("Tahoma", 11, true));
        p.setPen(Qt::black);
        DrawAntiAliasText(p, 10, 0, text);
        p.end();
        return changed(img).top();
    };
    const int plain = topInk(QStringLiteral("C")), accented = topInk(QString::fromUtf16(u"\u0106"));
    EXPECT_LT(accented, plain - 1);
    EXPECT_GE(accented, 0);
}

// Wrapped into the rectangle measured for it, the anti-aliased text keeps the lines of the
// plain layout: the same number of lines, the last one with its descenders.
TEST(DrawAntiAliasTextRect, KeepsEveryLineOfTheMeasuredRectangle)
{
    const QString text = QStringLiteral("Nie udało się zapisać pliku z wynikami. Sprawdź, czy dysk nie jest pełny.");
    for (const char *face : {"Tahoma", "Verdana", "Trebuchet MS"}) {
        for (int pt : {8, 10, 12, 14}) {
            const QFont font = SkinFont(QString::fromLatin1(face), pt);
            const QRect r = WideCalcTextRect(font, QRect(20, 10, 200, 10), text, DT_WORDBREAK);
            QImage plain = canvas(), aa = canvas();
            {
                QPainter p(&plain);
                p.setFont(font);
                p.setPen(Qt::black);
                QRect rr = r;
                WideDrawText(p, rr, text, DT_WORDBREAK);
            }
            {
                QPainter p(&aa);
                p.setFont(font);
                p.setPen(Qt::black);
                DrawAntiAliasTextRect(p, r, 0, 0, text, DT_WORDBREAK);
            }
            const QRect a = changed(aa), b = changed(plain);
            ASSERT_FALSE(a.isEmpty());
            EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1) << face << " " << pt << ": " << a.bottom() << " vs " << b.bottom();
            EXPECT_LE(std::abs(a.top() - b.top()), 1) << face << " " << pt;
            EXPECT_LE(std::abs(a.right() - b.right()), 2) << face << " " << pt;
        }
    }
}

// A line drawn again comes from what was kept of its first drawing: it must still follow
// the colour, the font and the place of each call, and look as the first one did.
TEST(DrawAntiAliasText, ALineDrawnAgainKeepsItsColourFontAndPlace)
{
    const QString text = QStringLiteral("Łódź drawn again");
    auto draw = [&](const QColor &colour, int size, int x) {
        QImage img = canvas();
        QPainter p(&img);
        p.setFont(SkinFont("Tahoma", size));
        p.setPen(colour);
        DrawAntiAliasText(p, x, 10, text);
        return img;
    };
    const QImage red = draw(Qt::red, 12, 5);
    const QImage blue = draw(Qt::blue, 12, 5);
    const QImage bigger = draw(Qt::red, 16, 5);
    const QImage moved = draw(Qt::red, 12, 25);
    EXPECT_EQ(draw(Qt::red, 12, 5), red);
    EXPECT_EQ(changed(blue), changed(red));
    EXPECT_NE(blue, red);
    bool anyRed = false;
    for (int y = 0; y < blue.height(); ++y)
        for (int x = 0; x < blue.width(); ++x)
            anyRed = anyRed || blue.pixelColor(x, y).red() > Bg.red();
    EXPECT_FALSE(anyRed);
    EXPECT_GT(changed(bigger).width(), changed(red).width());
    EXPECT_EQ(changed(moved), changed(red).translated(20, 0));
    EXPECT_EQ(moved.copy(changed(moved)), red.copy(changed(red)));
}

// A text whose smoothing layer would take gigabytes (a message quoting a whole damaged file) is
// drawn plainly, inside its box, instead of asking for the memory and falling over.
TEST(DrawAntiAliasText, TextTooLargeForALayerIsDrawnPlainly)
{
    const QString longLine = QString(200000, QChar(u'W'));
    struct Case
    {
        const char *name;
        std::function<void(QPainter &)> draw;
        QRect box;
    };
    const Case cases[] = {
        {"one line", [&](QPainter &p) { DrawAntiAliasText(p, 20, 30, longLine); }, QRect(20, 30, 280, 90)},
        {"rectangle", [&](QPainter &p) {
             DrawAntiAliasTextRect(p, QRect(10, 20, 100000, 100000), 0, 0, QStringLiteral("Ala ma kota"), DT_LEFT);
         }, QRect(10, 20, 290, 100)},
    };
    for (const Case &c : cases) {
        QImage img = canvas();
        QPainter p(&img);
        p.setFont(SkinFont("Tahoma", 12));
        p.setPen(Qt::black);
        c.draw(p);
        p.end();
        const QRect box = changed(img);
        EXPECT_FALSE(box.isEmpty()) << c.name;
        EXPECT_TRUE(c.box.contains(box)) << c.name;
    }
}

// Wrapped text keeps the first letter of every line whole: its lines stand where the same
// text drawn on one line stands, not a pixel to the left under the layer's edge.
TEST(DrawAntiAliasTextRect, KeepsTheFirstLetterOfEveryLine)
{
    for (const char *face : {"Tahoma", "Verdana"}) {
        SCOPED_TRACE(face);
        const QFont font = SkinFont(QString::fromLatin1(face), 9);
        const QString first = QStringLiteral("Wąż przypuszczalnie");
        QImage wrapped = canvas(), single = canvas();
        {
            QPainter p(&wrapped);
            p.setFont(font);
            p.setPen(Qt::black);
            DrawAntiAliasTextRect(p, QRect(20, 10, 200, 60), 0, 0, first + QStringLiteral(" pływa po wodzie i po lądzie"),
                                  DT_WORDBREAK);
        }
        {
            QPainter p(&single);
            p.setFont(font);
            p.setPen(Qt::black);
            DrawAntiAliasText(p, 20, 10, first);
        }
        const int lineHeight = WideTextHeight(font, first);
        const int firstWordWidth = WideTextWidth(font, QStringLiteral("Wąż"));
        EXPECT_TRUE(wrapped.copy(0, 10, 20 + firstWordWidth, lineHeight) == single.copy(0, 10, 20 + firstWordWidth, lineHeight));
    }
}
