#include "FixtureLesson.h"
#include "core/Random.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/engine/LessonSimulation.h"
#include "learning/engine/RepetitionUpdate.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace lesson;
using fixture::Today;

namespace {

// The scripted learner of the fixture lesson: a wrong answer, a known word, the trash, a
// synonym, a forgotten word, an accepted gap answer, a failed question and a failed
// self-assessment; everything else right at once.
LearnerMove script(int kind, int item, int attempt)
{
    using namespace fixture;
    const bool first = attempt == 1;
    if (item == Haus && kind == 6 && first) return LearnerMove::Wrong;
    if (item == Katze && kind == 2) return LearnerMove::Known;
    if (item == Hund && kind == 4) return LearnerMove::Trash;
    if (item == Gehen && kind == 6) return LearnerMove::Synonym;
    if (item == Dienst && kind == 2) return LearnerMove::Forget;
    if (item == HabeHunger && kind == 12) return LearnerMove::WrongThenAccept;
    if (item == WieHeisst && kind == 17 && first) return LearnerMove::Wrong;
    if (item == Schoen && kind == 16 && first) return LearnerMove::Wrong;
    return LearnerMove::Right;
}

struct Expected
{
    int item;
    int code, repetitionNo, interval, prevInterval;
    double factor, firstDate, lastDate;
    QList<int> twos, ones;  // kinds with state 2 and with state 1; every other state 0
    bool trash;
};

} // namespace

TEST(LessonSimulation, FixtureLessonLeavesTheExpectedRecordsAndResults)
{
    core::seedRandom(2026);
    MemoryLessonStore store;
    fixture::fill(store);
    const LessonOptions options = fixture::germanOptions();
    LessonSimulation sim(store, options);
    QMap<int, QString> results;  // kind -> "score completed"
    sim.callbacks.recordResult = [&results](int score, const QString &key, int type, int level, int completed) {
        EXPECT_EQ(key, QStringLiteral("lekcja"));
        EXPECT_EQ(level, 0);
        results[type] = QStringLiteral("%1 %2").arg(score).arg(completed);
    };
    const SimulationReport report = sim.Run(fixture::allUnits(), script, Today, true, QStringLiteral("lekcja"));

    // Every kind of the plan ran once and left no work behind.
    QList<int> kinds;
    for (const SimulatedExercise &e : report.exercises)
        kinds.append(e.kind);
    EXPECT_EQ(kinds, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 10, 11, 12, 13, 14, 15, 18}));
    for (int s = 1; s <= SlotCount; ++s)
        for (int k = 1; k <= KindCount; ++k)
            EXPECT_EQ(ExerciseTable[s][k].Remaining, 0);
    // The finished plan stays open, every row grey, until it is closed: then the update,
    // the summary (something was answered) and the saving of the repetition file.
    EXPECT_FALSE(report.emptyPlan);
    EXPECT_EQ(BuildPlanRows().selected, -1);
    EXPECT_TRUE(report.closing.updated);
    EXPECT_TRUE(report.closing.showSummary);
    EXPECT_TRUE(report.closing.saveRepetitions);

    // Verdicts of the special moves.
    int accepted = 0, acceptedLater = 0;
    for (const SimulatedAnswer &a : report.answers) {
        if (a.move == LearnerMove::Synonym) {
            EXPECT_EQ(a.verdict, exercise::Verdict::Accepted);
        }
        accepted += a.verdict == exercise::Verdict::Accepted;
        acceptedLater += a.verdict == exercise::Verdict::AcceptedLater;
    }
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(acceptedLater, 1);

    const QList<int> wordKinds = {1, 2, 3, 4, 5, 7, 8, 9, 16};
    const Expected expected[] = {
        // Wrong once in the deciding kind: one day.
        {fixture::Haus, 101, 1, 1, 0, 1.5, Today, Today, wordKinds, {6}, false},
        // "Umiem": started with 100 days, then the known interval after the update.
        {fixture::Katze, 102, 2, 100, 100, 1.8, Today, Today, {1, 2, 3, 4, 5, 6, 7, 8, 9, 16}, {}, false},
        // Trash in kind 4: today's date, so only the states change; the flag stays.
        {fixture::Hund, 103, 1, 1, 0, 1.5, Today, Today, {1, 2, 3, 4, 5, 6, 7, 8, 9, 16}, {}, true},
        // A synonym counts as right at the first attempt.
        {fixture::Gehen, 104, 1, 2, 0, 1.5, Today, Today, {1, 2, 3, 4, 5, 6, 9, 16}, {}, false},
        {fixture::Schoen, 105, 1, 2, 0, 1.5, Today, Today, {1, 2, 3, 4, 5, 6, 9}, {16}, false},
        // Forgotten before any answer: no record.
        {fixture::Dienst, 0, 0, 0, 0, 0.0, 0.0, 0.0, {}, {}, false},
        {fixture::Schnell, 107, 1, 2, 0, 1.5, Today, Today, {1, 2, 3, 4, 5, 6, 9, 16}, {}, false},
        // A wrong gap answer accepted with "Zaakceptuj" completes kind 12 at one attempt.
        {fixture::HabeHunger, 60001, 1, 2, 0, 1.5, Today, Today, {10, 11, 12, 13, 14, 15, 18}, {}, false},
        {fixture::NachHause, 60002, 1, 2, 0, 1.5, Today, Today, {10, 11, 12, 13, 14, 15, 18}, {}, false},
        // No gap: kind 18 decides in place of 12.
        {fixture::GutenMorgen, 60003, 1, 2, 0, 1.5, Today, Today, {13, 14, 15, 18}, {}, false},
        {fixture::WieHeisst, 60004, 1, 1, 0, 1.5, Today, Today, {}, {17}, false},
        {fixture::WoWohnst, 60005, 1, 2, 0, 1.5, Today, Today, {17}, {}, false},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(store.item(e.item).text.toStdString());
        const RepetitionState r = store.record(e.item);
        EXPECT_EQ(r.code, e.code);
        EXPECT_EQ(r.repetitionNo, e.repetitionNo);
        EXPECT_EQ(r.interval, e.interval);
        EXPECT_EQ(r.prevInterval, e.prevInterval);
        EXPECT_DOUBLE_EQ(r.factor, e.factor);
        EXPECT_EQ(r.firstDate, e.firstDate);
        EXPECT_EQ(r.lastDate, e.lastDate);
        for (int k = 1; k <= 18; ++k) {
            const int want = e.twos.contains(k) ? 2 : e.ones.contains(k) ? 1 : 0;
            EXPECT_EQ(r.kindState[k], want) << "kind " << k;
        }
        EXPECT_EQ(r.known(), false);
        EXPECT_EQ(r.inTrash(), e.trash);
    }
    EXPECT_EQ(store.record(fixture::Haus).wrongAnswers, 1);
    EXPECT_EQ(store.record(fixture::HabeHunger).wrongAnswers, 1);

    // Results: the score counts the answers; "completed" compares the slots with attempts,
    // which include those the tools booked in every kind, with the slots the exercise
    // started with. Kind 2 had the known word (booked by the tool) and the forgotten one
    // (never answered); in kinds 4 and 6 the known and the trashed words count as answered
    // although the exercise did not start with them.
    EXPECT_EQ(results.value(1), QStringLiteral("100 1"));
    EXPECT_EQ(results.value(2), QStringLiteral("71 0"));   // 5 of 7
    EXPECT_EQ(results.value(4), QStringLiteral("80 0"));   // 4 of 5, the trashed one
    EXPECT_EQ(results.value(6), QStringLiteral("80 0"));   // 4 of 4 + 1 wrong
    EXPECT_EQ(results.value(17), QStringLiteral("67 1"));  // 2 of 2 + 1 wrong
}

