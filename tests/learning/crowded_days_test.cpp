/*
 * Tests CrowdedDayShift. It reads the due counts of days around a repetition interval and returns
 * how many days to move that interval away from a crowded day, with a negative value meaning
 * earlier and 0 meaning no move.
 */
#include "learning/engine/CrowdedDays.h"

#include <gtest/gtest.h>

#include <array>

using repetition::CrowdedDayShift;

namespace {
struct Days
{
    // Due counts indexed by day, from 0 to DueDayLimit, all starting at zero.
    std::array<int, repetition::DueDayLimit + 1> c{};
    Days &set(int day, int n) { c[day] = n; return *this; }
};
} // namespace

TEST(CrowdedDays, OnlyIntervalsFromSixToFiveHundredNinetySixAreMoved)
{
    // Intervals 5 and 597 lie just outside the moved range and 6 and 596 just inside. Each has 21
    // due on its day and 9 on the next.
    for (int i : {5, 6, 596, 597}) {
        Days d;
        d.set(i, 21).set(i + 1, 9);
        SCOPED_TRACE(i);
        EXPECT_EQ(CrowdedDayShift(d.c.data(), i), (i == 6 || i == 596) ? 1 : 0);
    }
}

TEST(CrowdedDays, ADayNeedsMoreThanTwentyItemsDue)
{
    Days d;
    // A day with 20 due is not crowded. A day with 21 due is, and the empty next day takes the
    // item.
    d.set(8, 20).set(9, 0);
    EXPECT_EQ(CrowdedDayShift(d.c.data(), 8), 0);
    d.set(8, 21);
    EXPECT_EQ(CrowdedDayShift(d.c.data(), 8), 1);  // 21 against 0 on the next day
}

TEST(CrowdedDays, FirstMatchingRuleWinsWithAbsoluteDifferences)
{
    struct Case { const char *name; int i; std::array<int, 6> around; int shift; };
    // around = counts of days i-2, i-1, i, i+1, i+2, i+3
    const Case cases[] = {
        {"next day 12 apart", 8, {21, 21, 21, 9, 21, 21}, 1},
        {"next day 10 apart is not enough", 8, {21, 21, 21, 11, 21, 21}, 0},
        {"busier next day counts too", 8, {21, 21, 21, 32, 21, 21}, 1},
        {"day after next 6 apart", 8, {21, 21, 21, 21, 15, 21}, 2},
        {"third day only beyond day 10", 10, {21, 21, 21, 21, 21, 10}, 0},
        {"third day beyond day 10", 11, {21, 21, 21, 21, 21, 10}, 3},
        {"day before", 8, {21, 14, 21, 21, 21, 21}, -1},
        {"two days before only beyond day 10", 10, {10, 21, 21, 21, 21, 21}, 0},
        {"two days before beyond day 10", 11, {10, 21, 21, 21, 21, 21}, -2},
        {"quiet neighbourhood", 20, {22, 22, 25, 22, 22, 22}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Days d;
        for (int j = 0; j < 6; ++j)
            d.set(c.i - 2 + j, c.around[j]);
        EXPECT_EQ(CrowdedDayShift(d.c.data(), c.i), c.shift);
    }
}
