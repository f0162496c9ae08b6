/*
 * Tests for how a lesson plan is built, shown and closed. Wypeln_Tab_Cw fills the shared
 * ExerciseTable, KindOrder, SlotCount and LessonKindIndex from a store, the options and a list of
 * units, and returns the summary text. BuildPlanRows, BuildPlanState and KindToRun only read those
 * globals, and CloseLessonPlan writes the repetition records back to the store. Each test
 * therefore needs SetUp to fill the store, then a call to Wypeln_Tab_Cw, before it checks
 * anything.
 */
#include "FixtureLesson.h"
#include "learning/engine/LessonPlan.h"

#include <gtest/gtest.h>

using namespace lesson;

namespace {

class LessonPlanTest : public ::testing::Test
{
protected:
    void SetUp() override { fixture::fill(store); }
    // Slots and kinds are indexed from 1, so index 0 of both dimensions is never read here.
    int remaining(int slot, int kind) const { return ExerciseTable[slot][kind].Remaining; }
    // Kinds that slot s asks for.
    QList<int> kindsOf(int s) const
    {
        QList<int> kinds;
        // Kinds are scanned in ascending order, so every expected list below is sorted whatever
        // order the plan uses.
        for (int k = 1; k <= KindCount; ++k)
            if (remaining(s, k) > 0)
                kinds.append(k);
        return kinds;
    }
    MemoryLessonStore store;
};

} // namespace

TEST_F(LessonPlanTest, NewMaterialAsksTheEnabledKindsThatSuitEachUnit)
{
    LessonOptions o = fixture::germanOptions();
    // Haus is the only unit checked against this: its article kind must ask for two correct
    // answers instead of one.
    o.requiredCorrect = 2;
    const QString stat = Wypeln_Tab_Cw(store, o, fixture::allUnits());
    EXPECT_EQ(SlotCount, 12);
    // The total is the sum of the per-type counts: 7 words + 2 question-answer + 3 sentences = 12
    // slots.
    EXPECT_EQ(stat, QStringLiteral("Wybrano 12 w tym:\n\rsłówka: 7\n\rtryb QA: 2\n\rzdania: 3"));

    using L = QList<int>;
    EXPECT_EQ(kindsOf(fixture::Haus), (L{1, 2, 3, 4, 5, 6, 7, 8, 9, 16}));
    EXPECT_EQ(remaining(fixture::Haus, 7), 2);
    EXPECT_EQ(kindsOf(fixture::Gehen), (L{1, 2, 3, 4, 5, 6, 9, 16}));          // no plural
    EXPECT_EQ(kindsOf(fixture::Dienst), (L{2, 4, 6, 8, 16}));                  // no recording, no article
    EXPECT_EQ(kindsOf(fixture::HabeHunger), (L{10, 11, 12, 13, 14, 15, 18}));  // no 5 or 6 for sentences
    EXPECT_EQ(kindsOf(fixture::GutenMorgen), (L{13, 14, 15, 18}));             // no gap, no hint
    EXPECT_EQ(kindsOf(fixture::WieHeisst), (L{17}));
    // In new-material mode the order is the identity, so position k runs kind k.
    for (int k = 1; k <= KindCount; ++k)
        EXPECT_EQ(KindOrder[k], k);
    EXPECT_EQ(LessonKindIndex, 0);
}

TEST_F(LessonPlanTest, ArticleKindNeedsAGermanNounWithArticleAndBlank)
{
    struct Case { const char *text; int language; int pos; bool asked; };
    const Case cases[] = {
        {"Das Haus", 2, 1, true},   // capital article, lower-cased for the test
        {"die Katze", 2, 1, true},
        {"Dienst", 2, 1, false},    // "die" + "nst" is no article
        {"dieKatze", 2, 1, false},
        {"das Haus", 1, 1, false},  // not a German base
        {"das Haus", 2, 4, false},  // not a noun
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ItemView v = fixture::word(900, c.text, "x", c.pos, "9");
        LessonOptions o = fixture::germanOptions();
        o.foreignLanguage = c.language;
        // Kind 7 is the article kind. Every case changes only one of the text, the base language
        // or the part of speech.
        EXPECT_EQ(KindPossibleForItem(7, v, o), c.asked);
    }
}

