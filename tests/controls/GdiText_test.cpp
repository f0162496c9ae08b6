// The text layer: lines placed by their top (not the base line), one line as high as
// WideTextHeight, DrawText alignment, word breaks and measuring.
#include "controls/FontFaces.h"
#include "controls/GdiText.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage white(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// The box of the pixels that are no longer white.
QRect ink(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white))
                box |= QRect(x, y, 1, 1);
    return box;
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

TEST(GdiText, TextOutPlacesTheTopOfTheLineAtY)
{
    // Accented capitals reach the top of the line, descenders its bottom: the whole text must
    // stay inside (x, y) .. (x + width, y + height), and its top must be near y, not a base
    // line's ascent further down.
    for (const char *face : {"Tahoma", "Verdana", "Trebuchet MS", "Arial"}) {
        for (int pt : {8, 12, 18}) {
            const QFont font = SkinFont(QString::fromLatin1(face), pt);
            const QString s = QStringLiteral("ŻÓŁĆ gęślą jaźń");
            QImage img = white(400, 80);
            QPainter p(&img);
            p.setFont(font);
            p.setPen(Qt::black);
            WideTextOut(p, 20, 15, s);
            p.end();
            const QRect box = ink(img);
            const QRect line(20, 15, WideTextWidth(font, s) + 1, WideTextHeight(font, s));
            ASSERT_FALSE(box.isEmpty()) << face << " " << pt;
            EXPECT_TRUE(line.contains(box)) << face << " " << pt << ": ink " << text(box).toStdString()
                                            << " line " << text(line).toStdString();
            EXPECT_LE(box.top() - 15, line.height() / 4) << face << " " << pt;
            EXPECT_GE(box.bottom(), 15 + line.height() / 2) << face << " " << pt;
        }
    }
}

TEST(GdiText, HeightIsOneLineWhateverTheText)
{
    const QFont font = SkinFont("Tahoma", 8);
    const int h = WideTextHeight(font, QStringLiteral("XX"));
    EXPECT_GE(h, 12);
    EXPECT_LE(h, 16);
    EXPECT_EQ(WideTextHeight(font, QString()), h);
    EXPECT_EQ(WideTextHeight(font, QStringLiteral("Ąjg")), h);
    EXPECT_EQ(WideTextWidth(font, QString()), 0);
    EXPECT_GT(WideTextWidth(font, QStringLiteral("WWW")), WideTextWidth(font, QStringLiteral("iii")));
}

TEST(GdiText, DrawTextAlignsInsideItsRectangle)
{
    const QFont font = SkinFont("Tahoma", 10);
    const QString s = QStringLiteral("Środek");
    const int tw = WideTextWidth(font, s), th = WideTextHeight(font, s);
    struct Case
    {
        unsigned flags;
        int left;   // expected left of the line
        int top;    // expected top of the line
    };
    const QRect r(30, 20, 200, 60);
    const Case cases[] = {
        {DT_LEFT | DT_SINGLELINE, r.left(), r.top()},
        {DT_RIGHT | DT_SINGLELINE, r.left() + r.width() - tw, r.top()},
        {DT_CENTER | DT_SINGLELINE, r.left() + (r.width() - tw) / 2, r.top()},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, r.left() + (r.width() - tw) / 2, r.top() + (r.height() - th) / 2},
        {DT_LEFT | DT_BOTTOM | DT_SINGLELINE, r.left(), r.top() + r.height() - th},
    };
    for (const Case &c : cases) {
        QImage img = white(300, 120);
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        QRect rr = r;
        WideDrawText(p, rr, s, c.flags);
        p.end();
        const QRect box = ink(img);
        const QRect line(c.left, c.top, tw + 1, th);
        ASSERT_FALSE(box.isEmpty()) << c.flags;
        EXPECT_TRUE(line.adjusted(-1, 0, 1, 0).contains(box))
            << "flags " << c.flags << ": ink " << text(box).toStdString() << " line " << text(line).toStdString();
        EXPECT_LE(box.left() - c.left, 2) << c.flags;
        EXPECT_LE(c.left + tw - box.right(), 3) << c.flags;
    }
}

