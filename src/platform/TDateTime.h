#pragma once
// Dates and times as the learner's binary files hold them: a double counting days since
// 1899-12-30, the fraction being the time of day. Before that day the whole part counts
// backwards and the fraction still adds time (-1.25 is 1899-12-29 06:00). Times are local.
#include <QDate>
#include <QDateTime>

namespace platform {

using TDateTime = double;

// 1899-12-30, day 0.
QDate tdateTimeEpoch();

TDateTime toTDateTime(const QDateTime &moment);
TDateTime toTDateTime(QDate date);

// True for a value from 0001-01-01 to 9999-12-31; false for NaN, infinities and anything beyond
// (damaged records).
bool isTDateTimeInRange(TDateTime value);

// Invalid for values out of that range.
QDateTime fromTDateTime(TDateTime value);
// The day part alone; invalid as above.
QDate dateFromTDateTime(TDateTime value);

// The whole day of a value (the time cut off), as the original's Trunc did for dates.
TDateTime dayOf(TDateTime value);

} // namespace platform
