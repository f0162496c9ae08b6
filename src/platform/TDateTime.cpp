/*
 * Converts between Qt dates and the day-count double through Julian day numbers, offset by the
 * Julian day of 1899-12-30. Invalid input turns into 0.0. Conversions back check the range first
 * and return an invalid result when it fails.
 */
#include "platform/TDateTime.h"

#include <cmath>

namespace platform {
namespace {

constexpr qint64 kMsPerDay = 86400000;
// Day numbers of 0001-01-01 and 9999-12-31 counted from 1899-12-30.
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958465.0;

qint64 epochJulian()
{
    static const qint64 jd = QDate(1899, 12, 30).toJulianDay();
    return jd;
}

} // namespace

bool isTDateTimeInRange(TDateTime value)
{
    // The one-day margin accepts fractions of the end days, e.g. -693593.5.
    return std::isfinite(value) && value > kFirstDay - 1.0 && value < kLastDay + 1.0;
}

QDate tdateTimeEpoch()
{
    return QDate(1899, 12, 30);
}

TDateTime toTDateTime(const QDateTime &moment)
{
    if (!moment.isValid())
        return 0.0;
    const double days = double(moment.date().toJulianDay() - epochJulian());
    const double fraction = double(moment.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    // Before day 0 the fraction is subtracted: 1899-12-29 06:00 gives -1 - 0.25 = -1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

TDateTime toTDateTime(QDate date)
{
    if (!date.isValid())
        return 0.0;
    return double(date.toJulianDay() - epochJulian());
}

QDateTime fromTDateTime(TDateTime value)
{
    if (!isTDateTimeInRange(value))
        return {};
    double whole = std::trunc(value);
    // `trunc` rounds toward zero, so for -1.25 the whole part is -1 and the time is 0.25 ×
    // 86400000 = 21600000 ms.
    qint64 ms = std::llround(std::fabs(value - whole) * double(kMsPerDay));
    // E.g. 0.999999999999 rounds to 86400000 ms, which becomes day 1 at 00:00.
    if (ms >= kMsPerDay) { // a fraction that rounds up to a whole day
        ms -= kMsPerDay;
        whole += value >= 0 ? 1.0 : -1.0;
    }
    const QDate date = QDate::fromJulianDay(epochJulian() + qint64(whole));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QDate dateFromTDateTime(TDateTime value)
{
    if (!isTDateTimeInRange(value))
        return {};
    return QDate::fromJulianDay(epochJulian() + qint64(std::trunc(value)));
}

TDateTime dayOf(TDateTime value)
{
    return std::isfinite(value) ? std::trunc(value) : 0.0;
}

} // namespace platform
