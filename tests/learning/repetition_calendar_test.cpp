// The repetition calendar's figures without its window: units due per day with the overdue on
// today's cell, units started per day, the first learning date, the month captions, and the
// months the learner may step to.
#include "road_support.h"

#include "learning/RepetitionCalendarLogic.h"
#include "platform/TDateTime.h"

#include <gtest/gtest.h>

using namespace repcal;

namespace {

const QDate Today(2026, 12, 12);

double day(const QDate &d)
{
    return platform::toTDateTime(d);
}

class RepetitionCalendarCounts : public ::testing::Test
{
protected:
    void SetUp() override { roadtest::clearAll(); }
    void TearDown() override { roadtest::clearAll(); }

    // A unit first repeated on `first`, last on `last`, due `interval` days after that.
    int unit(const QDate &first, const QDate &last, int interval, bool trash = false)
    {
        const int item = roadtest::addUnit({"w", "s"});
        roadtest::setRecord(item, day(last), interval, trash);
        repetitions::Repetitions[item].FirstDate = day(first);
        return item;
    }
};

} // namespace

TEST_F(RepetitionCalendarCounts, ScheduledModeShowsDueDaysFromTodayWithTheOverdueOnToday)
{
    unit(QDate(2026, 11, 20), QDate(2026, 12, 1), 8);    // due 9 December: three days ago
    unit(QDate(2026, 11, 20), QDate(2026, 12, 10), 2);   // due today
    unit(QDate(2026, 12, 1), QDate(2026, 12, 10), 10);   // due 20 December
    unit(QDate(2026, 12, 1), QDate(2026, 12, 12), 8);    // due 20 December
    unit(QDate(2026, 12, 1), QDate(2026, 12, 12), 8, true); // in the trash: never
    unit(QDate(2026, 12, 1), QDate(2026, 12, 12), 24);   // due 5 January
    const MonthCounts december = CountMonth(QDate(2026, 12, 1), Today, Mode::Scheduled);
    EXPECT_EQ(december.perDay[9], 0);
    EXPECT_EQ(december.perDay[12], 2);
    EXPECT_EQ(december.perDay[20], 2);
    EXPECT_EQ(december.total, 4);
    const MonthCounts january = CountMonth(QDate(2027, 1, 17), Today, Mode::Scheduled);
    EXPECT_EQ(january.perDay[5], 1);
    EXPECT_EQ(january.total, 1);
    // A past month is blank, and so is a month without repetitions.
    EXPECT_EQ(CountMonth(QDate(2026, 11, 1), Today, Mode::Scheduled).total, 0);
    EXPECT_EQ(CountMonth(QDate(2027, 2, 1), Today, Mode::Scheduled).total, 0);
    EXPECT_EQ(SummaryText(0), "Suma całego miesiąca:  0");
    EXPECT_EQ(SummaryText(december.total), "Suma całego miesiąca:  4");
}

TEST_F(RepetitionCalendarCounts, StartedModeShowsFirstDaysUpToToday)
{
    unit(QDate(2026, 11, 30), QDate(2026, 12, 1), 8);
    unit(QDate(2026, 12, 1), QDate(2026, 12, 3), 2);
    unit(QDate(2026, 12, 1), QDate(2026, 12, 5), 2);
    unit(QDate(2026, 12, 12), QDate(2026, 12, 12), 2);
    unit(QDate(2026, 12, 15), QDate(2026, 12, 15), 2);        // a date after today stays blank
    unit(QDate(2026, 10, 1), QDate(2026, 12, 12), 2, true);   // in the trash: never
    const MonthCounts december = CountMonth(QDate(2026, 12, 1), Today, Mode::Started);
    EXPECT_EQ(december.perDay[1], 2);
    EXPECT_EQ(december.perDay[12], 1);
    EXPECT_EQ(december.perDay[15], 0);
    EXPECT_EQ(december.total, 3);
    const MonthCounts november = CountMonth(QDate(2026, 11, 1), Today, Mode::Started);
    EXPECT_EQ(november.perDay[30], 1);
    EXPECT_EQ(november.total, 1);
    EXPECT_EQ(CountMonth(QDate(2026, 10, 1), Today, Mode::Started).total, 0);

    EXPECT_EQ(FirstLearningDate(Today), QDate(2026, 11, 30));
    EXPECT_EQ(InfoText(Today, FirstLearningDate(Today)), "Dziś jest: 2026-12-12 (uczysz się od 2026-11-30)");
}