TEST_F(LessonPlanTest, UnitWithNoEnabledKindLeftFallsBackToSelfAssessment)
{
    LessonOptions o = fixture::germanOptions();
    // This clears kinds 1 to 20 in all three rows of kindsEnabled, so only the one kind switched
    // back on below can be picked.
    for (int k = 1; k <= 20; ++k)
        o.kindsEnabled[1][k] = o.kindsEnabled[2][k] = o.kindsEnabled[3][k] = false;
    o.kindsEnabled[1][1] = true;  // only recognition by ear, which Dienst cannot have
    // Slots follow the order of this list. Each unit that cannot take an enabled kind gets its
    // type's self-assessment kind: 16 for Dienst, 18 for GutenMorgen and 17 for WoWohnst. Haus has
    // a recording, so it gets kind 1.
    Wypeln_Tab_Cw(store, o, {fixture::Dienst, fixture::Haus, fixture::GutenMorgen, fixture::WoWohnst});
    EXPECT_EQ(kindsOf(1), QList<int>{16});
    EXPECT_EQ(kindsOf(2), QList<int>{1});
    EXPECT_EQ(kindsOf(3), QList<int>{18});
    EXPECT_EQ(kindsOf(4), QList<int>{17});
}

TEST_F(LessonPlanTest, RepetitionsAskTheDecidingKindAndTheKindsNotAcceptedLastTime)
{
    LessonOptions o = fixture::germanOptions();
    o.newMaterialMode = false;
    o.decidingKindWords = 6;
    o.decidingKindSentences = 12;
    RepetitionState r = store.record(fixture::Haus);
    // Kind 2 is state 1 and kind 4 is state 2. The flag goes on kind 3 below.
    r.kindState[2] = 1;  // practised, not accepted
    r.kindState[4] = 2;  // accepted
    store.setRecord(fixture::Haus, r);
    store.setRepetitionFlag(fixture::Haus, 3, true);
    Wypeln_Tab_Cw(store, o, {fixture::Haus, fixture::HabeHunger, fixture::WieHeisst});
    // With the default filter, Haus gets the deciding word kind 6 plus kind 2, which was not
    // accepted. The flagged kind 3 and the accepted kind 4 stay out.
    EXPECT_EQ(kindsOf(1), (QList<int>{2, 6}));
    EXPECT_EQ(kindsOf(2), QList<int>{12});
    EXPECT_EQ(kindsOf(3), QList<int>{17});

    // Filter 3 lets in the flagged kind 3, and filter 1 brings back the accepted kind 4.
    o.kindFilter[3] = 3;  // marked units only
    o.kindFilter[4] = 1;  // all
    Wypeln_Tab_Cw(store, o, {fixture::Haus});
    EXPECT_EQ(kindsOf(1), (QList<int>{2, 3, 4, 6}));

    // Worked case for the filters. Kind 2 is excluded despite its state 1. Kind 5 has state 0 and
    // no flag, so it stays out. Kind 9 gets in through its flag, and kind 6 is still the deciding
    // kind, giving {6, 9}.
    o.kindFilter.fill(0);
    o.kindFilter[2] = 2;  // none, even when not accepted last time
    o.kindFilter[5] = 4;  // marked or not accepted: state 0 and no flag
    o.kindFilter[9] = 4;
    store.setRepetitionFlag(fixture::Haus, 9, true);
    Wypeln_Tab_Cw(store, o, {fixture::Haus});
    EXPECT_EQ(kindsOf(1), (QList<int>{6, 9}));
}

TEST_F(LessonPlanTest, KnownAndTrashPositionsNeverGetWork)
{
    LessonOptions o = fixture::germanOptions();
    o.kindsEnabled[2][19] = o.kindsEnabled[2][20] = true;
    // Kinds 19 and 20 are enabled, and a plan is filled in new-material mode and then with every
    // filter at "all".
    Wypeln_Tab_Cw(store, o, fixture::allUnits());
    o.newMaterialMode = false;
    o.kindFilter.fill(1);
    Wypeln_Tab_Cw(store, o, fixture::allUnits());
    for (int s = 1; s <= SlotCount; ++s) {
        EXPECT_EQ(remaining(s, 19), 0);
        EXPECT_EQ(remaining(s, 20), 0);
    }
}

TEST_F(LessonPlanTest, RepetitionOrderPutsTheDecidingKindsFirst)
{
    LessonOptions o = fixture::germanOptions();
    o.newMaterialMode = false;
    o.decidingKindWords = 16;
    o.decidingKindSentences = 12;
    o.kindFilter.fill(0);
    o.kindFilter[5] = 2;  // never kind 5
    Wypeln_Tab_Cw(store, o, {fixture::Haus});
    const std::array<int, 21> expected = {0, 16, 12, 17, 18, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 0, 13, 14, 15, 0, 0};
    // positions: 16, 12, 17, 18, then kinds 1..20 without 5; 12, 16, 17, 18 leave a hole;
    // the order is cut after position 20
    EXPECT_EQ(KindOrder, expected);
    // The deciding kind 16 must take only position 1 and must not appear again at its own place in
    // the 1..20 run.
    int sixteen = 0;
    for (int p = 1; p <= 20; ++p)
        sixteen += KindOrder[p] == 16;
    EXPECT_EQ(sixteen, 1);
}

