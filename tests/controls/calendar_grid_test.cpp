#include "controls/CalendarGrid.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

// Days of the month in grid order (0 for an empty cell).
std::vector<int> gridOf(const QDate &month)
{
    std::vector<int> days;
    const int first = FirstWeekdayOfMonth(month);
    for (int r = 0; r < kCalendarRows; ++r)
        for (int c = 0; c < kCalendarColumns; ++c)
            days.push_back(calendarDayAt(r, c, first, month.daysInMonth()));
    return days;
}

} // namespace

TEST(CalendarGrid, MonthStartingOnMonday)
{
    const QDate june2026(2026, 6, 1); // a Monday
    ASSERT_EQ(FirstWeekdayOfMonth(june2026), 1);
    const auto days = gridOf(june2026);
    EXPECT_EQ(days[0], 1);
    EXPECT_EQ(days[6], 7);
    EXPECT_EQ(days[29], 30);
    EXPECT_EQ(days[30], 0);
    EXPECT_EQ(std::count_if(days.begin(), days.end(), [](int d) { return d > 0; }), 30);
    // Every day exactly once, in order.
    int expected = 1;
    for (int d : days)
        if (d > 0) {
            EXPECT_EQ(d, expected++);
        }
}

TEST(CalendarGrid, MonthStartingOnSunday)
{
    const QDate march2026(2026, 3, 1); // a Sunday
    ASSERT_EQ(FirstWeekdayOfMonth(march2026), 7);
    const auto days = gridOf(march2026);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(days[c], 0);
    EXPECT_EQ(days[6], 1);  // last column of row 0
    EXPECT_EQ(days[7], 2);
    EXPECT_EQ(days[36], 31); // 31 days from Sunday: all six rows
    EXPECT_EQ(days[37], 0);
    EXPECT_EQ(std::count_if(days.begin(), days.end(), [](int d) { return d > 0; }), 31);
}

TEST(CalendarGrid, ThirtyOneDaysFromSaturdayNeedSixRows)
{
    const QDate aug2026(2026, 8, 1); // a Saturday
    ASSERT_EQ(FirstWeekdayOfMonth(aug2026), 6);
    const auto days = gridOf(aug2026);
    EXPECT_EQ(days[5], 1);
    EXPECT_EQ(days[35], 31);
    // February of a leap year starting on Monday fills exactly four rows... and no more.
    const auto feb = gridOf(QDate(2016, 2, 1));
    EXPECT_EQ(feb[28], 29);
    EXPECT_EQ(feb[29], 0);
}

TEST(CalendarGrid, CellsShareTheirBorders)
{
    // 7 columns of 100 div 7 = 14, each moved left by its index.
    EXPECT_EQ(calendarHeaderRect(0, 100), QRect(0, 0, 14, 25));
    EXPECT_EQ(calendarHeaderRect(1, 100), QRect(13, 0, 14, 25));
    EXPECT_EQ(calendarHeaderRect(6, 100), QRect(78, 0, 14, 25));
    // Rows of (280 - 40) div 6 = 40, from y 24, moved up by their index.
    EXPECT_EQ(calendarCellRect(0, 0, 100, 280), QRect(0, 24, 14, 40));
    EXPECT_EQ(calendarCellRect(1, 2, 100, 280), QRect(26, 63, 14, 40));
    EXPECT_EQ(calendarInnerRect(QRect(0, 24, 14, 40)), QRect(4, 26, 6, 36));
    EXPECT_EQ(calendarDayName(2), QStringLiteral("Śr"));
    EXPECT_EQ(calendarDayName(6), QStringLiteral("Nd"));
}
