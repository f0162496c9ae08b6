// Fitting texts into their room: the font steps down to a readable size, lines are shared
// out, and a text is cut only with a visible mark, never through its letters.
#include "DictionaryText.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/TextFit.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace controls;

namespace {

// A meaning as long as the longest of a real dictionary (450 characters), and a comment of 420.
QString longMeaning()
{
    return testsupport::DictionaryText(QStringLiteral("przypuszczalny, domniemany, prawdopodobny; "), 450);
}

QString longComment()
{
    return testsupport::DictionaryText(QStringLiteral("używane głównie w mowie potocznej, rzadziej w piśmie; "), 420);
}

// Returns the pixel size for a font set in pixels and the point size otherwise, since
// QFont::pixelSize() is -1 for a point-sized font; one expected number then covers both kinds of
// case.
int size(const QFont &f) { return f.pixelSize() > 0 ? f.pixelSize() : f.pointSize(); }

} // namespace

TEST(TextFit, StepsTheFontDownToTheLargestSizeThatFitsButNeverBelowReadable)
{
    struct Case {
        const char *name;
        QFont font;
        // Accepts sizes by a plain threshold, so the expected result is known without measuring.
        // It is the largest size accepted: with pixelSize() <= 13, the 19-pixel font comes back at
        // 13.
        std::function<bool(const QFont &)> fits;
        int expected;
    };
    // The screens' fonts are set in pixels (14 points are 19 pixels); others in points.
    const QFont pixels = SkinFont(QStringLiteral("Tahoma"), 14);
    QFont points(QStringLiteral("DejaVu Sans"));
    points.setPointSize(14);
    // Already below ReadablePixels: when nothing fits it comes back at its own 8 pixels instead of
    // being raised to the minimum.
    const QFont tiny = SkinFont(QStringLiteral("Tahoma"), 6);
    const Case cases[] = {
        {"fits at its own size", pixels, [](const QFont &) { return true; }, 19},
        {"fits from 13 pixels down", pixels, [](const QFont &f) { return f.pixelSize() <= 13; }, 13},
        {"never fits: the readable minimum", pixels, [](const QFont &) { return false; }, ReadablePixels},
        {"points step by points", points, [](const QFont &f) { return f.pointSize() <= 10; }, 10},
        {"points never fit: the readable minimum", points, [](const QFont &) { return false; }, ReadablePoints},
        {"already below the minimum stays", tiny, [](const QFont &) { return false; }, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QFont got = StepFontDown(c.font, c.fits);
        EXPECT_EQ(size(got), c.expected);
        EXPECT_EQ(got.family(), c.font.family());
        EXPECT_EQ(got.bold(), c.font.bold());
    }
}

TEST(TextFit, SharesLinesSoShortTextsStayWholeAndLongOnesSplitTheRest)
{
    struct Case {
        const char *name;
        QVector<int> needs;
        int available;
        QVector<int> expected;
    };
    // Worked example for "one long among short ones": the three short texts take their 3 lines
    // whole and the long one gets 8 − 3 = 5. With two long ones, 10 − 2 = 8 is split 4 and 4. In
    // {5, 5} over 3 lines, each text gets 1 and the odd line left goes to the first.
    const Case cases[] = {
        {"everything fits", {1, 2, 3, 1}, 10, {1, 2, 3, 1}},
        {"one long among short ones", {1, 9, 1, 1}, 8, {1, 5, 1, 1}},
        {"two long ones split evenly", {1, 9, 9, 1}, 10, {1, 4, 4, 1}},
        {"all long: even shares", {9, 9, 9, 9}, 8, {2, 2, 2, 2}},
        {"a line over goes to the first", {5, 5}, 3, {2, 1}},
        {"empty texts take nothing", {0, 5, 0, 5}, 6, {0, 3, 0, 3}},
        {"no room still shows a line each", {3, 3}, 0, {1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShareLines(c.needs, c.available), c.expected);
    }
}

TEST(TextFit, WrappedAndKeptLinesNeverRunPastTheWidth)
{
    const QFont font = SkinFont(QStringLiteral("Verdana"), 9, true);
    const QFontMetrics fm(font);
    struct Case {
        const char *name;
        QString text;
        int width;
        int maxLines;
        bool cut;
        bool brokenWord; // only a word wider than the whole width is broken inside
    };
    // Only a single word wider than the whole box is expected to report brokenWord; in the last
    // case the wide word would fall past the one kept line, so it is dropped rather than broken.
    const Case cases[] = {
        {"a single word wider than the box", QStringLiteral("przypuszczalnie"), 50, 5, false, true},
        {"a long meaning cut to three lines", longMeaning(), 200, 3, true, false},
        {"a short text kept whole", QStringLiteral("dom, budynek"), 200, 1, false, false},
        {"line breaks of the text kept", QStringLiteral("pierwsza\ndruga"), 200, 2, false, false},
        {"a hyphenated word breaks at its hyphens", QStringLiteral("biało-czerwono-zielono-niebieski"), 100, 2, true, false},
        {"a wide word past the kept lines is not shown", QStringLiteral("dom dom dom dom przypuszczalnie"), 60, 1, true,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CutText kept = KeepLines(font, c.text, c.width, c.maxLines);
        EXPECT_EQ(kept.cut, c.cut);
        EXPECT_EQ(kept.brokenWord, c.brokenWord);
        // Each result is checked line by line: no more than maxLines, none wider than the width
        // measured in the same font, and the cut mark on the last line exactly when cut is set.
        const QStringList lines = kept.text.split(QLatin1Char('\n'));
        EXPECT_LE(lines.size(), c.maxLines);
        for (const QString &line : lines)
            EXPECT_LE(fm.horizontalAdvance(line), c.width) << qPrintable(line);
        EXPECT_EQ(lines.last().endsWith(CutMark), c.cut);
        // Nothing of what is shown is lost or made up: the kept text is the start of the text.
        QString shown = kept.text;
        // Spaces and newlines are dropped from both sides because wrapping may turn a space into a
        // line break; what remains must be a prefix of the original, so nothing is reordered or
        // invented.
        shown.remove(CutMark).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
        EXPECT_TRUE(QString(c.text).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')).startsWith(shown));
    }
}

TEST(TextFit, FitsALongTextWholeWhereItCanAndMarksItWhereItCannot)
{
    const QFont font = SkinFont(QStringLiteral("Tahoma"), 12, true);
    struct Case {
        const char *name;
        QString text;
        QSize box;
        bool smaller;
        bool cut;
    };
    // A cut is expected only where the text is too long for the box even in a smaller font; in
    // every case the font stays at or above ReadablePixels and the result passes FitsWrapped in
    // the same box.
    const Case cases[] = {
        {"a short text keeps its size", QStringLiteral("dom"), QSize(300, 40), false, false},
        {"a long meaning fits smaller", longMeaning(), QSize(640, 120), true, false},
        {"a long word on a narrow card", QStringLiteral("przypuszczalnie"), QSize(106, 70), true, false},
        {"too long for the box", longMeaning(), QSize(200, 60), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FittedText fit = FitWrapped(font, c.text, c.box);
        EXPECT_EQ(fit.font.pixelSize() < font.pixelSize(), c.smaller);
        EXPECT_GE(fit.font.pixelSize(), ReadablePixels);
        EXPECT_EQ(fit.cut, c.cut);
        EXPECT_TRUE(FitsWrapped(fit.font, fit.text, c.box));
        EXPECT_EQ(fit.text.endsWith(CutMark), c.cut);
    }
}

TEST(TextFit, ParagraphsThatMustShowKeepTheirLinesWhenTheOthersAreCut)
{
    const QFont font = SkinFont(QStringLiteral("Tahoma"), 9);
    const QString info = QStringLiteral("rzeczownik, typ: Słówka, poziom: 2, Id: 10234, grupa: Dom ");
    const QStringList paragraphs{longMeaning(), info, longComment()};
    const QSize box(560, 76);
    // The meaning and comment are long and the box only 76 pixels high, so the result is cut at
    // the readable minimum; the info line must still appear whole between them and the comment
    // must keep its start.
    const FittedText fit = FitParagraphs(font, paragraphs, {true, false, true}, box);
    EXPECT_TRUE(fit.cut);
    EXPECT_EQ(fit.font.pixelSize(), ReadablePixels);
    EXPECT_TRUE(FitsWrapped(fit.font, fit.text, box));
    EXPECT_TRUE(fit.text.contains(QLatin1Char('\n') + info + QLatin1Char('\n')));
    EXPECT_TRUE(fit.text.contains(QStringLiteral("używane")));   // the comment is not squeezed out
    EXPECT_TRUE(fit.text.endsWith(CutMark));

    // A short description stays as it was, in its own font.
    const QStringList shortOne{QStringLiteral("dom"), info, QString()};
    // With a short meaning and an empty comment nothing is cut, the font comes back unchanged, and
    // the empty third paragraph adds no trailing line break.
    const FittedText whole = FitParagraphs(font, shortOne, {true, false, true}, box);
    EXPECT_FALSE(whole.cut);
    EXPECT_EQ(whole.font, font);
    EXPECT_EQ(whole.text, QStringLiteral("dom\n") + info);
}