TEST_F(LessonPlanTest, PlanRowsFollowTheListOrderAndKeepFinishedKinds)
{
    const LessonOptions o = fixture::germanOptions();
    Wypeln_Tab_Cw(store, o, fixture::allUnits());
    // Rows follow KindOrder grouped by unit type: the word kinds, then 17, then the sentence
    // kinds. Each row counts the slots still asking for its kind.
    PlanRows rows = BuildPlanRows();
    QList<int> kinds;
    for (const PlanRow &r : rows.rows)
        kinds.append(r.kind);
    EXPECT_EQ(kinds, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 10, 11, 12, 13, 14, 15, 18}));
    EXPECT_EQ(rows.rows[0].remaining, 6);  // the words with a recording
    EXPECT_EQ(rows.selected, 0);
    // PlanRowKind maps a row index to its kind. Index 9 is the tenth row, kind 16.
    EXPECT_EQ(PlanRowKind[9], 16);
    EXPECT_EQ(PlanRowCaption(QStringLiteral("Samoocena"), 7), QStringLiteral(" - Samoocena (7)"));

    // Kind 1 finished: its row stays, greyed, and the selection moves on.
    for (int s = 1; s <= SlotCount; ++s) {
        if (ExerciseTable[s][1].Remaining > 0) {
            // Setting Remaining to 0 marks the cell as answered. The row still appears, but with a
            // count of 0.
            ExerciseTable[s][1] = TExerciseSlot{0, 1, 1};
        }
    }
    rows = BuildPlanRows();
    EXPECT_EQ(rows.rows[0].kind, 1);
    EXPECT_EQ(rows.rows[0].remaining, 0);
    // The selection moves to the first row that still has work.
    EXPECT_EQ(rows.selected, 1);

    Wypeln_Tab_Cw(store, o, {});
    // An empty unit list clears the table, so no row is built.
    EXPECT_TRUE(BuildPlanRows().empty());
}

TEST_F(LessonPlanTest, PlanWindowStateRunAndClosing)
{
    LessonOptions o = fixture::germanOptions();
    Wypeln_Tab_Cw(store, o, {fixture::Haus, fixture::WieHeisst});
    // The flag passed to BuildPlanState decides only whether the presentation is visible.
    PlanState st = BuildPlanState(true);
    EXPECT_EQ(st.caption, QStringLiteral("Rodzaje ćwiczeń"));
    EXPECT_TRUE(st.presentationVisible);
    EXPECT_TRUE(st.okVisible);
    EXPECT_FALSE(st.closeNow);
    // The row chosen at index 0 runs kind 1.
    EXPECT_EQ(KindToRun(st.rows, st.rows.selected), 1);
    EXPECT_FALSE(BuildPlanState(false).presentationVisible);

    // Nothing answered: closing with "Nie wyznaczaj powtórek" in new material skips the
    // update; without the tick it runs, and the summary waits for an answered cell.
    PlanClosing c = CloseLessonPlan(store, o, fixture::Today, true, true);
    EXPECT_FALSE(c.updated);
    EXPECT_FALSE(c.saveRepetitions);
    c = CloseLessonPlan(store, o, fixture::Today, false, true);
    EXPECT_TRUE(c.updated);
    EXPECT_TRUE(c.saveRepetitions);
    EXPECT_FALSE(c.showSummary);
    // Slot 1 (Haus), kind 6, is marked answered, so the summary now has an answered cell to show.
    ExerciseTable[1][6] = TExerciseSlot{0, 1, 1};
    o.newMaterialMode = false;  // the tick counts only for new material
    c = CloseLessonPlan(store, o, fixture::Today, true, true);
    EXPECT_TRUE(c.updated);
    EXPECT_TRUE(c.showSummary);
    // A correct answer in the deciding kind gives Haus an interval of 2 days.
    EXPECT_EQ(store.record(fixture::Haus).interval, 2);

    Wypeln_Tab_Cw(store, o, {});
    st = BuildPlanState(true);
    // Once the plan is empty, the window asks to close at once and hides OK. KindToRun then
    // returns 0.
    EXPECT_TRUE(st.closeNow);
    EXPECT_EQ(st.caption, QStringLiteral("Koniec!"));
    EXPECT_FALSE(st.okVisible);
    EXPECT_EQ(KindToRun(st.rows, 0), 0);
}

TEST_F(LessonPlanTest, SentencesNeverGetDictationOrTranslationTypingEvenWhenEnabled)
{
    LessonOptions o = fixture::germanOptions();
    for (int k = 1; k <= 18; ++k)
        o.kindsEnabled[2][k] = true;
    Wypeln_Tab_Cw(store, o, {fixture::HabeHunger, fixture::NachHause, fixture::GutenMorgen});
    for (int s = 1; s <= SlotCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(remaining(s, 5), 0);
        EXPECT_EQ(remaining(s, 6), 0);
        EXPECT_EQ(remaining(s, 16), 0);  // words only
        EXPECT_EQ(remaining(s, 17), 0);  // question-answer only
    }
    // The sentences with a recording still get the other recording kinds.
    EXPECT_EQ(remaining(1, 1), 1);
    EXPECT_EQ(remaining(1, 9), 1);
}

