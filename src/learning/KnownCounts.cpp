/*
 * Counts known units over the whole word base, in total and broken down by level, part of speech
 * and type. A single pass over items 1..ItemCount reads each item's repetition record and adds it
 * to the total and to the matching cell of each table.
 */
#include "learning/KnownCounts.h"

#include "core/RepetitionRecords.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"

#include <algorithm>

namespace progress {
namespace {

template <std::size_t N>
void countIn(std::array<KnownPair, N> &table, int index, bool known)
{
    // Index 0 and anything from N up are dropped: byLevel, with N = 5, takes only 1..4.
    if (index < 1 || index >= int(N))
        return;
    ++table[std::size_t(index)].all;
    if (known)
        ++table[std::size_t(index)].known;
}

} // namespace

KnownCounts CountKnown(bool mastered)
{
    KnownCounts c;
    // Clamping keeps the loop inside the word base arrays even if ItemCount is negative or too
    // large.
    const int count = std::clamp(wordbase::ItemCount, 0, wordbase::MaxItems);
    const int threshold = settings::OptMasteredIntervalDays;
    for (int i = 1; i <= count; ++i) {
        const repetitions::TRepetitionRec &r = repetitions::Repetitions[std::size_t(i)];
        // With `mastered`, the interval must exceed the threshold strictly: at 30 days, 30 is not
        // mastered and 31 is.
        const bool known = r.Code > 0 && (!mastered || r.Interval > threshold);
        ++c.unitTotal;
        if (known)
            ++c.knownTotal;
        countIn(c.byLevel, wordbase::ItemLevel[i], known);
        countIn(c.byPartOfSpeech, wordbase::ItemPartOfSpeech[i], known);
        countIn(c.byType, wordbase::ItemType[i], known);
    }
    return c;
}

} // namespace progress
