#pragma once
// What the repetition calendar shows, without its window: per day of a month the units due
// (scheduled mode) or the units whose learning began that day (started mode), the month's
// total, the first day of learning, and which months the learner may step to. Read from the
// repetition records of the data core; a record takes part when it is in use and not in the
// trash.
#include <QDate>
#include <QString>

#include <array>

namespace repcal {

enum class Mode { Scheduled, Started };

// The earliest first-repetition day of the records, or `today` when none is earlier.
QDate FirstLearningDate(const QDate &today);

struct MonthCounts
{
    // The number written in the cell of day 1..31 of the month; 0 writes nothing.
    std::array<int, 32> perDay{};
    int total = 0;
};

// Scheduled: the units whose last repetition + interval falls on the day; past days are blank
// and today's cell also holds every overdue unit. Started: the units first repeated on the day;
// days after today are blank.
MonthCounts CountMonth(const QDate &month, const QDate &today, Mode mode);

// The first day of the month of `date`.
QDate MonthOf(const QDate &date);

// The month shown after switching to `mode`: the current month when the shown one lies on the
// side the mode leaves blank (before the current month when scheduled, after it when started).
QDate MonthAfterSwitch(Mode mode, const QDate &shownMonth, const QDate &today);

// Whether "previous month" and "next month" may leave `shownMonth`: scheduled mode never goes
// before the current month and has no end; started mode stays between the month of the first
// learning date and the current month.
bool CanStepBack(Mode mode, const QDate &shownMonth, const QDate &today, const QDate &firstLearning);
bool CanStepForward(Mode mode, const QDate &shownMonth, const QDate &today);
// The first day of the month `months` away (-1 previous, 1 next).
QDate StepMonth(const QDate &shownMonth, int months);

QString MonthName(int month);                                   // "Styczeń" .. "Grudzień"
QString MonthCaption(const QDate &month);                       // "Grudzień 2026"
QString InfoText(const QDate &today, const QDate &firstLearning); // "Dziś jest: ... (uczysz się od ...)"
QString SummaryText(int total);                                  // "Suma całego miesiąca:  N"

} // namespace repcal
