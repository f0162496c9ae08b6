/*
 * Drives ExerciseSession through whole lessons on the fixture store to check answering, scoring,
 * sounds, popups, tools and closing. Each test fills the global slot table with Wypeln_Tab_Cw and
 * builds a session over the store, options, popup rotation and popup answer counter. It then calls
 * Start with a kind and answers through the Check, SelfAssessAnswer, AcceptQAAnswer and Confirm
 * calls. Results are read from the session, from SlotItems and ExerciseTable, and from the store
 * records. The callbacks turn every sound, popup and result into strings, and some tests run
 * repetition::UpdateRepetitions to see what the lesson leaves behind.
 */
#include "FixtureLesson.h"
#include "core/Random.h"
#include "learning/engine/ExerciseScreen.h"
#include "learning/engine/ExerciseSession.h"
#include "learning/engine/LessonPlan.h"
#include "learning/engine/RepetitionUpdate.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace lesson;
using namespace exercise;

namespace {

class ExerciseSessionTest : public ::testing::Test
{
protected:
    // The fixed seed makes the slot shuffle and the choice answers repeat from run to run; the
    // store and the German options are filled, and the session callbacks are replaced by
    // recorders.
    void SetUp() override
    {
        core::seedRandom(11);
        fixture::fill(store);
        options = fixture::germanOptions();
        // Paths are built from the item number, so rec1.ogg means item 1 and rec8.ogg item 8; this
        // is how the tests tell whose recording played.
        callbacks.soundPath = [](int item) { return QStringLiteral("rec%1.ogg").arg(item); };
        // A trailing '!' marks a sound the session asked to wait for, as in zla.wav! after a wrong
        // answer.
        callbacks.playSound = [this](const QString &path, bool wait) { played << path + (wait ? "!" : ""); };
        callbacks.showPopup = [this](const PopupChoice &c) { popupsShown << c.popup; };
        // The five result values are joined with spaces in call order, e.g. "100 Lekcja 16 0 1"
        // for score 100, key Lekcja, type 16, level 0, completed 1.
        callbacks.recordResult = [this](int score, const QString &key, int type, int level, int completed) {
            results << QStringLiteral("%1 %2 %3 %4 %5").arg(score).arg(key).arg(type).arg(level).arg(completed);
        };
    }
    // Refills the table for the items and replaces the previous session, so any reference returned
    // earlier is dangling after the next call. The F5 hint is marked shown so no info callback is
    // needed. played is cleared before Start, so only sounds from Start and later calls are
    // recorded.
    ExerciseSession &start(const QList<int> &items, int kind)
    {
        Wypeln_Tab_Cw(store, options, items);
        session = std::make_unique<ExerciseSession>(store, options, popups, answersSincePopup, callbacks);
        session->setHintF5Shown(true);
        played.clear();
        session->Start(kind);
        return *session;
    }
    // Linear search over slots 1 to SlotCount for the item's row; an item not in the table gives a
    // default-constructed slot.
    TExerciseSlot cellOf(int item, int kind) const
    {
        for (int s = 1; s <= SlotCount; ++s)
            if (SlotItems[s] == item)
                return ExerciseTable[s][kind];
        return {};
    }

    MemoryLessonStore store;
    LessonOptions options;
    SessionCallbacks callbacks;
    // The popup rotation and the answer counter belong to the fixture and are changed by the
    // session, so they carry over between sessions created by start.
    PopupRotation popups;
    int answersSincePopup = 0;
    std::unique_ptr<ExerciseSession> session;
    // Filled only by the callbacks; played is reset by each start, results and popupsShown are
    // not.
    QStringList played, results;
    QList<int> popupsShown;
};

} // namespace

// With two right answers required, the sequence right, wrong, right finishes the unit after three
// attempts and books one wrong answer in the record.
TEST_F(ExerciseSessionTest, RightWrongRightWithTwoRequiredIsDoneAfterThreeAttempts)
{
    options.requiredCorrect = 2;
    ExerciseSession &s = start({fixture::Haus}, 6);
    EXPECT_EQ(s.itemTotal(), 1);
    s.CheckTypedAnswer(QStringLiteral("das Haus"));
    EXPECT_EQ(s.verdictText(), QStringLiteral("Bardzo dobrze!"));
    s.Confirm();
    // A single letter off is still wrong: the verdict introduces the correct form and the accept
    // button appears.
    s.CheckTypedAnswer(QStringLiteral("das Hause"));
    EXPECT_EQ(s.verdictText(), QStringLiteral("Poprawnie:"));
    EXPECT_TRUE(s.acceptButtonVisible());
    s.Confirm();
    EXPECT_FALSE(s.finished());
    s.CheckTypedAnswer(QStringLiteral("das Haus"));
    s.Confirm();
    EXPECT_TRUE(s.finished());
    const TExerciseSlot c = cellOf(fixture::Haus, 6);
    EXPECT_EQ(c.Attempts, 3);
    EXPECT_EQ(c.Done, 1);
    EXPECT_EQ(c.Remaining, 0);
    EXPECT_EQ(store.record(fixture::Haus).wrongAnswers, 1);
    // 2 right answers over 1 unit × 2 required + 1 wrong = 3 gives 66.67, and progress cuts it to
    // 66.
    EXPECT_EQ(s.progress(), 66);  // 2 / (1 x 2 + 1)
    repetition::UpdateRepetitions(store, options, fixture::Today);
    EXPECT_EQ(store.record(fixture::Haus).interval, 1);  // attempts differ from the requirement
}

