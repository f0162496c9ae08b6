#pragma once
// The games pool: the word units of the base that the word search and the memory game draw
// from, chosen in the games launcher by group and level or by the learner's repetitions.
// Entries are 1-based item numbers in base order, each with a mark.
#include <QDate>
#include <QString>
#include <QVector>

namespace games {

enum PoolMark { Usable = 0, UsedBefore = 1, Excluded = 2 };
enum class PoolGame { Memory = 1, WordSearch = 2 };

// How "Losowanie z puli:" draws: 0 any unit by the filters, 1 repeated in the last week,
// 2 repeated today, 3 after at least 10 repetitions, 4 hard ones.
enum DrawMode { DrawByFilters = 0, DrawLastWeek = 1, DrawToday = 2, DrawTenRepetitions = 3, DrawHard = 4 };

struct GamesPool
{
    int Count = 0;
    QVector<int> Entries{0}; // 1-based item numbers
    QVector<int> Marks{0};   // parallel PoolMark
    int Total = 0;           // Count when the game was chosen
    int Usable = 0;          // entries still usable; the games take one per word

    void clear();
    void add(int item);
};

extern GamesPool Pool;

// Words only: no sentences, no phrases.
bool IsGameUnit(int item);
// groupCode 0 = every group, level 0 = any level.
void BuildPoolByFilters(GamesPool &pool, int groupCode, int level);
void BuildPoolByRepetitions(GamesPool &pool, int mode, const QDate &today);

// "Rozpocznij" needs more than 15 entries.
bool PoolLargeEnough(const GamesPool &pool);
// "<n> słówek..." or "Za mało słówek...".
QString PoolCountText(const GamesPool &pool);

// Every entry usable again, then the ones the game cannot show excluded: for the word search
// texts longer than 13 or shorter than 3 characters or holding . , ? ! -; for both games a
// later entry whose text (or, in memory, whose meaning) repeats an earlier one, since the
// learner could not tell the two apart.
void PreparePool(GamesPool &pool, PoolGame game);

// Takes one usable entry for a round: marks it used and counts it off.
void TakeEntry(GamesPool &pool, int position);

} // namespace games
