/*
 * Checks the small conversion helpers against fixed examples: half-even rounding with its limits,
 * days counted from 1899-12-30 as doubles in both directions, colours held as BGR numbers and
 * their text form, and the atomic file write on ordinary and failing targets. Each test only calls
 * the helpers and compares results, so the tests share no state and may run in any order.
 */
#include "platform/BgrColour.h"
#include "platform/BgrQColor.h"
#include "platform/Rounding.h"
#include "platform/SafeWrite.h"
#include "platform/TDateTime.h"

#include "TempInstall.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using namespace platform;

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // Exact halves go to the even integer on either side of zero; any other fraction rounds to the
    // nearer one, as 2.4999 and 2.5001 show.
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(roundHalfEven(in), out) << in;
    // Values with no integer are clamped instead of overflowing: NaN gives 0 and anything past the
    // range of int gives its limit.
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);
    EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(roundHalfEven(-1e300), std::numeric_limits<int>::min());
}

TEST(TDateTimeConversion, KnownDaysAndTimes)
{
    EXPECT_EQ(tdateTimeEpoch(), QDate(1899, 12, 30));
    // The whole part counts days from the epoch, so 45000 days after 1899-12-30 is 2023-03-15, and
    // 1.0 is the next day.
    EXPECT_DOUBLE_EQ(toTDateTime(QDate(2023, 3, 15)), 45000.0);
    EXPECT_DOUBLE_EQ(toTDateTime(QDate(1899, 12, 31)), 1.0);
    EXPECT_DOUBLE_EQ(toTDateTime(QDateTime(QDate(2023, 3, 15), QTime(18, 0))), 45000.75);
    // A negative value keeps its fraction as time of day forward from the whole day: -1.25 is day
    // -1 (1899-12-29) plus 0.25 of a day, six hours.
    EXPECT_DOUBLE_EQ(toTDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);

    EXPECT_EQ(fromTDateTime(45000.75), QDateTime(QDate(2023, 3, 15), QTime(18, 0)));
    EXPECT_EQ(fromTDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // The date alone drops the fraction, so 45000.999 is still 2023-03-15, not rounded up.
    EXPECT_EQ(dateFromTDateTime(45000.999), QDate(2023, 3, 15));
    EXPECT_DOUBLE_EQ(dayOf(45000.75), 45000.0);
    // A fraction a hair below a whole day rounds into the next day, not to 24:00.
    EXPECT_EQ(fromTDateTime(45000.9999999999), QDateTime(QDate(2023, 3, 16), QTime(0, 0)));
}

TEST(TDateTimeConversion, RoundTripKeepsMilliseconds)
{
    const QDateTime moment(QDate(2026, 12, 12), QTime(18, 51, 3, 250));
    // The conversion must keep milliseconds through the double in both directions.
    EXPECT_EQ(fromTDateTime(toTDateTime(moment)), moment);
}

TEST(TDateTimeConversion, DamagedValuesGiveInvalidDates)
{
    // Infinities, NaN and values whose days fall outside the dates a QDate holds all give invalid
    // results instead of a wrong date.
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e18, -1e9}) {
        EXPECT_FALSE(fromTDateTime(bad).isValid()) << bad;
        EXPECT_FALSE(dateFromTDateTime(bad).isValid()) << bad;
    }
}

TEST(BgrColourHelper, TextAndQColor)
{
    EXPECT_EQ(bgrColourText(0x9C6500), "$9C6500");
    EXPECT_EQ(bgrColourText(0x0000FF), "$0000FF");
    // Values with the high bit set print with all eight digits; others print with six.
    EXPECT_EQ(bgrColourText(0x8000000F), "$8000000F");
    EXPECT_EQ(parseBgrColour(u" $00554E "), BgrColour(0x00554E));
    // A number without the dollar sign is read as decimal; blanks around the text are allowed, but
    // anything after the number fails.
    EXPECT_EQ(parseBgrColour(u"255"), BgrColour(0xFF));
    EXPECT_FALSE(parseBgrColour(u"$").has_value());
    EXPECT_FALSE(parseBgrColour(u"$12345678 9").has_value());
    EXPECT_FALSE(parseBgrColour(u"red").has_value());

    // $0000FF is red: the low byte is the red one.
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0x9C6500), QColor(0x00, 0x65, 0x9C));
    EXPECT_EQ(fromQColor(QColor(0x00, 0x65, 0x9C)), BgrColour(0x9C6500));
    // A value with the high bit set names a system colour; an index with no known colour gives
    // black.
    EXPECT_EQ(resolveSystemColour(0x80000005), bgr(0xFF, 0xFF, 0xFF)); // window background
    EXPECT_EQ(resolveSystemColour(0x800000FF), BgrColour(0));
}

TEST(SafeWrite, ReplacesWholeFileOrReportsFailure)
{
    TempInstall inst;
    ASSERT_TRUE(inst.writeFile("a.txt", "old contents"));
    auto ok = writeFileAtomically(inst.path() + "a.txt", "new");
    EXPECT_TRUE(ok.ok);
    EXPECT_TRUE(ok.error.isEmpty());
    EXPECT_EQ(inst.readFile("a.txt"), "new");

    auto failed = writeFileAtomically(inst.path() + "missing/a.txt", "x");
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
    // A folder in the place of the file: nothing is written, the failure is reported.
    ASSERT_TRUE(inst.writeFile("dir/inner.txt", "x"));
    // Writing over a folder fails and leaves what the folder holds untouched.
    EXPECT_FALSE(writeFileAtomically(inst.path() + "dir", "x").ok);
    EXPECT_EQ(inst.readFile("dir/inner.txt"), "x");
}