TEST_F(ExerciseSessionTest, AcceptingAWrongTypedAnswerCountsOnce)
{
    ExerciseSession &s = start({fixture::Haus, fixture::Katze}, 6);
    const int first = s.currentItem();
    s.CheckTypedAnswer(QStringLiteral("Maus"));
    // Accepting turns the wrong answer into a right one: correctCount becomes 1, wrongCount 0 and
    // the cell's Remaining 0, while the record's wrong answer stays.
    s.AcceptQAAnswer();
    s.AcceptQAAnswer();  // a second press changes nothing
    EXPECT_EQ(s.correctCount(), 1);
    EXPECT_EQ(s.wrongCount(), 0);
    EXPECT_EQ(s.verdictText(), QStringLiteral("Odpowiedź zaakceptowano! "));
    EXPECT_EQ(cellOf(first, 6).Remaining, 0);
    EXPECT_EQ(cellOf(first, 6).Attempts, 1);
    EXPECT_EQ(store.record(first).wrongAnswers, 1);  // booked before the acceptance
    s.Confirm();
    s.AcceptQAAnswer();  // nothing to accept on a fresh unit
    EXPECT_EQ(s.correctCount(), 1);
}

TEST_F(ExerciseSessionTest, AlternativeAcceptanceIsResetForEveryUnit)
{
    ExerciseSession &s = start({fixture::Gehen, fixture::Schoen}, 6);
    // The seeded shuffle decides which unit comes first, so the synonym is picked to match the
    // unit on screen.
    const QString synonym = s.currentItem() == fixture::Gehen ? QStringLiteral("laufen") : QStringLiteral("hübsch");
    s.CheckTypedAnswer(synonym);
    EXPECT_TRUE(s.answerAccepted());
    EXPECT_EQ(s.verdictText(), QStringLiteral("Odpowiedź zaakceptowana!"));
    EXPECT_EQ(s.expectedAnswer(), synonym);  // the learner's own form is shown
    s.Confirm();
    // The acceptance flag belongs to one unit; Confirm moves on and clears it, so a plain right
    // answer on the next unit gets the ordinary verdict.
    EXPECT_FALSE(s.answerAccepted());
    s.CheckTypedAnswer(s.expectedAnswer());
    EXPECT_EQ(s.verdict(), Verdict::Right);
    EXPECT_EQ(s.verdictText(), QStringLiteral("Bardzo dobrze!"));
}

// The base's case flag decides whether "DAS HAUS" is "das Haus"; the feedback keeps what was typed.
TEST_F(ExerciseSessionTest, TypedAnswersFollowTheBasesCaseFlag)
{
    for (const bool caseSensitive : {true, false}) {
        SCOPED_TRACE(caseSensitive);
        options.caseSensitive = caseSensitive;
        // start rebuilds table and session on each pass, so the second setting is not affected by
        // the first pass's wrong count.
        ExerciseSession &s = start({fixture::Haus}, 6);
        s.CheckTypedAnswer(QStringLiteral("DAS HAUS"));
        EXPECT_EQ(s.lastAnswerCorrect(), !caseSensitive);
        EXPECT_EQ(s.wrongCount(), caseSensitive ? 1 : 0);
    }
}

TEST_F(ExerciseSessionTest, EmptyTypedAnswerIsWrong)
{
    ExerciseSession &s = start({fixture::Haus}, 8);
    // Kind 8 expects Häuser; an answer of spaces only is judged and counted wrong rather than
    // ignored.
    s.CheckTypedAnswer(QStringLiteral("   "));
    EXPECT_FALSE(s.lastAnswerCorrect());
    EXPECT_EQ(s.wrongCount(), 1);
}

TEST_F(ExerciseSessionTest, SoundsFollowTheKind)
{
    // Kind 1 plays the recording during Start, kind 4 only after the answer, kind 8 never on its
    // own but offers it through questionSound, and kind 14 when the answer is revealed.
    start({fixture::Haus}, 1);
    EXPECT_EQ(played, QStringList{"rec1.ogg"});  // recognition plays at once

    ExerciseSession &s4 = start({fixture::Haus}, 4);
    EXPECT_TRUE(played.isEmpty());
    EXPECT_TRUE(s4.questionSound().isEmpty());
    // Picks whichever of answers 1 and 2 is not correct, so the answer is wrong whatever the
    // shuffle produced; the waited-for wrong sound comes before the recording.
    s4.CheckChoiceAnswer(s4.choice().correct == 1 ? 2 : 1);
    EXPECT_EQ(played, (QStringList{"zla.wav!", "rec1.ogg"}));

    ExerciseSession &s8 = start({fixture::Haus}, 8);
    EXPECT_TRUE(played.isEmpty());                 // only on request
    EXPECT_EQ(s8.questionSound(), QStringLiteral("rec1.ogg"));
    s8.CheckTypedAnswer(QStringLiteral("Häuser"));
    EXPECT_TRUE(played.isEmpty());

    ExerciseSession &s14 = start({fixture::HabeHunger}, 14);
    EXPECT_TRUE(played.isEmpty());
    s14.RevealAnswer();
    EXPECT_EQ(played, QStringList{"rec8.ogg"});
}