TEST_F(RepetitionCalendarCounts, WithoutRecordsLearningStartsToday)
{
    EXPECT_EQ(FirstLearningDate(Today), Today);
    EXPECT_EQ(CountMonth(Today, Today, Mode::Scheduled).total, 0);
    EXPECT_EQ(CountMonth(Today, Today, Mode::Started).total, 0);
}

TEST(RepetitionCalendarMonths, CaptionsNameTheMonthInPolish)
{
    EXPECT_EQ(MonthCaption(QDate(2026, 12, 1)), "Grudzień 2026");
    EXPECT_EQ(MonthCaption(QDate(2027, 2, 14)), "Luty 2027");
    EXPECT_EQ(MonthName(10), "Październik");
    EXPECT_EQ(MonthName(0), "");
}

// Steps are whole months, whatever the day of the month: from the end of January "next" shows
// February, from the 30th of March "previous" shows February; scheduled mode goes back as far as
// the current month and no further, started mode as far as the month of the first learning date.
TEST(RepetitionCalendarMonths, StepsWholeMonthsWithinTheirLimits)
{
    struct Step { int months; QDate shown; };
    struct Case {
        const char *name;
        Mode mode;
        QDate today, firstLearning;
        std::vector<Step> steps;  // a step that may not be taken leaves the month as it was
    };
    const Case cases[] = {
        {"29 Jan scheduled", Mode::Scheduled, QDate(2027, 1, 29), QDate(2027, 1, 2),
         {{1, QDate(2027, 2, 1)}, {1, QDate(2027, 3, 1)}, {-1, QDate(2027, 2, 1)}, {-1, QDate(2027, 1, 1)},
          {-1, QDate(2027, 1, 1)}}},
        {"30 Jan scheduled", Mode::Scheduled, QDate(2027, 1, 30), QDate(2027, 1, 2),
         {{1, QDate(2027, 2, 1)}, {-1, QDate(2027, 1, 1)}, {-1, QDate(2027, 1, 1)}}},
        {"31 Jan scheduled", Mode::Scheduled, QDate(2027, 1, 31), QDate(2027, 1, 2),
         {{1, QDate(2027, 2, 1)}, {1, QDate(2027, 3, 1)}, {1, QDate(2027, 4, 1)}, {-1, QDate(2027, 3, 1)},
          {-1, QDate(2027, 2, 1)}, {-1, QDate(2027, 1, 1)}}},
        {"31 Jan 2028 (leap) scheduled", Mode::Scheduled, QDate(2028, 1, 31), QDate(2028, 1, 2),
         {{1, QDate(2028, 2, 1)}, {-1, QDate(2028, 1, 1)}}},
        {"30 Mar started", Mode::Started, QDate(2027, 3, 30), QDate(2027, 1, 31),
         {{1, QDate(2027, 3, 1)}, {-1, QDate(2027, 2, 1)}, {-1, QDate(2027, 1, 1)}, {-1, QDate(2027, 1, 1)},
          {1, QDate(2027, 2, 1)}, {1, QDate(2027, 3, 1)}, {1, QDate(2027, 3, 1)}}},
        {"started in the month of the first learning", Mode::Started, QDate(2026, 12, 12), QDate(2026, 12, 1),
         {{-1, QDate(2026, 12, 1)}, {1, QDate(2026, 12, 1)}}},
    };
    for (const Case &c : cases) {
        QDate shown = MonthOf(c.today);
        for (const Step &s : c.steps) {
            const bool allowed = s.months < 0 ? CanStepBack(c.mode, shown, c.today, c.firstLearning)
                                              : CanStepForward(c.mode, shown, c.today);
            if (allowed)
                shown = StepMonth(shown, s.months);
            EXPECT_EQ(shown, s.shown) << c.name << " step " << s.months << " to "
                                      << s.shown.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(RepetitionCalendarMonths, SwitchingModeComesBackToTheCurrentMonthFromTheBlankSide)
{
    const QDate today(2026, 12, 12);
    EXPECT_EQ(MonthAfterSwitch(Mode::Scheduled, QDate(2026, 10, 1), today), QDate(2026, 12, 1));
    EXPECT_EQ(MonthAfterSwitch(Mode::Scheduled, QDate(2027, 3, 1), today), QDate(2027, 3, 1));
    EXPECT_EQ(MonthAfterSwitch(Mode::Started, QDate(2027, 3, 1), today), QDate(2026, 12, 1));
    EXPECT_EQ(MonthAfterSwitch(Mode::Started, QDate(2026, 10, 1), today), QDate(2026, 10, 1));
    EXPECT_EQ(MonthAfterSwitch(Mode::Scheduled, QDate(), today), QDate(2026, 12, 1));
}
