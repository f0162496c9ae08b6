// The material choice without its window: section counts, the own filter, the pools of the
// learning modes and the seeded draw into the lesson list.
#include "road_support.h"

#include "core/LessonLists.h"
#include "core/Random.h"
#include "core/Results.h"
#include "core/UserSettings.h"
#include "learning/engine/MaterialChoiceLogic.h"
#include "learning/engine/CoreLessonStore.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace material;
using roadtest::addUnit;

namespace {

// Each test starts from an empty word base and default settings, with the random source seeded at
// 11 so every draw repeats run after run; the messages member keeps the recording sink installed
// while the test runs.
class MaterialLogic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        roadtest::clearAll();
        settings::ResetUserSettings();
        core::seedRandom(11);
    }
    // Clearing again here keeps this test's units and records out of the next test.
    void TearDown() override { roadtest::clearAll(); }
    roadtest::ScopedMessages messages;
    lesson::CoreLessonStore store;
};

} // namespace

TEST_F(MaterialLogic, SectionCountsSplitLearningTrashAndWhatIsLeftByLevel)
{
    // Unit fields are text, meaning, type, level and group, so this is a level-3 word in section
    // 1.
    const int w3 = addUnit({"dog", "pies", 1, 3, 1});
    const int w1 = addUnit({"cat", "kot", 1, 1, 1});
    const int s9 = addUnit({"I am here.", "Jestem tutaj.", 2, 9, 1});   // level outside 1..4 -> 1
    const int qa = addUnit({"How are you?", "Fine.", 3, 2, 1});
    const int learnt = addUnit({"house", "dom", 1, 1, 1});
    const int trashed = addUnit({"tree", "drzewo", 1, 1, 1});
    const int started0 = addUnit({"car", "samochód", 1, 1, 1});  // record with number 0: still to learn
    addUnit({"sun", "słońce", 1, 1, 2});                         // another section
    roadtest::setRecord(learnt, 46000, 3);
    roadtest::setRecord(trashed, 46000, 3, true);
    roadtest::setRecord(started0, 46000, 0);
    // setRecord always writes RepetitionNo 1, so it is set back to 0 here to make a started record
    // that still counts as material to learn.
    repetitions::Repetitions[started0].RepetitionNo = 0;

    // Section 1 holds seven units, since sun is in section 2. house counts as learning and tree as
    // trash, which leaves five to learn: three words (dog, cat, car), one sentence and one
    // question-answer. The pool is ordered by level: level 1 gives cat, the sentence moved to
    // level 1 and car; level 2 gives the question; level 3 gives dog. The label's 4 for words is
    // the three words plus the question-answer unit.
    const MaterialCounts c = CountMaterial(store, 1);
    EXPECT_EQ(c.sectionTotal, 7);
    EXPECT_EQ(c.learning, 1);
    EXPECT_EQ(c.inTrash, 1);
    EXPECT_EQ(c.words, 3);
    EXPECT_EQ(c.sentences, 1);
    EXPECT_EQ(c.questionAnswer, 1);
    EXPECT_EQ(c.candidatePool, (QList<int>{w1, s9, started0, qa, w3}));
    EXPECT_TRUE(c.wordsAvailable());
    EXPECT_TRUE(c.sentencesAvailable());
    EXPECT_EQ(LearningLabelText(c, true), QStringLiteral("Uczysz się: 1 z  7 w tym dziale"));
    EXPECT_EQ(ToLearnLabelText(c), QStringLiteral("Do nauki: 5 (słówka: 4, zdania: 1)"));

    // Section 0 takes the units of every section, sun included, giving eight.
    const MaterialCounts all = CountMaterial(store, 0);
    EXPECT_EQ(all.sectionTotal, 8);
    EXPECT_EQ(LearningLabelText(all, false), QStringLiteral("Uczysz się: 1 z  8"));

    // The own filter counts only units whose record is empty.
    const FilteredCount f = CountFiltered(store, 1, Filter{1, 0, 1}, true);
    EXPECT_EQ(f.passing, 1);
    EXPECT_EQ(f.pool, QList<int>{w1});
    EXPECT_EQ(FilteredLabelText(f), QStringLiteral("Liczba jednostek do nauki: 1 (spośród 7)"));
    // With the last flag false, no pool is built, even for an empty filter.
    EXPECT_TRUE(CountFiltered(store, 1, Filter{}, false).pool.isEmpty());
}

