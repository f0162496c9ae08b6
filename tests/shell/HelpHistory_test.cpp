// The help viewer's history of 50 places.
#include "shell/HelpHistory.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(HelpHistory, BackFromTheFirstPageCloses)
{
    HelpHistory h;
    h.start("index.html");
    h.advance("a.html", 120);
    EXPECT_EQ(h.index(), 2);
    auto e = h.back();
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->page, "index.html");
    EXPECT_EQ(e->scroll, 120);
    EXPECT_FALSE(h.back().has_value());
}

TEST(HelpHistory, WrapsAfter50AndThenCyclesInsteadOfClosing)
{
    HelpHistory h;
    h.start("p1");
    for (int i = 2; i <= 50; ++i)
        h.advance(QString("p%1").arg(i), i);
    EXPECT_EQ(h.index(), 50);
    EXPECT_FALSE(h.wrapped());

    h.advance("p51", 0); // the 51st place takes the first slot
    EXPECT_EQ(h.index(), 1);
    EXPECT_TRUE(h.wrapped());
    EXPECT_EQ(h.current().page, "p51");

    // Back below the first slot goes to the 50th, and around again without closing.
    for (int step = 0; step < 120; ++step) {
        auto e = h.back();
        ASSERT_TRUE(e.has_value()) << step;
        EXPECT_GE(h.index(), 1);
        EXPECT_LE(h.index(), 50);
    }
    HelpHistory fresh;
    fresh.start("x");
    EXPECT_EQ(fresh.index(), 1);
    EXPECT_FALSE(fresh.wrapped());
}

TEST(HelpHistory, BackAfterWrapRestoresPagesInOrder)
{
    HelpHistory h;
    h.start("p1");
    for (int i = 2; i <= 52; ++i)
        h.advance(QString("p%1").arg(i), i * 10);
    // p51 and p52 overwrote slots 1 and 2.
    EXPECT_EQ(h.index(), 2);
    EXPECT_EQ(h.back()->page, "p51");
    auto e = h.back();
    EXPECT_EQ(e->page, "p50");
    EXPECT_EQ(e->scroll, 510); // kept when p51 was opened from it
    EXPECT_EQ(h.back()->page, "p49");
}