TEST_F(ExerciseSessionTest, ChoiceKindsMarkTheRightAnswer)
{
    ExerciseSession &s = start({fixture::Katze}, 7);
    EXPECT_EQ(s.display().mainText, QStringLiteral("Katze"));
    EXPECT_EQ(s.choice().correct, 2);
    s.CheckChoiceAnswer(4);  // the empty fourth answer cannot be chosen
    EXPECT_FALSE(s.answerGiven());
    s.CheckChoiceAnswer(1);
    // givenAnswer keeps the text of a wrong choice and is empty after a right one.
    EXPECT_EQ(s.givenAnswer(), QStringLiteral("der"));
    EXPECT_FALSE(s.lastAnswerCorrect());
    s.Confirm();
    s.CheckChoiceAnswer(2);
    EXPECT_TRUE(s.lastAnswerCorrect());
    EXPECT_TRUE(s.givenAnswer().isEmpty());
}

TEST_F(ExerciseSessionTest, PopupAfterThirtyAnswersOrOnlyAtTheEnd)
{
    // Only popup 3 is set up, with interval 1, two entries and kind 5; four required answers plus
    // constant wrong self-assessments keep units coming long enough for thirty answers.
    popups.present[3] = popups.enabled[3] = true;
    popups.interval[3] = 1;
    popups.entryCount[3] = 2;
    popups.kind[3] = 5;
    options.requiredCorrect = 4;
    ExerciseSession &s = start(fixture::allUnits(), 16);
    int nextItems = 1;
    // Thirty answers are given; no popup appears after the first 29, popup 3 appears after the
    // 30th, and the shared counter is reset to 0.
    while (nextItems < 31) {
        ASSERT_FALSE(s.finished());
        EXPECT_TRUE(popupsShown.isEmpty());
        s.SelfAssessAnswer(false);  // never done: the units keep coming
        ++nextItems;
    }
    EXPECT_EQ(popupsShown, QList<int>{3});
    EXPECT_EQ(answersSincePopup, 0);

    // With breaksOnlyAtEnd the same lesson, answered right until it finishes, shows no popup while
    // running and shows popup 3 only from Close.
    options.breaksOnlyAtEnd = true;
    popupsShown.clear();
    answersSincePopup = 0;
    ExerciseSession &t = start(fixture::allUnits(), 16);
    while (!t.finished())
        t.SelfAssessAnswer(true);
    EXPECT_TRUE(popupsShown.isEmpty());
    t.Close(QString(), 16);
    EXPECT_EQ(popupsShown, QList<int>{3});
}

TEST(PopupRotation, VisitsEachPopupOnceAndCountsDown)
{
    // Only popups that are both present and enabled are picked; popup 6 is present but switched
    // off and never chosen.
    PopupRotation r;
    for (int k : {2, 5}) {
        r.present[k] = r.enabled[k] = true;
        r.kind[k] = k == 2 ? 1 : 5;
        r.entryCount[k] = 2;
    }
    r.interval[2] = 2;
    r.interval[5] = 1;
    r.present[6] = true;  // present but switched off
    // Each pick sets the chosen popup's countdown to its interval, giving the order 2, 5, 5, 2, 5:
    // popup 2 waits two picks and popup 5 one, and popup 5's entry is 2 at the third pick and
    // wraps back to 1 at the fifth.
    const PopupChoice a = ShowBonusPopup(r);
    EXPECT_EQ(a.popup, 2);
    EXPECT_EQ(a.entry, 1);
    EXPECT_EQ(r.countdown[2], 2);
    const PopupChoice b = ShowBonusPopup(r);
    EXPECT_EQ(b.popup, 5);
    const PopupChoice c = ShowBonusPopup(r);  // 2 counts down to 1 and 5 is due again
    EXPECT_EQ(c.popup, 5);
    EXPECT_EQ(c.entry, 2);
    EXPECT_EQ(ShowBonusPopup(r).popup, 2);
    const PopupChoice e = ShowBonusPopup(r);
    EXPECT_EQ(e.popup, 5);
    EXPECT_EQ(e.entry, 1);                    // entries wrap after the last
    // A rotation with nothing present yields popup 0.
    PopupRotation none;
    EXPECT_EQ(ShowBonusPopup(none).popup, 0);
}

TEST_F(ExerciseSessionTest, ShuffleMovesWholeRowsOverTheTableSlots)
{
    Wypeln_Tab_Cw(store, options, fixture::allUnits());
    // Each row's kind-1 cell is tagged with its item number times ten, so a cell that still
    // matches its slot's item after the shuffle shows that whole rows moved together.
    for (int s = 1; s <= SlotCount; ++s)
        ExerciseTable[s][1].Attempts = SlotItems[s] * 10;
    ExerciseSession::ShuffleSlots(SlotCount);
    QSet<int> seen;
    bool moved = false;
    for (int s = 1; s <= SlotCount; ++s) {
        EXPECT_EQ(ExerciseTable[s][1].Attempts, SlotItems[s] * 10);
        seen.insert(SlotItems[s]);
        moved = moved || SlotItems[s] != s;
    }
    // All twelve fixture units remain after the shuffle, and at least one has left its starting
    // slot.
    EXPECT_EQ(seen.size(), 12);
    EXPECT_TRUE(moved);
    // Four slots or fewer stay in order.
    Wypeln_Tab_Cw(store, options, {1, 2, 3, 4});
    ExerciseSession::ShuffleSlots(SlotCount);
    EXPECT_EQ((QList<int>{SlotItems[1], SlotItems[2], SlotItems[3], SlotItems[4]}), (QList<int>{1, 2, 3, 4}));
}