TEST(GdiText, WordBreakWrapsAtTheWidthAndCalcRectMeasures)
{
    const QFont font = SkinFont("Tahoma", 8);
    const QString s = QStringLiteral("Długi tekst zawijany w wielu wierszach, tak jak w opisach ćwiczeń.");
    const int lh = WideTextHeight(font, s);
    QRect r(10, 5, 120, 10);
    const QRect calc = WideCalcTextRect(font, r, s, DT_WORDBREAK);
    EXPECT_EQ(calc.topLeft(), r.topLeft());
    EXPECT_LE(calc.width(), 120);
    EXPECT_GE(calc.height(), 3 * lh);
    EXPECT_EQ(calc.height() % lh, 0);
    // Without the word break the text stays on one line, however narrow the rectangle.
    const QRect one = WideCalcTextRect(font, r, s, DT_LEFT);
    EXPECT_EQ(one.height(), lh);
    EXPECT_EQ(one.width(), WideTextWidth(font, s));

    // DT_CALCRECT through WideDrawText gives the same rectangle and draws nothing.
    QImage img = white(200, 120);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    QRect rr = r;
    EXPECT_EQ(WideDrawText(p, rr, s, DT_WORDBREAK | DT_CALCRECT), calc.height());
    EXPECT_EQ(rr, calc);
    EXPECT_TRUE(ink(img).isEmpty());
    // Drawn into the measured rectangle, every line stays inside it.
    QRect drawn = calc;
    WideDrawText(p, drawn, s, DT_WORDBREAK);
    p.end();
    const QRect box = ink(img);
    EXPECT_TRUE(calc.adjusted(0, 0, 1, 0).contains(box)) << text(box).toStdString() << " in " << text(calc).toStdString();
    EXPECT_GE(box.bottom(), calc.top() + calc.height() - lh);
}

TEST(GdiText, AmpersandMarksAMnemonicUnlessNoPrefix)
{
    const QFont font = SkinFont("Tahoma", 8);
    const QRect r(0, 0, 300, 20);
    EXPECT_EQ(WideCalcTextRect(font, r, QStringLiteral("&Plik"), DT_SINGLELINE).width(),
              WideTextWidth(font, QStringLiteral("Plik")));
    EXPECT_EQ(WideCalcTextRect(font, r, QStringLiteral("A && B"), DT_SINGLELINE).width(),
              WideTextWidth(font, QStringLiteral("A & B")));
    EXPECT_EQ(WideCalcTextRect(font, r, QStringLiteral("&Plik"), DT_SINGLELINE | DT_NOPREFIX).width(),
              WideTextWidth(font, QStringLiteral("&Plik")));
}

// A text drawn again is laid out only once; what is drawn must follow every change of what
// it depends on: the width it wraps at, the font (also where only the antialiasing differs),
// the flags and the text itself.
TEST(GdiText, TextDrawnAgainLooksTheSameAndFollowsWhatItDependsOn)
{
    const QFont font = SkinFont(QStringLiteral("Tahoma"), 10);
    QFont plain = font;
    plain.setStyleStrategy(QFont::NoAntialias);
    const QString words = QStringLiteral("Zażółć gęślą jaźń, żółty koń");
    const auto draw = [](const QFont &f, int width, const QString &t, unsigned flags) {
        QImage img = white(240, 80);
        QPainter p(&img);
        p.setFont(f);
        p.setPen(Qt::black);
        QRect r(5, 5, width, 70);
        WideDrawText(p, r, t, flags);
        return img;
    };
    const QImage first = draw(font, 200, words, DT_WORDBREAK);
    EXPECT_EQ(draw(font, 200, words, DT_WORDBREAK), first);
    EXPECT_NE(ink(draw(font, 90, words, DT_WORDBREAK)).height(), ink(first).height()) << "a narrower box wraps more";
    EXPECT_NE(draw(plain, 200, words, DT_WORDBREAK), first) << "the font without antialiasing";
    EXPECT_NE(draw(font, 200, words, DT_WORDBREAK | DT_CENTER), first);
    EXPECT_NE(draw(font, 200, words + QStringLiteral("!"), DT_WORDBREAK), first);
    // And the first drawing again, after all the others.
    EXPECT_EQ(draw(font, 200, words, DT_WORDBREAK), first);
}