TEST_F(MaterialLogic, LevelListsPoolAndFilterStopAt4000)
{
    // There are 4100 level-2 units first, then one level-1 unit as item 4101, so the check shows
    // that level 1 leads the pool even when it is added last.
    for (int i = 0; i < 4100; ++i)
        addUnit({"w", "s", 1, 2, 1});
    addUnit({"w", "s", 1, 1, 1});
    const MaterialCounts c = CountMaterial(store, 0);
    EXPECT_EQ(c.levelLists[2].size(), MaxLevelList);
    ASSERT_EQ(c.candidatePool.size(), MaxPool);
    EXPECT_EQ(c.candidatePool.first(), 4101);  // level 1 first
    const FilteredCount f = CountFiltered(store, 0, Filter{}, true);
    EXPECT_EQ(f.passing, MaxPool);
    EXPECT_EQ(f.pool.size(), MaxPool);
    // The filtered pool follows item order, so it starts at item 1 and not at the level-1 unit.
    EXPECT_EQ(f.pool.first(), 1);
}

TEST_F(MaterialLogic, PoolsOfTheLearningModes)
{
    // Left out, level, group and part of speech all default to 1.
    const int w = addUnit({"dog", "pies", 1});
    const int s = addUnit({"Hi.", "Cześć.", 2});
    const int q = addUnit({"Who?", "Me.", 3});
    const MaterialCounts c = CountMaterial(store, 0);
    // In mode 0 the flag chooses between words with question-answer units and the sentences alone.
    // Mode 2 takes the word pool and also sets includeSentences.
    EXPECT_EQ(BuildPool(store, 0, false, c, 0, {}).pool, (QList<int>{w, q}));
    EXPECT_EQ(BuildPool(store, 0, true, c, 0, {}).pool, QList<int>{s});
    const PoolChoice two = BuildPool(store, 2, false, c, 0, {});
    EXPECT_EQ(two.pool, (QList<int>{w, q}));
    EXPECT_TRUE(two.includeSentences);
    // The filter narrows mode 1 down to the question-answer unit.
    EXPECT_EQ(BuildPool(store, 1, false, c, 0, Filter{0, 0, 3}).pool, QList<int>{q});

    // Mode 2 with no words left falls back to the sentences.
    roadtest::setRecord(w, 46000, 2);
    roadtest::setRecord(q, 46000, 2);
    const PoolChoice fallback = BuildPool(store, 2, false, CountMaterial(store, 0), 0, {});
    EXPECT_EQ(fallback.pool, QList<int>{s});
}

