#pragma once
// "Now" and "today" for the whole program. Tests move the clock instead of waiting for days.
#include <QDateTime>
#include <functional>

namespace core {

// The current local date and time; the system clock unless a test has set a source.
QDateTime now();
// Today's date as the program sees it.
QDate today();

// Replaces the clock; an empty function restores the system clock.
void setClockSource(std::function<QDateTime()> source);

// Fixes the clock at a moment for the lifetime of the object (tests).
class ScopedFixedClock
{
public:
    explicit ScopedFixedClock(const QDateTime &moment);
    ~ScopedFixedClock();
    void set(const QDateTime &moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};

} // namespace core
