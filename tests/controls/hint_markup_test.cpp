/*
 * Lays out hint markup into positioned word runs and checks the result against a fake measure of 7
 * px per character, or 8 when bold. The expected numbers show the layout rules. Words start at x
 * 10 and are 4 px apart. Lines sit 20 px apart from y 2. The width is the widest line's right edge
 * plus 4.
 */
#include "controls/HintMarkup.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

// 7 pixels a character, 8 when bold.
int measure(const QString &w, bool bold) { return int(w.size()) * (bold ? 8 : 7); }

} // namespace

TEST(HintMarkup, BoldWordsLineBreakAndWidth)
{
    // Bold "Uwaga" measures 5 * 8 = 40 px and plain "plain" measures 5 * 7 = 35 px; the spaced-out
    // BR tag counts as a line break, not a run.
    const HintLayout l = layoutHintMarkup(QStringLiteral("<B>Uwaga</B> plain <BR> last"), measure);
    ASSERT_EQ(l.runs.size(), 3);
    EXPECT_EQ(l.runs[0].text, QStringLiteral("Uwaga"));
    EXPECT_TRUE(l.runs[0].bold);
    EXPECT_EQ(l.runs[0].x, 10);
    EXPECT_EQ(l.runs[0].y, 2);
    EXPECT_EQ(l.runs[1].text, QStringLiteral("plain"));
    EXPECT_FALSE(l.runs[1].bold);
    EXPECT_EQ(l.runs[1].x, 10 + 40 + 4);
    EXPECT_EQ(l.runs[2].text, QStringLiteral("last"));
    EXPECT_EQ(l.runs[2].x, 10);
    EXPECT_EQ(l.runs[2].y, 22);
    EXPECT_EQ(l.lines, 2);
    // The first line is the widest: "plain" ends at 54 + 35 = 89, plus 4 gives 93, while "last"
    // ends at only 10 + 28 = 38.
    EXPECT_EQ(l.width, 54 + 35 + 4);
}

TEST(HintMarkup, BoldSpansWordsAndJoinedBreakIsText)
{
    // The bold span covers both words inside it, and BR glued between x and y is not a break.
    const HintLayout l = layoutHintMarkup(QStringLiteral("<B>dwa słowa</B> x<BR>y"), measure);
    ASSERT_EQ(l.runs.size(), 3);
    EXPECT_TRUE(l.runs[0].bold);
    EXPECT_TRUE(l.runs[1].bold);
    EXPECT_EQ(l.runs[1].text, QStringLiteral("słowa"));
    EXPECT_FALSE(l.runs[2].bold);
    EXPECT_EQ(l.runs[2].text, QStringLiteral("x<BR>y"));
    EXPECT_EQ(l.lines, 1);
}

TEST(HintMarkup, EmptyTextHasNoRuns)
{
    const HintLayout l = layoutHintMarkup(QString(), measure);
    EXPECT_TRUE(l.runs.isEmpty());
    // With nothing laid out, the width is the 10 px left margin alone and there is still one line.
    EXPECT_EQ(l.width, 10);
    EXPECT_EQ(l.lines, 1);
}
