// The games launcher's pool: which units it takes by the filters and by the repetitions, the
// count label, and what each game excludes.
#include "road_support.h"

#include "core/DatabaseParams.h"
#include "games/GamesPool.h"
#include "platform/TDateTime.h"

#include <gtest/gtest.h>

using namespace games;

namespace {

// Every test starts and ends with roadtest::clearAll and runs with ForeignLanguage set to 1.
class GamesPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        roadtest::clearAll();
        dbparams::ForeignLanguage = 1;
    }
    void TearDown() override { roadtest::clearAll(); }
    // Entries is 1-based: index 0 is dropped so that only the taken units are compared.
    QVector<int> entries(const GamesPool &p) { return p.Entries.mid(1); }
};

} // namespace

TEST_F(GamesPoolTest, FiltersTakeWordsByGroupAndLevel)
{
    const int a = roadtest::addUnit({"dog", "pies", 1, 1, 1});
    roadtest::addUnit({"A dog barks.", "Pies szczeka.", 2, 1, 1});   // sentence
    roadtest::addUnit({"by the way", "przy okazji", 1, 1, 1, 5});     // phrase
    const int qa = roadtest::addUnit({"Who?", "Kto?", 3, 2, 1, 4});
    const int b = roadtest::addUnit({"tree", "drzewo", 1, 2, 2});
    GamesPool p;
    // The two numbers filter on the fifth and the fourth values given to addUnit, with 0 taking
    // any value: (1, 0) keeps a and qa, (0, 2) keeps qa and b, and (2, 1) matches nothing. The
    // units marked as a sentence and a phrase are never taken.
    BuildPoolByFilters(p, 0, 0);
    EXPECT_EQ(entries(p), (QVector<int>{a, qa, b}));
    BuildPoolByFilters(p, 1, 0);
    EXPECT_EQ(entries(p), (QVector<int>{a, qa}));
    BuildPoolByFilters(p, 0, 2);
    EXPECT_EQ(entries(p), (QVector<int>{qa, b}));
    BuildPoolByFilters(p, 2, 1);
    EXPECT_EQ(p.Count, 0);
}

TEST_F(GamesPoolTest, RepetitionModes)
{
    const QDate today(2026, 12, 12);
    const double t = platform::toTDateTime(today);
    // Each row gives a last-repetition day count, a repetition number and an interval; units 1 to
    // 5 get the rows in order, while unit 6 gets none and is never drawn.
    struct Row
    {
        double last;
        int number, interval;
    } rows[] = {{t + 0.4, 1, 1}, {t - 7, 10, 20}, {t - 8, 11, 30}, {t - 30, 4, 5}, {t - 2, 4, 6}};
    for (const Row &r : rows) {
        const int i = roadtest::addUnit({"word", "słowo"});
        roadtest::setRecord(i, r.last, r.interval);
        repetitions::Repetitions[i].RepetitionNo = r.number;
    }
    roadtest::addUnit({"never", "nigdy"}); // no record
    GamesPool p;
    BuildPoolByRepetitions(p, DrawLastWeek, today);
    // Last week takes t + 0.4, t - 2 and t - 7 (so the bound is inclusive) and drops t - 8 and t -
    // 30.
    EXPECT_EQ(entries(p), (QVector<int>{1, 2, 5}));
    BuildPoolByRepetitions(p, DrawToday, today);
    EXPECT_EQ(entries(p), (QVector<int>{1}));
    BuildPoolByRepetitions(p, DrawTenRepetitions, today); // exactly 10 is not enough
    EXPECT_EQ(entries(p), (QVector<int>{3}));
    // Of the two units with 4 repetitions, only the one last seen at t - 30 with interval 5 counts
    // as hard.
    BuildPoolByRepetitions(p, DrawHard, today);
    EXPECT_EQ(entries(p), (QVector<int>{4}));
}

TEST_F(GamesPoolTest, SixteenEntriesAreNeededToStart)
{
    GamesPool p;
    for (int i = 1; i <= 15; ++i)
        p.add(i);
    // Fifteen entries are one short; at sixteen the label switches from the shortage text to the
    // count.
    EXPECT_FALSE(PoolLargeEnough(p));
    EXPECT_EQ(PoolCountText(p), u"Za mało słówek...");
    p.add(16);
    EXPECT_TRUE(PoolLargeEnough(p));
    EXPECT_EQ(PoolCountText(p), u"16 słówek...");
}

TEST_F(GamesPoolTest, AnEntryAddedWhileOthersAreUsableIsMarkedUsable)
{
    // The usable count and the mark share a name; an entry takes the mark whatever the count.
    GamesPool p;
    p.add(roadtest::addUnit({"cat", "kot"}));
    p.add(roadtest::addUnit({"dog", "pies"}));
    PreparePool(p, PoolGame::Memory);
    ASSERT_EQ(p.Usable, 2);
    p.add(roadtest::addUnit({"cow", "krowa"}));
    EXPECT_EQ(p.Marks.mid(1), (QVector<int>{int(Usable), int(Usable), int(Usable)}));
    TakeEntry(p, 3);
    EXPECT_EQ(p.Marks[3], int(UsedBefore));
}

TEST_F(GamesPoolTest, PreparingExcludesWhatTheGameCannotShowAndRepeatedTexts)
{
    const char *texts[][2] = {{"cat", "kot"},         {"at", "przy"},          {"crocodile bird", "ptak"},
                              {"well-known", "znany"}, {"Hello!", "Cześć!"},    {"house", "dom"},
                              {"house", "domek"},      {"home", "dom"},         {"extraordinary", "niezwykły"}};
    GamesPool p;
    for (auto &t : texts)
        p.add(roadtest::addUnit({t[0], t[1]}));
    PreparePool(p, PoolGame::WordSearch);
    // In the word search, 4 of the 9 units stay usable (cat, house/dom, home, extraordinary); at,
    // crocodile bird, well-known, Hello! and house/domek are marked 2.
    EXPECT_EQ(p.Marks.mid(1), (QVector<int>{0, 2, 2, 2, 2, 0, 2, 0, 0}));
    EXPECT_EQ(p.Usable, 4);
    EXPECT_EQ(p.Total, 9);
    // Memory keeps the long and the punctuated texts but not a repeated word or meaning.
    PreparePool(p, PoolGame::Memory);
    EXPECT_EQ(p.Marks.mid(1), (QVector<int>{0, 0, 0, 0, 0, 0, 2, 2, 0}));
    EXPECT_EQ(p.Usable, 7);

    TakeEntry(p, 1);
    // Taking the same entry twice, and then entry 7, which is already marked 2, lowers Usable only
    // once, from 7 to 6.
    TakeEntry(p, 1);
    TakeEntry(p, 7);
    EXPECT_EQ(p.Marks[1], int(UsedBefore));
    EXPECT_EQ(p.Usable, 6);
}
