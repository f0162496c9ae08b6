/*
 * Copies the repetition records, flags, maximum and last repetition count into one heap block when
 * constructed. restore writes that copy back over them and only reads it, so it can be called more
 * than once.
 */
#include "core/RepetitionTableSnapshot.h"

#include "core/RepetitionRecords.h"
#include "core/UserSettings.h"

namespace repetitions {

struct RepetitionTableSnapshot::Tables
{
    decltype(Repetitions) records;
    decltype(RepetitionFlags) flags;
    int max = 0;
    int lastCount = 0;
};

RepetitionTableSnapshot::RepetitionTableSnapshot()
    : m_tables(std::make_unique<Tables>()) // megabytes: on the heap, never on the stack
{
    m_tables->records = Repetitions;
    m_tables->flags = RepetitionFlags;
    m_tables->max = RepetitionMax;
    m_tables->lastCount = settings::LastRepetitionCount;
}

RepetitionTableSnapshot::~RepetitionTableSnapshot() = default;

void RepetitionTableSnapshot::restore() const
{
    Repetitions = m_tables->records;
    RepetitionFlags = m_tables->flags;
    RepetitionMax = m_tables->max;
    settings::LastRepetitionCount = m_tables->lastCount;
}

} // namespace repetitions