TEST_F(ExerciseSessionTest, WrongAnswerCounterStopsAt255)
{
    RepetitionState r = store.record(fixture::Haus);
    // Starting at 254, two wrong answers would reach 256; the counter stays at 255.
    r.wrongAnswers = 254;
    store.setRecord(fixture::Haus, r);
    ExerciseSession &s = start({fixture::Haus}, 16);
    s.SelfAssessAnswer(false);
    s.SelfAssessAnswer(false);
    EXPECT_EQ(store.record(fixture::Haus).wrongAnswers, 255);
}

TEST_F(ExerciseSessionTest, ClosingRecordsTheResultOnlyForEnoughAnsweredSlots)
{
    // One answered slot out of five is too few to record; a lesson with a single slot records
    // after one answer, with score 100 and completed 1.
    ExerciseSession &s = start({1, 2, 3, 4, 5}, 16);
    s.SelfAssessAnswer(true);
    CloseResult r = s.Close(QStringLiteral("lekcja"), 16);
    EXPECT_EQ(r.itemsDone, 1);
    EXPECT_FALSE(r.recorded);
    EXPECT_TRUE(results.isEmpty());

    ExerciseSession &one = start({fixture::Haus}, 16);
    one.SelfAssessAnswer(true);
    r = one.Close(QStringLiteral("Lekcja"), 16);
    EXPECT_TRUE(r.recorded);
    EXPECT_EQ(results, QStringList{"100 Lekcja 16 0 1"});

    // One wrong answer, then right answers to the end: 7 right over 7 units + 1 wrong gives 87.5,
    // rounded to the even 88, and with all slots done completed is 1.
    ExerciseSession &eight = start({1, 2, 3, 4, 5, 6, 7}, 16);
    eight.SelfAssessAnswer(false);
    while (!eight.finished())
        eight.SelfAssessAnswer(true);
    r = eight.Close(QStringLiteral("x"), 16);
    EXPECT_EQ(r.score, 88);  // 7 / 8 = 87.5: the even neighbour
    EXPECT_EQ(r.completed, 1);
}

TEST_F(ExerciseSessionTest, EmptyExerciseEndsAtOnce)
{
    // Kind 12 gives das Haus no work, so the session has no units, finishes inside Start and
    // records nothing on Close.
    ExerciseSession &s = start({fixture::Haus}, 12);
    EXPECT_TRUE(s.finished());
    EXPECT_EQ(s.itemTotal(), 0);
    EXPECT_FALSE(s.Close(QStringLiteral("x"), 12).recorded);
}

TEST_F(ExerciseSessionTest, TrashForgetAndKnownChangeRecordAndCells)
{
    // Trash: every enabled kind of the slot is done with one attempt; the record is started
    // with today's date and keeps its trash flag through the update.
    ExerciseSession &t = start({fixture::Hund}, 2);
    // Trash writes record code 103 with today's date, interval 1 and factor 1.5, and marks each
    // listed kind's cell done after one attempt.
    t.PutInTrash(fixture::Today);
    EXPECT_TRUE(t.finished());
    for (int k : {1, 2, 6, 7, 16}) {
        EXPECT_EQ(cellOf(fixture::Hund, k).Attempts, 1);
        EXPECT_EQ(cellOf(fixture::Hund, k).Done, 1);
    }
    RepetitionState r = store.record(fixture::Hund);
    EXPECT_EQ(r.code, 103);
    EXPECT_EQ(r.lastDate, fixture::Today);
    EXPECT_EQ(r.interval, 1);
    EXPECT_DOUBLE_EQ(r.factor, 1.5);
    EXPECT_TRUE(r.inTrash());
    // After the same-day update the trash flag survives, the repetition number is 1 and kind 6 has
    // state 2.
    repetition::UpdateRepetitions(store, options, fixture::Today);
    r = store.record(fixture::Hund);
    EXPECT_TRUE(r.inTrash());
    EXPECT_EQ(r.repetitionNo, 1);
    EXPECT_EQ(r.kindState[6], 2);

    // Known on a new word: started with interval 100; after the lesson the known interval.
    options.knowIntervalDays = 100;
    ExerciseSession &k = start({fixture::Katze}, 2);
    // DeclareKnown sets the known flag and an interval of knowIntervalDays; the update keeps the
    // 100 days and clears the flag.
    k.DeclareKnown(fixture::Today);
    EXPECT_TRUE(store.record(fixture::Katze).known());
    EXPECT_EQ(store.record(fixture::Katze).interval, 100);
    repetition::UpdateRepetitions(store, options, fixture::Today);
    EXPECT_EQ(store.record(fixture::Katze).interval, 100);
    EXPECT_FALSE(store.record(fixture::Katze).known());

    // Forget on a unit not practised in the lesson: no record afterwards.
    RepetitionState old;
    old.code = 104;
    old.repetitionNo = 3;
    old.interval = 9;
    old.lastDate = fixture::Today - 9;
    old.wrongAnswers = 4;
    // Gehen has an old record but is not practised before ForgetItem; its kind 6 cell becomes done
    // with no attempt, and the update leaves code, repetition number and wrong answers at zero.
    store.setRecord(fixture::Gehen, old);
    ExerciseSession &f = start({fixture::Gehen}, 2);
    f.ForgetItem();
    EXPECT_EQ(cellOf(fixture::Gehen, 6).Done, 1);
    EXPECT_EQ(cellOf(fixture::Gehen, 6).Attempts, 0);
    repetition::UpdateRepetitions(store, options, fixture::Today);
    r = store.record(fixture::Gehen);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.repetitionNo, 0);
    EXPECT_EQ(r.wrongAnswers, 0);
}

