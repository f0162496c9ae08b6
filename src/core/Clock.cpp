/*
 * Supplies the current time from a replaceable source, else the system clock; ScopedFixedClock
 * pins it to one moment and clears any source on destruction.
 */
#include "core/Clock.h"

namespace core {
namespace {
std::function<QDateTime()> g_source;
}

QDateTime now()
{
    return g_source ? g_source() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setClockSource(std::function<QDateTime()> source)
{
    g_source = std::move(source);
}

ScopedFixedClock::ScopedFixedClock(const QDateTime &moment)
    : m_moment(moment)
{
    setClockSource([this] { return m_moment; });
}

ScopedFixedClock::~ScopedFixedClock()
{
    setClockSource({});
}

} // namespace core