TEST(LessonSimulation, RepetitionRunOfTheSameUnitsTheNextWeek)
{
    core::seedRandom(5);
    MemoryLessonStore store;
    fixture::fill(store);
    LessonOptions options = fixture::germanOptions();
    LessonSimulation first(store, options);
    first.Run(fixture::allUnits(), script, Today);

    options.newMaterialMode = false;  // repetitions: the deciding kinds plus those failed
    LessonSimulation again(store, options);
    const SimulationReport r = again.Run({fixture::Haus, fixture::Schoen, fixture::WieHeisst},
                                         [](int, int, int) { return LearnerMove::Right; }, Today + 7);
    QList<int> kinds;
    for (const SimulatedExercise &e : r.exercises)
        kinds.append(e.kind);
    EXPECT_EQ(kinds, (QList<int>{6, 17, 16}));  // plan order: deciding kinds, 17, then 16
    const RepetitionState haus = store.record(fixture::Haus);
    EXPECT_EQ(haus.repetitionNo, 2);
    EXPECT_EQ(haus.interval, 1);  // 1 x 1.5 x 1.3 = 1.95, cut to 1
    EXPECT_DOUBLE_EQ(haus.factor, 1.8);
    EXPECT_EQ(haus.lastDate, Today + 7);
    EXPECT_EQ(haus.kindState[6], 2);
    EXPECT_EQ(haus.kindState[1], 0);  // not asked this time
    EXPECT_EQ(store.record(fixture::Schoen).kindState[16], 2);
}