TEST_F(ExerciseSessionTest, CommentKeepsItsSeparatorsOutOfTheFileFieldsAndModeSwitches)
{
    ExerciseSession &s = start({fixture::Haus}, 16);
    // The text is trimmed, runs of spaces are collapsed, '=' becomes '#', and '<' and '>' are
    // dropped; the item is marked changed, and setting the same text again returns false.
    EXPECT_TRUE(s.SetComment(QStringLiteral("  a=b   #c <b>")));
    EXPECT_EQ(store.item(fixture::Haus).comment, QStringLiteral("a#b #c b"));
    EXPECT_TRUE(store.changed(fixture::Haus));
    EXPECT_FALSE(s.SetComment(QStringLiteral("a#b #c b")));

    // SwitchItemMode toggles the item type between 1 and 3 and returns true; for the sentence
    // under kind 13 it does nothing and returns false.
    EXPECT_TRUE(s.SwitchItemMode());
    EXPECT_EQ(store.item(fixture::Haus).type, 3);
    EXPECT_TRUE(s.SwitchItemMode());
    EXPECT_EQ(store.item(fixture::Haus).type, 1);
    ExerciseSession &z = start({fixture::HabeHunger}, 13);
    EXPECT_FALSE(z.SwitchItemMode());
    EXPECT_EQ(ExerciseSession::SwitchQuestion(2), QStringLiteral("Dla zdań - opcja niedostępna."));
    EXPECT_EQ(ExerciseSession::KnownQuestion(100), QStringLiteral("Już umiesz? (Następna powtórka po 100 dniach.)"));
}

TEST_F(ExerciseSessionTest, ChoiceOfFourComesFromTheWholeBaseWhenTheLetterGivesTooFew)
{
    // For kinds 1, 2 and 4 all four answers are filled and distinct; the correct one is the
    // meaning for kind 2 and the foreign text for kinds 1 and 4.
    for (int kind : {1, 2, 4}) {
        SCOPED_TRACE(kind);
        ExerciseSession &s = start({fixture::Haus}, kind);
        QSet<QString> answers;
        for (int i = 1; i <= 4; ++i) {
            EXPECT_FALSE(s.choice().answers[i].isEmpty());
            answers.insert(s.choice().answers[i]);
        }
        EXPECT_EQ(answers.size(), 4);
        EXPECT_EQ(s.choice().answers[s.choice().correct], kind == 2 ? QStringLiteral("dom") : QStringLiteral("das Haus"));
        for (const QString &a : answers)  // sentences never serve as wrong answers
            EXPECT_FALSE(a.contains(QLatin1Char('?')) || a.contains(QLatin1Char('<')));
    }
}

TEST_F(ExerciseSessionTest, AnswerTextsAfterAnsweringFollowTheKind)
{
    // What the window shows: the one screen description of the session's state.
    auto screen = [this](const ExerciseSession &s) { return DescribeScreen(s, store.item(s.currentItem()), 2); };
    // After a right choice in kind 10, the main text shows the sentence with the gap word in
    // italics and the translation in brackets, without a separate correct answer.
    ExerciseSession &s10 = start({fixture::HabeHunger}, 10);
    s10.CheckChoiceAnswer(s10.choice().correct);
    ScreenView v = screen(s10);
    EXPECT_EQ(v.mainText, QStringLiteral("Ich <i>habe</i> Hunger. (Jestem głodny.)"));
    EXPECT_FALSE(v.correctShown);
    EXPECT_TRUE(v.fullTranslationShown);

    // Revealing in kind 13 shows the translation as the correct text and sets revealed.
    ExerciseSession &s13 = start({fixture::HabeHunger}, 13);
    s13.RevealAnswer();
    v = screen(s13);
    EXPECT_EQ(v.correctText, QStringLiteral("Jestem głodny."));
    EXPECT_TRUE(v.correctShown);
    EXPECT_TRUE(s13.revealed());

    ExerciseSession &s18 = start({fixture::HabeHunger}, 18);
    s18.RevealAnswer();
    v = screen(s18);
    EXPECT_EQ(v.mainText, QStringLiteral("Ich <i>habe</i> Hunger."));
    EXPECT_EQ(v.correctText, QStringLiteral("Jestem głodny."));

    ExerciseSession &s8 = start({fixture::Haus}, 8);
    s8.CheckTypedAnswer(QStringLiteral("die Häuser"));  // the German "die " plural
    EXPECT_TRUE(s8.answerAccepted());
    // The accepted form replaces the expected Häuser as the correct text, and the feedback gives
    // singular and meaning.
    EXPECT_EQ(screen(s8).correctText, QStringLiteral("die Häuser"));
    EXPECT_EQ(s8.feedbackText(), QStringLiteral("das Haus<br>dom<BR>"));
}

