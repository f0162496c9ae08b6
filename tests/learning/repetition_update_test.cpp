/*
 * Checks how a finished lesson becomes repetition records. The fixture fills the shared slot
 * tables (SlotCount, SlotItems, ExerciseTable) with each exercise kind's attempts.
 * UpdateRepetitions then reads them with LessonOptions and writes a RepetitionState for the slot's
 * item into a MemoryLessonStore, which rec reads back. The cases trace the interval and factor
 * arithmetic, which kind decides, the known and trash bytes in kindState, and how a crowded day in
 * DueDayCounts shifts an interval; the same store also feeds CountDueByDay and the after-lesson
 * summary texts.
 */
#include "FixtureLesson.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/engine/RepetitionUpdate.h"

#include <gtest/gtest.h>

using namespace lesson;
using repetition::DueDayCounts;
using repetition::UpdateRepetitions;

namespace {

// Dates are TDateTime day numbers, so Today - 10 is ten days earlier and Today + 0.6 is part of a
// day later.
constexpr double Today = fixture::Today;

class RepetitionUpdateTest : public ::testing::Test
{
protected:
    // Only slot 1 is in use at first and holds the word; tests point SlotItems[1] at another item
    // or raise SlotCount when they need more.
    void SetUp() override
    {
        word = store.addItem(fixture::word(101, "das Haus", "dom", 1, "101"));
        sentence = store.addItem(fixture::sentence(60001, "Ich <habe> Hunger.", "Jestem głodny.", "", "108"));
        qa = store.addItem(fixture::sentence(60004, "Wie heißt du?", "Ich heiße Anna.", "", "111", 3));
        options = LessonOptions::defaults();
        SlotCount = 1;
        SlotItems[1] = word;
        // ExerciseTable is shared state, so clearing all kinds of slot 1 keeps an earlier test's
        // attempts from deciding this one.
        ExerciseTable[1].fill(TExerciseSlot{});
    }
    // Books `attempts` answers in kind k of slot 1, the last one finishing the kind.
    void practise(int k, int attempts, bool done = true)
    {
        // As the tests show, one attempt means right at once (kindState 2) and more than one means
        // a failure (kindState 1).
        ExerciseTable[1][k].Attempts = attempts;
        ExerciseTable[1][k].Done = done ? 1 : 0;
    }
    RepetitionState rec(int item) const { return store.record(item); }

    MemoryLessonStore store;
    LessonOptions options;
    int word = 0, sentence = 0, qa = 0;
};

} // namespace

TEST_F(RepetitionUpdateTest, NewWordRightAtFirstAttempt)
{
    practise(6, 1);
    UpdateRepetitions(store, options, Today);
    const RepetitionState r = rec(word);
    EXPECT_EQ(r.code, 101);
    EXPECT_EQ(r.firstDate, Today);
    EXPECT_EQ(r.lastDate, Today);
    EXPECT_EQ(r.repetitionNo, 1);
    // A new word answered right gets 2 days and the starting factor 1.5; kindState marks only the
    // kind practised.
    EXPECT_EQ(r.interval, 2);
    EXPECT_DOUBLE_EQ(r.factor, 1.5);
    EXPECT_EQ(r.kindState[6], 2);
    EXPECT_EQ(r.kindState[5], 0);
}

TEST_F(RepetitionUpdateTest, IntervalGrowsTruncatedAndFactorIsClamped)
{
    // New interval = interval × factor × the default repetitionFactor 1.3, truncated. A pass
    // multiplies the factor by 1.2 up to 3.0 (1.5 → 1.8, 2.9 → 3.48 → 3.0); a failure sets 2 days
    // and divides by 1.1 with a floor of 1.0.
    struct Case { int interval; double factor; bool passed; int repNo; int newInterval; double newFactor; };
    const Case cases[] = {
        {2, 1.5, true, 1, 3, 1.8},            // 2 x 1.5 x 1.3 = 3.9 -> 3
        {2, 2.9, true, 1, 7, 3.0},            // 7.54 -> 7; 3.48 clamped to 3.0
        {40, 1.05, false, 4, 2, 1.0},         // failure: 2 days, 1.05 / 1.1 held at 1.0
        {3, 2.0, false, 1, 2, 2.0 / 1.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.interval << " x " << c.factor);
        RepetitionState r;
        r.code = 101;
        r.firstDate = r.lastDate = Today - 10;
        r.repetitionNo = c.repNo;
        r.interval = c.interval;
        r.factor = c.factor;
        store.setRecord(word, r);
        // Each case starts from empty attempts so the previous case's kind 6 is not counted twice.
        ExerciseTable[1].fill(TExerciseSlot{});
        practise(6, c.passed ? 1 : 2);
        UpdateRepetitions(store, options, Today);
        const RepetitionState u = rec(word);
        EXPECT_EQ(u.repetitionNo, c.repNo + 1);
        EXPECT_EQ(u.prevInterval, c.interval);
        EXPECT_EQ(u.interval, c.newInterval);
        EXPECT_DOUBLE_EQ(u.factor, c.newFactor);
        // firstDate survives every update; only lastDate moves to Today.
        EXPECT_EQ(u.firstDate, Today - 10);
        EXPECT_EQ(u.kindState[6], c.passed ? 2 : 1);
    }
}