TEST_F(LessonPlanTest, StatTextListsOnlyTheTypesPresent)
{
    struct Case { const char *name; QList<int> items; const char *text; };
    const Case cases[] = {
        {"words only", {fixture::Haus, fixture::Katze}, "Wybrano 2 w tym:\n\rsłówka: 2\n\r"},
        {"sentences only", {fixture::GutenMorgen}, "Wybrano 1 w tym:\n\rzdania: 1"},
        {"question-answer and sentences", {fixture::WieHeisst, fixture::HabeHunger},
         "Wybrano 2 w tym:\n\rtryb QA: 1\n\rzdania: 1"},
        {"a unit missing from the base counts in the total only", {fixture::Haus, 0, 999},
         "Wybrano 3 w tym:\n\rsłówka: 1\n\r"},
        {"empty lesson", {}, "Wybrano 0 w tym:\n\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A type line ends with "\n\r" when another type follows it or when it is the words line.
        // So the words-only case ends with the separator and the sentences-only case does not.
        EXPECT_EQ(Wypeln_Tab_Cw(store, fixture::germanOptions(), c.items), QString::fromUtf8(c.text));
    }
    // The units missing from the base get no work.
    Wypeln_Tab_Cw(store, fixture::germanOptions(), {fixture::Haus, 0, 999});
    // Slots 2 and 3 hold units 0 and 999, which are missing from the base.
    EXPECT_TRUE(kindsOf(2).isEmpty());
    EXPECT_TRUE(kindsOf(3).isEmpty());
}

TEST_F(LessonPlanTest, RepetitionUnitWithNothingToAskFallsBackToSelfAssessment)
{
    // Deciding kinds that the units cannot have (recognition by ear needs a recording,
    // choice of a gap needs a hint): the slot still gets its self-assessment kind.
    LessonOptions o = fixture::germanOptions();
    o.newMaterialMode = false;
    // Kind 1 needs a recording, which Dienst lacks. Kind 10 needs a hint, which GutenMorgen lacks.
    // So the self-assessment fallback also applies in repetitions.
    o.decidingKindWords = 1;
    o.decidingKindSentences = 10;
    o.kindsEnabled[1][1] = o.kindsEnabled[2][10] = true;
    Wypeln_Tab_Cw(store, o, {fixture::Dienst, fixture::GutenMorgen, fixture::WoWohnst});
    EXPECT_EQ(kindsOf(1), QList<int>{16});
    EXPECT_EQ(kindsOf(2), QList<int>{18});
    EXPECT_EQ(kindsOf(3), QList<int>{17});
}

TEST_F(LessonPlanTest, FinishedPlanStaysOpenGreyAndItsClosingUpdates)
{
    LessonOptions o = fixture::germanOptions();
    Wypeln_Tab_Cw(store, o, {fixture::Haus, fixture::WieHeisst});
    for (int s = 1; s <= SlotCount; ++s)
        for (int k = 1; k <= KindCount; ++k)
            if (ExerciseTable[s][k].Remaining > 0)
                ExerciseTable[s][k] = TExerciseSlot{0, 1, 1};
    const PlanState st = BuildPlanState(true);
    EXPECT_FALSE(st.closeNow);
    EXPECT_EQ(st.caption, QStringLiteral("Rodzaje ćwiczeń"));
    // There are 11 rows because finished rows stay in the list.
    EXPECT_EQ(st.rows.rows.size(), 11);  // kinds 1-9 and 16 of the word, 17 of the question
    for (const PlanRow &r : st.rows.rows)
        EXPECT_EQ(r.remaining, 0);
    // With no row left to run, the selection is -1 and KindToRun returns 0.
    EXPECT_EQ(st.rows.selected, -1);
    EXPECT_FALSE(st.okVisible);
    EXPECT_EQ(KindToRun(st.rows, 0), 0);
    // Closing a finished plan updates the records. Both Haus and WieHeisst reach their first
    // repetition, and WieHeisst gets an interval of 2.
    const PlanClosing c = CloseLessonPlan(store, o, fixture::Today, false, true);
    EXPECT_TRUE(c.updated);
    EXPECT_TRUE(c.showSummary);
    EXPECT_TRUE(c.saveRepetitions);
    EXPECT_EQ(store.record(fixture::Haus).repetitionNo, 1);
    EXPECT_EQ(store.record(fixture::WieHeisst).interval, 2);
}