TEST_F(ExerciseSessionTest, ToolsFollowTheUnitOnScreen)
{
    ExerciseSession &w = start({fixture::Haus}, 16);
    // For das Haus under kind 16, forget is off while switching and kinds are on; after switching,
    // the caption changes and kinds are turned off.
    ToolState t = w.tools();
    EXPECT_FALSE(t.forgetEnabled);
    EXPECT_EQ(t.switchCaption, QStringLiteral("Zmień na QA"));
    EXPECT_TRUE(t.switchEnabled);
    EXPECT_TRUE(t.kindsEnabled);
    w.SwitchItemMode();
    t = w.tools();
    EXPECT_EQ(t.switchCaption, QStringLiteral("Zmień na ..."));
    EXPECT_FALSE(t.kindsEnabled);

    RepetitionState r;
    r.code = 60001;
    r.repetitionNo = 2;
    store.setRecord(fixture::HabeHunger, r);
    // A sentence whose record has repetition number 2 can be forgotten but not switched, and has
    // no kinds.
    ExerciseSession &z = start({fixture::HabeHunger}, 13);
    t = z.tools();
    EXPECT_TRUE(t.forgetEnabled);
    EXPECT_FALSE(t.switchEnabled);
    EXPECT_FALSE(t.kindsEnabled);

    ExerciseSession &d = start({fixture::Katze}, 5);
    d.CheckTypedAnswer(QStringLiteral("die Katze"));
    // After a typed answer in dictation, the main text is only the meaning.
    EXPECT_EQ(DescribeScreen(d, store.item(d.currentItem()), 2).mainText, QStringLiteral("kot"));
}

TEST_F(ExerciseSessionTest, ToolsPutTheUnitAwayInEveryKindWithWorkEvenIfNotEnabled)
{
    // Repetitions: kind 2 is asked through its filter although words have it switched off;
    // kinds 19 and 20 are switched on by a damaged settings file.
    options.newMaterialMode = false;
    // For type 1 only kinds 6, 19 and 20 are switched on, and kind 2 is reached through kindFilter
    // because repetitions are asked rather than new material.
    for (int k = 1; k <= 20; ++k)
        options.kindsEnabled[1][k] = false;
    options.kindsEnabled[1][6] = true;
    options.kindsEnabled[1][19] = options.kindsEnabled[1][20] = true;
    options.kindFilter[2] = 1;
    enum class Tool { Trash, Forget, Known };
    // Each tool must close every kind that has work for the unit (2 and 6) with Remaining 0 and
    // Done 1; only Forget leaves kind 2 without an attempt, and kinds 19 and 20 get none from any
    // tool.
    for (Tool tool : {Tool::Trash, Tool::Forget, Tool::Known}) {
        SCOPED_TRACE(int(tool));
        store.setRecord(fixture::Haus, RepetitionState{});
        ExerciseSession &s = start({fixture::Haus}, 2);
        ASSERT_EQ(s.currentItem(), fixture::Haus);
        switch (tool) {
        case Tool::Trash: s.PutInTrash(fixture::Today); break;
        case Tool::Forget: s.ForgetItem(); break;
        case Tool::Known: s.DeclareKnown(fixture::Today); break;
        }
        EXPECT_TRUE(s.finished());  // the unit does not come back in the running kind
        for (int k : {2, 6}) {
            EXPECT_EQ(cellOf(fixture::Haus, k).Remaining, 0) << "kind " << k;
            EXPECT_EQ(cellOf(fixture::Haus, k).Done, 1) << "kind " << k;
        }
        EXPECT_EQ(cellOf(fixture::Haus, 2).Attempts, tool == Tool::Forget ? 0 : 1);
        for (int k : {19, 20})
            EXPECT_EQ(cellOf(fixture::Haus, k).Attempts, 0) << "kind " << k;
    }
    // The trashed unit keeps its flags through the update of the same day.
    store.setRecord(fixture::Haus, RepetitionState{});
    ExerciseSession &t = start({fixture::Haus}, 2);
    // After trash and the same-day update, kind 20 keeps state 1 and kind 19 state 0.
    t.PutInTrash(fixture::Today);
    repetition::UpdateRepetitions(store, options, fixture::Today);
    const RepetitionState r = store.record(fixture::Haus);
    EXPECT_EQ(r.kindState[20], 1);
    EXPECT_EQ(r.kindState[19], 0);
}