TEST_F(RepetitionUpdateTest, FailedNewWordGetsOneDayAndRightAfterWrongIsFailed)
{
    // With two right answers required, right-wrong-right takes three attempts; the wrong in
    // between makes the kind failed, and a failed new word gets 1 day, not the 2 of an older
    // record.
    options.requiredCorrect = 2;
    practise(6, 3);  // right, wrong, right: done after three attempts
    UpdateRepetitions(store, options, Today);
    EXPECT_EQ(rec(word).interval, 1);
    EXPECT_EQ(rec(word).kindState[6], 1);
}

TEST_F(RepetitionUpdateTest, DecidingKindFallsBackInItsOrder)
{
    // No kind 6: kind 16 comes before 3 and 4 for words.
    practise(3, 2);
    // Kind 3's two attempts alone would be a failure; kind 16's single right attempt decides
    // instead and gives the passing 2 days.
    practise(16, 1);
    UpdateRepetitions(store, options, Today);
    EXPECT_EQ(rec(word).interval, 2);  // decided by kind 16, passed

    SlotItems[1] = qa;
    ExerciseTable[1].fill(TExerciseSlot{});
    practise(16, 1);  // not a kind of question-answer items
    UpdateRepetitions(store, options, Today);
    // No kind decides for the question-answer item, so no record is written and its code stays 0.
    EXPECT_EQ(rec(qa).code, 0);  // nothing decides: no record
}

TEST_F(RepetitionUpdateTest, SecondLessonOfTheDayChangesOnlyTheStates)
{
    practise(6, 1);
    UpdateRepetitions(store, options, Today);
    const RepetitionState first = rec(word);
    ExerciseTable[1].fill(TExerciseSlot{});
    practise(6, 2);
    practise(2, 1);
    // Same lastDate as the first update: repetitionNo, interval and factor stay; only kind states
    // change, 1 for kind 6 failed now and 2 for kind 2.
    UpdateRepetitions(store, options, Today);
    const RepetitionState second = rec(word);
    EXPECT_EQ(second.repetitionNo, first.repetitionNo);
    EXPECT_EQ(second.interval, first.interval);
    EXPECT_EQ(second.factor, first.factor);
    EXPECT_EQ(second.kindState[6], 1);  // practised again
    EXPECT_EQ(second.kindState[2], 2);  // new today, right at once
}

TEST_F(RepetitionUpdateTest, KnownFlagWinsButTheDayCountUsesTheComputedInterval)
{
    RepetitionState r;
    r.code = 101;
    r.repetitionNo = 1;
    r.interval = 100;
    r.factor = 1.5;
    r.lastDate = r.firstDate = Today - 1;
    r.kindState[19] = 1;
    store.setRecord(word, r);
    options.knowIntervalDays = 120;
    practise(6, 1);
    UpdateRepetitions(store, options, Today);
    const RepetitionState u = rec(word);
    // The set known byte (kindState[19]) replaces the interval with knowIntervalDays and is then
    // cleared, yet the day count below uses the computed 195.
    EXPECT_EQ(u.interval, 120);
    EXPECT_EQ(u.kindState[19], 0);
    EXPECT_EQ(DueDayCounts[195], 1);  // 100 x 1.5 x 1.3
    EXPECT_EQ(DueDayCounts[120], 0);
}

TEST_F(RepetitionUpdateTest, ItemTrashedTodayKeepsItsTrashFlag)
{
    RepetitionState r;
    r.code = 101;
    r.repetitionNo = 1;
    r.interval = 1;
    r.factor = 1.5;
    r.firstDate = r.lastDate = Today;
    r.kindState[20] = 1;
    store.setRecord(word, r);
    practise(6, 1);
    UpdateRepetitions(store, options, Today);
    // Trashed on the day of its last repetition: the trash byte stays and repetitionNo is not
    // advanced.
    EXPECT_EQ(rec(word).kindState[20], 1);
    EXPECT_EQ(rec(word).repetitionNo, 1);
}

TEST_F(RepetitionUpdateTest, CompletedLessonClearsKnownAndTrashBytes)
{
    RepetitionState r;
    r.code = 101;
    r.repetitionNo = 3;
    r.interval = 5;
    r.factor = 1.5;
    r.firstDate = r.lastDate = Today - 5;
    r.kindState[20] = 1;
    store.setRecord(word, r);
    practise(6, 1);
    UpdateRepetitions(store, options, Today);
    // lastDate five days back, so this lesson counts as a repetition and clears the trash byte.
    EXPECT_EQ(rec(word).kindState[20], 0);
}