TEST_F(MaterialLogic, SeededDrawHasNoDuplicatesStaysInRangeAndCapsAt300)
{
    QList<int> pool;
    for (int i = 1; i <= 1000; ++i)
        pool.append(i);
    // With each of these seeds, mode 0 must give 12 distinct items, all taken from the start of
    // the pool.
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        core::seedRandom(seed);
        const DrawResult d = DrawItems(pool, 12, 0);
        ASSERT_EQ(d.items.size(), 12);
        EXPECT_EQ(QSet<int>(d.items.begin(), d.items.end()).size(), 12);
        for (int item : d.items)
            EXPECT_LE(item, 36) << "mode 0 draws from the first 3 x 12 entries";
    }
    core::seedRandom(5);
    // Mode 1 is expected to draw from deeper in the pool, so at least one of 50 items lies past
    // entry 150.
    const DrawResult filtered = DrawItems(pool, 50, 1);
    EXPECT_EQ(QSet<int>(filtered.items.begin(), filtered.items.end()).size(), 50);
    EXPECT_GT(*std::max_element(filtered.items.begin(), filtered.items.end()), 150);

    // The same seed draws the same lesson.
    core::seedRandom(42);
    const QList<int> first = DrawItems(pool, 20, 0).items;
    core::seedRandom(42);
    EXPECT_EQ(DrawItems(pool, 20, 0).items, first);

    // Asking for 500 gives only 300 items, all distinct.
    const DrawResult big = DrawItems(pool, 500, 1);
    EXPECT_EQ(big.items.size(), 300);
    EXPECT_EQ(QSet<int>(big.items.begin(), big.items.end()).size(), 300);

    // Fewer units than asked for: all of them, in pool order.
    EXPECT_EQ(DrawItems({7, 3, 5}, 10, 0).items, (QList<int>{7, 3, 5}));
}

TEST_F(MaterialLogic, APickThatFindsNothingIn2000TriesIsReportedAndSkipped)
{
    // There are 40 units, so pool entry 5 is a real item with code 1005.
    for (int i = 0; i < 40; ++i)
        addUnit({"w", "s", 1});
    // A pool with only one usable entry among 30: the second pick can never succeed.
    QList<int> pool(30, 0);
    pool[4] = 5;
    core::seedRandom(3);
    // Of the 10 picks, one lands on item 5. Each of the other nine gives up after 2000 tries and
    // reports it, which gives nine messages and a lesson of one item.
    const int drawn = DrawLesson(store, pool, 10, 1);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(lessonlists::SessionCount, 1);
    EXPECT_EQ(lessonlists::SessionItems[1], 1005);
    EXPECT_EQ(lessonlists::LessonItems[1], 5);
    EXPECT_EQ(messages.sink.infos.count(QStringLiteral("problem z losowaniem - jest >2000")), 9);
    EXPECT_TRUE(lessonlists::NewMaterialMode);
    EXPECT_EQ(results::CurrentExerciseType, 1);
    EXPECT_TRUE(results::CurrentExerciseKey.isEmpty());
}

TEST_F(MaterialLogic, EmptyDrawLeavesAnEmptyLessonList)
{
    // The draw must reset this count left over from the earlier lesson.
    lessonlists::SessionCount = 7;  // an earlier lesson
    settings::OptProposeSentences = false;
    EXPECT_EQ(DrawLesson(store, {}, 10, 2), 0);
    EXPECT_EQ(lessonlists::SessionCount, 0);
    EXPECT_TRUE(settings::OptProposeSentences);  // mode 2 switches it on even so
    EXPECT_TRUE(messages.sink.infos.isEmpty());
}

TEST_F(MaterialLogic, StoredSettingsAreClampedToTheControls)
{
    // The units position is clamped into 0..40. A section row outside the list resets to 0 instead
    // of clamping to the last row. Each filter field that is out of range falls back to 0 on its
    // own, while 4, 6 and 3 are all kept.
    EXPECT_EQ(ClampedUnitsPosition(-3), 0);
    EXPECT_EQ(ClampedUnitsPosition(41), 40);
    EXPECT_EQ(ClampedUnitsPosition(12), 12);
    EXPECT_EQ(ClampedSectionRow(3, 3), 0);   // one past the last row
    EXPECT_EQ(ClampedSectionRow(-1, 3), 0);
    EXPECT_EQ(ClampedSectionRow(2, 3), 2);
    const Filter f = ClampedFilter(7, 5, -1);
    EXPECT_EQ(f.level, 0);
    EXPECT_EQ(f.partOfSpeech, 0);
    EXPECT_EQ(f.kind, 0);
    EXPECT_EQ(ClampedFilter(4, 6, 3).partOfSpeech, 6);
}