TEST_F(ExerciseSessionTest, NoKindPlaysTheRecordingBeforeTheAnswerWhereItWaits)
{
    // atOnce marks the kinds whose recording plays during Start; the others must play nothing
    // before an answer.
    struct Case { int kind; int item; bool atOnce; };
    const Case cases[] = {
        {1, fixture::Haus, true}, {2, fixture::Haus, true}, {3, fixture::Haus, true},
        {4, fixture::Haus, false}, {5, fixture::Haus, true}, {6, fixture::Haus, false},
        {7, fixture::Haus, false}, {8, fixture::Haus, false}, {9, fixture::Haus, true},
        {10, fixture::HabeHunger, false}, {11, fixture::HabeHunger, true}, {12, fixture::HabeHunger, false},
        {13, fixture::HabeHunger, true}, {14, fixture::HabeHunger, false}, {15, fixture::HabeHunger, true},
        {16, fixture::Haus, true}, {17, fixture::WieHeisst, true}, {18, fixture::HabeHunger, false},
        {18, fixture::GutenMorgen, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
        ExerciseSession &s = start({c.item}, c.kind);
        ASSERT_FALSE(s.finished());
        EXPECT_EQ(played, c.atOnce ? QStringList{QStringLiteral("rec%1.ogg").arg(c.item)} : QStringList{});
    }
    // Kind 8 keeps its recording for "Słuchaj": not even a right answer plays it.
    ExerciseSession &s8 = start({fixture::Haus}, 8);
    // Hauser is wrong for kind 8, and only the waited-for wrong-answer sound plays.
    s8.CheckTypedAnswer(QStringLiteral("Hauser"));
    EXPECT_EQ(played, QStringList{"zla.wav!"});
    // A wrong choice plays the wrong-answer sound, waited for, before the recording.
    ExerciseSession &s6 = start({fixture::Haus}, 6);
    // A right typed answer in kind 6 plays the recording alone, with no wrong-answer sound.
    s6.CheckTypedAnswer(QStringLiteral("das Haus"));
    EXPECT_EQ(played, QStringList{"rec1.ogg"});
    // An answer accepted through an alternative is not followed by the recording.
    ExerciseSession &g = start({fixture::Gehen}, 6);
    g.CheckTypedAnswer(QStringLiteral("laufen"));
    EXPECT_TRUE(g.answerAccepted());
    EXPECT_TRUE(played.isEmpty());
}

TEST_F(ExerciseSessionTest, ForgottenUnitPractisedInAnotherKindIsStartedAgain)
{
    RepetitionState old;
    old.code = 104;
    old.repetitionNo = 3;
    old.interval = 9;
    old.factor = 2.0;
    old.firstDate = fixture::Today - 30;
    old.lastDate = fixture::Today - 9;
    // Gehen is finished under kind 16 first, then forgotten under kind 2, which sets the code to 0
    // at once. Since the unit was practised in the lesson, the update starts it again with code
    // 104 and factor 1.5.
    store.setRecord(fixture::Gehen, old);
    Wypeln_Tab_Cw(store, options, {fixture::Gehen});
    // Both sessions are built directly on one filled table, so the kind 2 session sees the cells
    // left by kind 16.
    ExerciseSession s16(store, options, popups, answersSincePopup, callbacks);
    s16.Start(16);
    s16.SelfAssessAnswer(true);
    ASSERT_TRUE(s16.finished());
    ExerciseSession s2(store, options, popups, answersSincePopup, callbacks);
    s2.Start(2);
    s2.ForgetItem();
    EXPECT_EQ(store.record(fixture::Gehen).code, 0);
    repetition::UpdateRepetitions(store, options, fixture::Today);
    const RepetitionState r = store.record(fixture::Gehen);
    EXPECT_EQ(r.code, 104);
    EXPECT_EQ(r.repetitionNo, 1);  // a new start: first date today, number 1, two days
    EXPECT_EQ(r.firstDate, fixture::Today);
    EXPECT_EQ(r.interval, 2);
    EXPECT_DOUBLE_EQ(r.factor, 1.5);
}

TEST_F(ExerciseSessionTest, F5HintComesWithTheFirstWrongTypedAnswerOnly)
{
    QStringList infos;
    // The session is built here without setHintF5Shown, so the first wrong typed answer may send
    // the F5 info.
    callbacks.info = [&infos](const QString &text) { infos << text; };
    Wypeln_Tab_Cw(store, options, {fixture::Haus});
    ExerciseSession s(store, options, popups, answersSincePopup, callbacks);
    s.Start(6);
    s.CheckTypedAnswer(QStringLiteral("das Haus"));  // right: no hint
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_FALSE(s.hintF5Shown());
    // After refilling with two units, the same session is restarted; the first wrong answer sends
    // the info once, and the second wrong answer sends nothing more.
    Wypeln_Tab_Cw(store, options, {fixture::Haus, fixture::Katze});
    s.Start(6);
    s.CheckTypedAnswer(QStringLiteral("x"));
    s.Confirm();
    s.CheckTypedAnswer(QStringLiteral("y"));
    EXPECT_EQ(infos, QStringList{"Klawisz F5 wyświetli Twoją odpowiedź."});
    EXPECT_TRUE(s.hintF5Shown());
}

TEST_F(ExerciseSessionTest, OnlyAWrongTypedOrGapAnswerCanBeAccepted)
{
    struct Case { const char *name; int kind; int item; bool typedWrong; };
    const Case cases[] = {
        {"wrong choice", 2, fixture::Haus, false},
        {"wrong article", 7, fixture::Katze, false},
        {"right typed answer", 6, fixture::Haus, false},
        {"wrong typed answer", 6, fixture::Haus, true},
        {"wrong gap answer", 12, fixture::HabeHunger, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExerciseSession &s = start({c.item}, c.kind);
        switch (s.display().mode) {
        case AnswerMode::Typed:
            s.CheckTypedAnswer(c.typedWrong ? QStringLiteral("x") : s.expectedAnswer());
            break;
        case AnswerMode::Gaps:
            // Only the second gap is filled, with a wrong word.
            s.CheckGapAnswers({QString(), QStringLiteral("x"), QString(), QString()});
            break;
        default:
            // Choice kinds get the non-correct one of answers 1 and 2, so the answer is always
            // wrong.
            s.CheckChoiceAnswer(s.choice().correct == 1 ? 2 : 1);
            break;
        }
        const int correct = s.correctCount();
        EXPECT_EQ(s.acceptButtonVisible(), c.typedWrong);
        s.AcceptQAAnswer();
        EXPECT_EQ(s.correctCount(), correct + (c.typedWrong ? 1 : 0));
        // Done is 1 after an accepted wrong answer, or after a right typed answer where correct
        // was already 1.
        EXPECT_EQ(cellOf(c.item, c.kind).Done, c.typedWrong || correct == 1 ? 1 : 0);
    }
}

TEST_F(ExerciseSessionTest, WronglyAnsweredSlotComesBackOnTheNextPass)
{
    ExerciseSession &s = start({fixture::Haus, fixture::Katze, fixture::Hund}, 16);  // no shuffle below 5
    QList<int> shown;
    while (!s.finished()) {
        shown << s.currentItem();
        // Only the first showing of das Haus is answered wrong, so it comes back after the others
        // as the fourth unit; progress is 3 right over 3 units + 1 wrong = 75.
        s.SelfAssessAnswer(!(s.currentItem() == fixture::Haus && shown.size() == 1));
    }
    EXPECT_EQ(shown, (QList<int>{fixture::Haus, fixture::Katze, fixture::Hund, fixture::Haus}));
    EXPECT_EQ(s.itemTotal(), 3);
    EXPECT_EQ(s.progress(), 75);  // 3 / (3 + 1)
}

TEST_F(ExerciseSessionTest, FeedbackTextFollowsTheKind)
{
    // Every unit from Haus to WoWohnst gets the comment uwaga, so each feedback text shows where
    // the comment is placed.
    for (int i = fixture::Haus; i <= fixture::WoWohnst; ++i)
        store.setItemComment(i, QStringLiteral("uwaga"));
    struct Case { const char *name; int kind; int item; const char *typed; const char *feedback; const char *second; };
    const Case cases[] = {
        {"recognition: comment, meaning under the text", 1, fixture::Haus, nullptr, "uwaga", "dom"},
        {"dictation", 5, fixture::Haus, "das Haus", "uwaga", "dom"},
        {"article: meaning first", 7, fixture::Katze, nullptr, "kot<BR>uwaga", ""},
        {"plural: meaning first", 8, fixture::Haus, "Häuser", "dom<BR>uwaga", ""},
        {"alternative: the unit's text first", 6, fixture::Gehen, "laufen", "gehen<br>uwaga", ""},
        {"gap alternative: what was typed", 12, fixture::HabeHunger, "hab", "Wpisano: hab<br>uwaga", ""},
        {"translation: comment only", 6, fixture::Haus, "das Haus", "uwaga", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExerciseSession &s = start({c.item}, c.kind);
        // Rows without typed text answer by choice, kind 12 through its second gap, and the rest
        // by typing; every row must end judged right.
        if (!c.typed)
            s.CheckChoiceAnswer(s.choice().correct);
        else if (c.kind == 12)
            s.CheckGapAnswers({QString(), QString::fromUtf8(c.typed), QString(), QString()});
        else
            s.CheckTypedAnswer(QString::fromUtf8(c.typed));
        EXPECT_TRUE(s.lastAnswerCorrect());
        EXPECT_EQ(s.feedbackText(), QString::fromUtf8(c.feedback));
        // The listening kinds add the meaning as the main text's second line.
        const QString main = DescribeScreen(s, store.item(s.currentItem()), 2).mainText;
        // An empty second value means the main text must contain no <br> line at all.
        if (*c.second)
            EXPECT_TRUE(main == QString::fromUtf8(c.second) || main.endsWith(QStringLiteral("<br>") + QString::fromUtf8(c.second)))
                << main.toStdString();
        else
            EXPECT_FALSE(main.contains(QStringLiteral("<br>"))) << main.toStdString();
    }
    // Revealing a self-assessed kind shows the feedback before the assessment; kind 9 the
    // meaning first.
    ExerciseSession &s9 = start({fixture::Haus}, 9);
    s9.RevealAnswer();
    EXPECT_EQ(s9.feedbackText(), QStringLiteral("dom<BR>uwaga"));
    EXPECT_EQ(DescribeScreen(s9, store.item(s9.currentItem()), 2).mainText, QStringLiteral("das Haus"));
}

TEST_F(ExerciseSessionTest, ShuffleAtTheStartStaysWithinTheTableEvenWithAStaleSessionCount)
{
    // The lesson list of an earlier lesson still says 300 units; the table has 5.
    lessonlists::SessionCount = 300;
    Wypeln_Tab_Cw(store, options, {1, 2, 3, 4, 5});
    // Slots 6 to 12 get items from 907 upward and cells whose Attempts is 7, so any shuffle
    // reaching past slot 5 would show.
    for (int s = 6; s <= 12; ++s) {
        SlotItems[s] = 900 + s;
        ExerciseTable[s].fill(TExerciseSlot{1, 7, 0});
    }
    // Twenty seeds vary the shuffle; each time the first five slots hold items 1 to 5 with fresh
    // kind-16 cells, and slots 6 to 12 are untouched.
    for (int seed = 1; seed <= 20; ++seed) {
        core::seedRandom(seed);
        ExerciseSession s(store, options, popups, answersSincePopup, callbacks);
        s.Start(16);
        QSet<int> first;
        for (int slot = 1; slot <= 5; ++slot) {
            first.insert(SlotItems[slot]);
            EXPECT_EQ(ExerciseTable[slot][16].Remaining, 1);
            EXPECT_EQ(ExerciseTable[slot][16].Attempts, 0);
        }
        EXPECT_EQ(first, (QSet<int>{1, 2, 3, 4, 5}));
        for (int slot = 6; slot <= 12; ++slot) {
            EXPECT_EQ(SlotItems[slot], 900 + slot);
            EXPECT_EQ(ExerciseTable[slot][16].Attempts, 7);
        }
    }
    // SessionCount is global, so it is set back to 0 for the tests that follow.
    lessonlists::SessionCount = 0;
}