TEST_F(RepetitionUpdateTest, CrowdedDayMovesTheIntervalAndLaterItemsSeeTheFullerDay)
{
    // 21 items due in 8 days and 9 in 9 days: an interval of 8 moves to 9.
    QList<int> fillers;
    for (int n = 0; n < 30; ++n) {
        const int i = store.addItem(fixture::word(200 + n, "x", "y", 4, ""));
        RepetitionState f;
        f.code = 200 + n;
        f.repetitionNo = 2;
        f.lastDate = Today;
        // 21 fillers land on day 8 and 9 on day 9, so day 8 is the fuller one.
        f.interval = n < 21 ? 8 : 9;
        store.setRecord(i, f);
    }
    RepetitionState r;
    r.code = 101;
    r.repetitionNo = 2;
    r.interval = 4;
    r.factor = 2.0;  // 4 x 2.0 x 1.0 = 8
    r.firstDate = r.lastDate = Today - 4;
    store.setRecord(word, r);
    // A factor of 1.0 makes the computed interval exactly 4 × 2.0 = 8, the crowded day, which
    // moves it to 9; DueDayCounts[9] then shows 10 including this word.
    options.repetitionFactor = 1.0;
    practise(6, 1);
    UpdateRepetitions(store, options, Today);
    EXPECT_EQ(rec(word).interval, 9);
    EXPECT_EQ(DueDayCounts[8], 21);
    EXPECT_EQ(DueDayCounts[9], 10);
}

TEST_F(RepetitionUpdateTest, CountDueByDayRoundsAndSkipsTrashAndFreeRecords)
{
    auto add = [this](int code, double last, int interval, bool trash) {
        const int i = store.addItem(fixture::word(code, "x", "y", 4, ""));
        RepetitionState f;
        f.code = code;
        f.lastDate = last;
        f.interval = interval;
        f.kindState[20] = trash ? 1 : 0;
        store.setRecord(i, f);
    };
    // Overdue records count on index 0 and a due date 2.6 days away lands on index 3. Trashed
    // records and records with code 0 are not counted; the counted days end at index 1499.
    add(300, Today - 30, 10, false);      // overdue: today
    add(301, Today + 0.6, 2, false);      // 2.6 days: 3
    add(302, Today, 5, true);             // in the trash
    add(0, Today, 5, false);              // free record
    add(303, Today, 1499, false);
    add(304, Today, 1500, false);         // beyond the counted days
    repetition::CountDueByDay(store, Today);
    EXPECT_EQ(DueDayCounts[0], 1);
    EXPECT_EQ(DueDayCounts[3], 1);
    EXPECT_EQ(DueDayCounts[5], 0);
    EXPECT_EQ(DueDayCounts[1499], 1);
    EXPECT_EQ(DueDayCounts[1500], 0);
}

TEST_F(RepetitionUpdateTest, IntervalIsCappedAtTheLastRepresentableDay)
{
    RepetitionState r;
    r.code = 101;
    r.repetitionNo = 30;
    // 2000000000 × 3.0 × 4.0 is far beyond any int day count; the result is cut to the days left
    // before LastRepetitionDate.
    r.interval = 2000000000;
    r.factor = 3.0;
    r.firstDate = r.lastDate = Today - 1;
    store.setRecord(word, r);
    options.repetitionFactor = 4.0;
    practise(6, 1);
    UpdateRepetitions(store, options, Today);
    const RepetitionState u = rec(word);
    EXPECT_EQ(u.interval, int(repetition::LastRepetitionDate - Today));
    EXPECT_LE(u.lastDate + u.interval, repetition::LastRepetitionDate);
}

TEST_F(RepetitionUpdateTest, SummaryRowsAndClipboardListOnlyPractisedUnits)
{
    SlotCount = 2;
    SlotItems[2] = sentence;
    ExerciseTable[2].fill(TExerciseSlot{});
    practise(6, 1);
    repetition::SetTrashFlag(store, word, true);
    // Slot 2's sentence has no attempts, so only the word is listed; its trash byte adds "(kosz)".
    // The clipboard text joins the two sides with " = " and ends with two CRLFs.
    const QList<repetition::SummaryRow> rows = repetition::SummaryRows(store);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].item, word);
    EXPECT_EQ(rows[0].text, QStringLiteral("das Haus - dom (kosz) "));
    repetition::SetTrashFlag(store, word, false);
    EXPECT_EQ(repetition::SummaryRows(store)[0].text, QStringLiteral("das Haus - dom "));
    EXPECT_EQ(repetition::SummaryClipboardText(store), QStringLiteral("das Haus = dom\r\n\r\n"));
    RepetitionState r;
    r.repetitionNo = 3;
    r.interval = 7;
    EXPECT_EQ(repetition::SummaryDetailText(r), QStringLiteral("Powtórka nr: 3, interwał: 7"));
}
