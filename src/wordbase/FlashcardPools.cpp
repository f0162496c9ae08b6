/*
 * Builds the units a flashcard set can be drawn from and draws a random subset of them. BuildPool
 * scans the word base tables from index 1 up to the clamped item count and keeps every word that
 * passes its category's test. DrawFromPool then shuffles a copy of that list only as far as
 * needed. The two functions share no state: the caller passes BuildPool's result into
 * DrawFromPool.
 */
#include "wordbase/FlashcardPools.h"

#include "core/Random.h"
#include "core/RepetitionRecords.h"
#include "core/WordBase.h"

#include <cmath>
#include <utility>

namespace flashcards {

namespace {

bool isWord(int i)
{
    return wordbase::ItemType[i] != wordbase::TypeSentence && wordbase::ItemPartOfSpeech[i] != 5;
}

int dayOf(double date)
{
    return int(std::floor(date));
}

// Apart from AnyWords, a unit counts only with a repetition record whose Code is positive. For
// LastWeek with today 100, a last date of 93.4 floors to 93, and 93 + 7 >= 100, so the unit is
// taken; a last date of 92.9 is not.
bool taken(int i, int category, int groupCode, int level, int today)
{
    const repetitions::TRepetitionRec &r = repetitions::Repetitions[i];
    switch (category) {
    case AnyWords:
        return (groupCode == 0 || wordbase::ItemGroup[i] == groupCode) && (level == 0 || wordbase::ItemLevel[i] == level);
    case LastWeek: return r.Code > 0 && dayOf(r.LastDate) + 7 >= today;
    case Today: return r.Code > 0 && dayOf(r.LastDate) == today;
    case TenRepetitions: return r.Code > 0 && r.RepetitionNo > 10;
    case Difficult: return r.Code > 0 && r.RepetitionNo > 3 && r.Interval < 6;
    default: return false;
    }
}

} // namespace

QList<int> BuildPool(int category, int groupCode, int level, int today)
{
    QList<int> pool;
    // Units are numbered from 1. A negative ItemCount gives an empty pool, and one above MaxItems
    // is cut to MaxItems.
    const int n = qBound(0, wordbase::ItemCount, wordbase::MaxItems);
    for (int i = 1; i <= n; ++i)
        if (isWord(i) && taken(i, category, groupCode, level, today))
            pool.append(i);
    return pool;
}

QList<int> DrawFromPool(const QList<int> &poolIn, int count)
{
    QList<int> pool = poolIn;
    // With a count above the pool size the whole pool comes back shuffled; with a count of zero or
    // less it comes back empty.
    const int n = qBound(0, count, int(pool.size()));
    for (int k = 0; k < n; ++k) {
        // Slot k swaps with a position r taken from k onward. After n swaps the first n slots hold
        // the draw, and resize drops the rest.
        const int r = k + core::randomInt(int(pool.size()) - k);
        std::swap(pool[k], pool[r]);
    }
    pool.resize(n);
    return pool;
}

} // namespace flashcards
