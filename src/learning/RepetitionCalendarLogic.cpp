/*
 * Holds the calendar's counting and month rules without any widgets. Records are read from
 * repetitions::Repetitions through forEachRecord. Dates become TDateTime day numbers, with dayOf
 * dropping the time, so moving by a day is plain addition. Months are normalised to their first
 * day, so month comparisons ignore the day of the month.
 */
#include "learning/RepetitionCalendarLogic.h"

#include "core/RepetitionRecords.h"
#include "platform/TDateTime.h"

#include <algorithm>
#include <cmath>

namespace repcal {
namespace {

// The records that take part, handed to `visit` one by one.
template <typename Visit>
void forEachRecord(Visit visit)
{
    // The clamp keeps a negative or oversized RepetitionMax from running the loop outside the
    // table; slots are read from 1 and slot 0 is skipped.
    const int count = std::clamp(repetitions::RepetitionMax, 0, repetitions::kCapacity);
    for (int i = 1; i <= count; ++i) {
        const repetitions::TRepetitionRec &r = repetitions::Repetitions[std::size_t(i)];
        if (r.Code > 0 && r.InTrash() != 1)
            visit(r);
    }
}

double dayNumber(const QDate &date)
{
    return platform::toTDateTime(date);
}

QString shortDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QDate FirstLearningDate(const QDate &today)
{
    double first = dayNumber(today);
    forEachRecord([&first](const repetitions::TRepetitionRec &r) {
        const double day = platform::dayOf(r.FirstDate);
        // A damaged date cannot become a day of the calendar.
        if (std::isfinite(r.FirstDate) && day < first && platform::dateFromTDateTime(day).isValid())
            first = day;
    });
    // Gives today when no record has an earlier valid first date.
    return platform::dateFromTDateTime(first);
}

MonthCounts CountMonth(const QDate &month, const QDate &today, Mode mode)
{
    MonthCounts c;
    const QDate start = MonthOf(month);
    if (!start.isValid())
        return c;
    const double first = dayNumber(start);
    const int days = start.daysInMonth();
    const double now = dayNumber(today);
    int overdue = 0;
    forEachRecord([&](const repetitions::TRepetitionRec &r) {
        // Scheduled day is the day of the last repetition plus the interval; started day is the
        // day of the first repetition.
        const double day = mode == Mode::Scheduled ? platform::dayOf(r.LastDate) + double(r.Interval)
                                                   : platform::dayOf(r.FirstDate);
        // Overdue units are only counted here, not put in a cell; the second loop adds them to
        // today's cell.
        if (mode == Mode::Scheduled && day < now) {
            ++overdue;
            return;
        }
        // The position in the month: a day 4 days after the 1st gives 5. Days outside 1..days are
        // dropped.
        const double index = day - first + 1.0;
        if (index >= 1.0 && index <= double(days))
            ++c.perDay[std::size_t(index)];
    });
    for (int d = 1; d <= days; ++d) {
        const double day = first + d - 1;
        // Blanks the days the mode hides: past days when scheduled, future days when started.
        if ((mode == Mode::Scheduled && day < now) || (mode == Mode::Started && day > now))
            c.perDay[std::size_t(d)] = 0;
        // Overdue units appear only when today lies in the shown month.
        if (mode == Mode::Scheduled && day == now)
            c.perDay[std::size_t(d)] += overdue;
        // The total adds the cells after blanking, so it matches the numbers drawn.
        c.total += c.perDay[std::size_t(d)];
    }
    return c;
}

QDate MonthOf(const QDate &date)
{
    return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate();
}

QDate MonthAfterSwitch(Mode mode, const QDate &shownMonth, const QDate &today)
{
    const QDate current = MonthOf(today);
    const QDate shown = MonthOf(shownMonth);
    // An invalid shown month falls back to the current month.
    if (!shown.isValid())
        return current;
    if (mode == Mode::Scheduled)
        return shown <= current ? current : shown;
    return shown >= current ? current : shown;
}

bool CanStepBack(Mode mode, const QDate &shownMonth, const QDate &today, const QDate &firstLearning)
{
    // Stepping back is allowed while the shown month is strictly after the month of today
    // (scheduled) or of the first learning date (started).
    const QDate limit = MonthOf(mode == Mode::Scheduled ? today : firstLearning);
    return MonthOf(shownMonth) > limit;
}

bool CanStepForward(Mode mode, const QDate &shownMonth, const QDate &today)
{
    if (mode == Mode::Scheduled)
        return StepMonth(shownMonth, 1).isValid();
    return MonthOf(shownMonth) < MonthOf(today);
}

QDate StepMonth(const QDate &shownMonth, int months)
{
    return MonthOf(shownMonth).addMonths(months);
}

QString MonthName(int month)
{
    static const char *const names[] = {"Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec",
                                        "Lipiec", "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    // Any month outside 1..12 gives an empty name.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString();
}

QString MonthCaption(const QDate &month)
{
    return QStringLiteral("%1 %2").arg(MonthName(month.month())).arg(month.year());
}

QString InfoText(const QDate &today, const QDate &firstLearning)
{
    return QStringLiteral("Dziś jest: ") + shortDate(today) + QStringLiteral(" (uczysz się od ") +
           shortDate(firstLearning) + QStringLiteral(")");
}

QString SummaryText(int total)
{
    return QStringLiteral("Suma całego miesiąca:  ") + QString::number(total);
}

} // namespace repcal
