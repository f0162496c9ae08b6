/*
 * Builds the shared games pool, either from the base by group and level or from the learner's
 * repetition records, then prepares it for one game by marking the entries that game cannot show,
 * and counts entries off as rounds take them. Entries and Marks keep a placeholder at index 0 so
 * that position k is entry k. Count, Total and Usable are kept apart from the vectors' sizes.
 */
#include "games/GamesPool.h"

#include "core/RepetitionRecords.h"
#include "core/WordBase.h"
#include "core/DatabaseParams.h"
#include "games/WordSearchBoard.h"
#include "platform/TDateTime.h"

#include <QSet>

#include <cmath>

namespace games {

GamesPool Pool;

void GamesPool::clear()
{
    Count = 0;
    // The single 0 fills the unused slot at index 0, so after clear the first add lands at
    // position 1.
    Entries = {0};
    Marks = {0};
    Total = 0;
    Usable = 0;
}

void GamesPool::add(int item)
{
    ++Count;
    Entries.append(item);
    // The mark, not the member count of the same name.
    Marks.append(PoolMark::Usable);
}

bool IsGameUnit(int item)
{
    return wordbase::ItemType[item] != wordbase::TypeSentence && wordbase::ItemPartOfSpeech[item] != 5;
}

void BuildPoolByFilters(GamesPool &pool, int groupCode, int level)
{
    pool.clear();
    // Items beyond MaxItems are never scanned, even when ItemCount reports more.
    const int count = qMin(wordbase::ItemCount, wordbase::MaxItems);
    for (int i = 1; i <= count; ++i) {
        if (!IsGameUnit(i))
            continue;
        if (groupCode != 0 && wordbase::ItemGroup[i] != groupCode)
            continue;
        if (level != 0 && wordbase::ItemLevel[i] != level)
            continue;
        pool.add(i);
    }
}

void BuildPoolByRepetitions(GamesPool &pool, int mode, const QDate &today)
{
    pool.clear();
    const double todayValue = platform::toTDateTime(today);
    const int count = qMin(wordbase::ItemCount, wordbase::MaxItems);
    for (int i = 1; i <= count; ++i) {
        if (!IsGameUnit(i))
            continue;
        const repetitions::TRepetitionRec &r = repetitions::Repetitions[i];
        // Items without a positive repetition code have never been repeated, and no mode takes
        // them.
        if (r.Code <= 0)
            continue;
        const double lastDay = platform::dayOf(r.LastDate);
        bool in = false;
        // DrawByFilters, or any other value, reaches the default and adds nothing, so the pool
        // stays empty. Example for the last week: a last repetition on day 100 is in on day 107
        // (100 + 7 >= 107) but out on day 108.
        switch (mode) {
        case DrawLastWeek: in = lastDay + 7 >= todayValue; break;
        case DrawToday: in = lastDay == todayValue; break;
        case DrawTenRepetitions: in = r.RepetitionNo > 10; break;
        case DrawHard: in = r.RepetitionNo > 3 && r.Interval < 6; break;
        default: break;
        }
        if (in)
            pool.add(i);
    }
}

bool PoolLargeEnough(const GamesPool &pool)
{
    // 16 entries are the fewest that pass.
    return pool.Count > 15;
}

QString PoolCountText(const GamesPool &pool)
{
    return PoolLargeEnough(pool) ? QString::number(pool.Count) + QStringLiteral(" słówek...")
                                 : QStringLiteral("Za mało słówek...");
}

void PreparePool(GamesPool &pool, PoolGame game)
{
    // From here Usable drops by one for each exclusion below and for each later TakeEntry.
    pool.Total = pool.Usable = pool.Count;
    QSet<QString> texts, meanings;
    for (int k = 1; k <= pool.Count; ++k) {
        pool.Marks[k] = PoolMark::Usable;
        const int item = pool.Entries[k];
        const QString &text = wordbase::ItemText[item];
        bool excluded = false;
        QString key, meaning;
        if (game == PoolGame::WordSearch) {
            excluded = text.size() > 13 || text.size() < 3 || text.contains(u'.') || text.contains(u',') ||
                       text.contains(u'?') || text.contains(u'!') || text.contains(u'-');
            key = HiddenWord(text, dbparams::ForeignLanguage);
        } else {
            key = text.trimmed().toLower();
            meaning = wordbase::ItemMeaning[item].trimmed().toLower();
            // In memory a repeated meaning excludes the entry even when its text is new.
            excluded = meanings.contains(meaning);
        }
        excluded = excluded || texts.contains(key);
        if (excluded) {
            pool.Marks[k] = Excluded;
            --pool.Usable;
        } else {
            // Only kept entries enter the sets, so each later entry is compared against kept keys
            // alone.
            texts.insert(key);
            if (game == PoolGame::Memory)
                meanings.insert(meaning);
        }
    }
}

void TakeEntry(GamesPool &pool, int position)
{
    // Positions out of range or already marked are ignored, so Usable never drops twice for one
    // entry.
    if (position < 1 || position > pool.Count || pool.Marks[position] != PoolMark::Usable)
        return;
    pool.Marks[position] = UsedBefore;
    --pool.Usable;
}

} // namespace games
