/*
 * Runs one exercise kind over the lesson's exercise table, without a window. Start counts the
 * slots with work, shuffles them and calls NextItem, which walks the slots round-robin to the next
 * one whose cell still needs right answers, or ends the exercise when none does. Every answer path
 * sets m_answerGiven and books the answer through RecordAnswer into the cell and the unit's
 * record; Confirm then moves on, while self-assessment moves on at once. The tools close every
 * cell the unit's tools reach, rewrite its repetition record and move on. The slot tables and the
 * kind index are globals shared with the lesson code, and the window reads everything else through
 * the getters.
 */
#include "ExerciseSession.h"

#include "DistractorPools.h"
#include "ExerciseScore.h"
#include "core/Random.h"
#include "core/TextRoutines.h"
#include "core/TypedTextChecks.h"
#include "platform/Rounding.h"

#include <algorithm>

using lesson::ExerciseTable;
using lesson::SlotCount;
using lesson::SlotItems;

namespace exercise {

namespace {
// More than 30 moves to a unit bring a pause between units, unless pauses come only at the end;
// then Close shows one once the count is above 10.
constexpr int PopupEveryAnswers = 30;
constexpr int PopupAtEndAnswers = 10;
} // namespace

// The pause counter is held by reference, so its count lives with the caller and outlasts this
// session.
ExerciseSession::ExerciseSession(lesson::LessonStore &store, const lesson::LessonOptions &options,
                                 PopupRotation &popups, int &answersSincePopup, SessionCallbacks callbacks)
    : m_store(store), m_options(options), m_popups(popups), m_answersSincePopup(answersSincePopup),
      m_cb(std::move(callbacks))
{
}

// Valid only once NextItem has set m_slot to a slot of the table.
lesson::TExerciseSlot &ExerciseSession::cell()
{
    return ExerciseTable[m_slot][m_kind];
}

void ExerciseSession::ShuffleSlots(int count)
{
    // Tables of four slots or fewer keep their order.
    if (count <= 4)
        return;
    // About 60% of the slots are swapped, at least 5: for 10 slots 6 swaps; for 6 slots 3.6 rounds
    // to 4 and is clamped up to 5.
    const int n = std::clamp(platform::roundHalfEven(count * 0.6), 5, count);
    int previous = 1;
    for (int i = 1; i <= n; ++i) {
        int j;
        do {
            // The partner is drawn again until it differs both from i and from the slot swapped
            // last.
            j = core::randomInt(count) + 1;
        } while (j == i || j == previous);
        // The unit and its row of cells move together, so a slot's unit always matches its cells.
        std::swap(SlotItems[i], SlotItems[j]);
        std::swap(ExerciseTable[i], ExerciseTable[j]);
        previous = j;
    }
}

void ExerciseSession::Start(int kind)
{
    // m_total counts the slots whose cell for this kind needs answers at the start; progress and
    // the score are measured against it.
    m_correct = m_wrong = 0;
    m_finished = false;
    m_kind = kind;
    // NextItem and Close read the kind from this shared index, not from m_kind.
    lesson::LessonKindIndex = kind;
    m_total = 0;
    if (kind >= 1 && kind <= lesson::KindCount)
        for (int s = 1; s <= SlotCount; ++s)
            if (ExerciseTable[s][kind].Remaining > 0)
                ++m_total;
    ShuffleSlots(SlotCount);
    // Slot 0 makes NextItem begin at slot 1, and item 0 keeps leavingItem from being called for
    // the first unit.
    m_slot = 0;
    m_item = 0;
    NextItem();
}

void ExerciseSession::NextItem()
{
    m_acceptVisible = false;
    if (m_item > 0 && m_cb.leavingItem)
        m_cb.leavingItem(m_item);
    // Counted on every move, the first unit and moves after a tool included.
    ++m_answersSincePopup;
    if (m_answersSincePopup > PopupEveryAnswers && !m_options.breaksOnlyAtEnd) {
        m_answersSincePopup = 0;
        const PopupChoice c = ShowBonusPopup(m_popups);
        if (c.popup && m_cb.showPopup)
            m_cb.showPopup(c);
    }
    const int kind = lesson::LessonKindIndex;
    bool found = false;
    if (SlotCount > 0 && kind >= 1 && kind <= lesson::KindCount) {
        // Starts one past the slot last shown, wrapping to 1; from slot 0 it starts at 1.
        m_slot = m_slot >= SlotCount || m_slot < 1 ? 1 : m_slot + 1;
        // SlotCount + 2 tries test every slot at least once before giving up: with 3 slots and
        // slot 3 last shown, slots 1, 2, 3, 1, 2 are tried.
        for (int step = 0; step <= SlotCount + 1; ++step) {
            if (ExerciseTable[m_slot][kind].Remaining >= 1) {
                found = true;
                break;
            }
            m_slot = m_slot >= SlotCount ? 1 : m_slot + 1;
        }
    }
    if (found) {
        m_kind = kind;
        m_item = SlotItems[m_slot];
        ShowItem();
    } else {
        // Slot 1 keeps cell() on a real row after the end.
        m_slot = 1;
        EndExercise();
    }
}

QStringList ExerciseSession::BuildDistractorPool() const
{
    return LessonDistractorPools().pool(m_store, m_kind, m_itemView);
}

void ExerciseSession::BuildChoice()
{
    m_choice = ChoiceAnswers{};
    switch (m_display.mode) {
    case AnswerMode::Choice: {
        // Kind 2 builds its choice from meanings; every other choice kind builds it from unit
        // texts.
        const bool meanings = m_kind == 2;
        const BaseTextFn text = [this, meanings](int i) {
            return meanings ? m_store.itemMeaning(i) : m_store.itemText(i);
        };
        m_choice = PlaceChoiceAnswers(BuildDistractorPool(), m_expected, m_store.itemCount(), text);
        break;
    }
    case AnswerMode::Article:
        m_choice = ArticleChoice(m_itemView.text);
        break;
    case AnswerMode::SentenceChoice: {
        const SentenceChoice sc = BuildSentenceChoice(m_itemView.text, m_itemView.sentHint);
        m_choice = sc.choice;
        break;
    }
    // Gap mode fills m_gaps and leaves m_choice empty; typed and self-assessed units get neither.
    case AnswerMode::Gaps:
        m_gaps = BuildGapSentence(m_itemView.text);
        break;
    default:
        break;
    }
}

void ExerciseSession::ShowItem()
{
    // Per-unit state is cleared here; m_hintF5Shown and m_lastVerdict are not, so the F5 hint
    // comes once per session and the last verdict survives the move.
    m_answerGiven = false;
    m_revealed = false;
    m_accepted_ = false;
    m_acceptUsed = false;
    m_typedWrong = false;
    m_lastCorrect = false;
    m_verdict = Verdict::None;
    m_verdictText.clear();
    m_given.clear();
    m_feedback.clear();
    m_gaps = GapSentence{};
    m_itemView = m_store.item(m_item);
    LessonDistractorPools().unitShown(m_store, m_item);

    AcceptedAnswerContext ctx;
    ctx.kind = m_kind;
    ctx.foreignLanguage = m_options.foreignLanguage;
    ctx.partOfSpeech = m_itemView.partOfSpeech;
    ctx.itemText = m_itemView.text;
    ctx.itemPlural = m_itemView.plural;
    m_accepted = BuildAcceptedAnswers(m_itemView.synonyms, ctx);

    m_display = DescribeKind(m_kind, m_itemView);
    // The expected answer must be set before BuildChoice, which places it among the choice
    // answers.
    m_expected = m_display.expected;
    m_variants = m_display.mode == AnswerMode::Typed
                     ? BuildAnswerVariants(m_expected, m_options.answerVariants)
                     : QStringList();
    BuildChoice();

    const QString recording = m_cb.soundPath ? m_cb.soundPath(m_item) : QString();
    m_answerSound = recording;
    // Under AfterAnswer the question sound stays empty; that empty value is what later lets
    // RevealAnswer and AfterAnswer play the recording after the answer.
    m_questionSound = m_display.sound == SoundPolicy::AfterAnswer ? QString() : recording;
    if (m_display.sound == SoundPolicy::AtOnce && !m_questionSound.isEmpty() && m_cb.playSound)
        m_cb.playSound(m_questionSound, false);
}

void ExerciseSession::CheckChoiceAnswer(int index)
{
    if (m_finished || m_answerGiven || index < 1 || index > 4)
        return;
    // Only the three list modes take a chosen line; an empty line is ignored and does not count as
    // an answer.
    const bool choiceMode = m_display.mode == AnswerMode::Choice || m_display.mode == AnswerMode::Article
                            || m_display.mode == AnswerMode::SentenceChoice;
    if (!choiceMode || m_choice.answers[index].isEmpty())
        return;
    m_answerGiven = true;
    m_given = m_choice.answers[index];
    m_lastCorrect = index == m_choice.correct;
    // A right choice leaves no given answer, so only a wrong pick is kept for the screen.
    if (m_lastCorrect)
        m_given.clear();
    AfterAnswer();
}

// A typed answer and a filled-in sentence are judged alike from here on: a right one shows as
// given, a wrong one may be taken back later (F5 shows it, once hinted).
void ExerciseSession::TakeWrittenVerdict(const QString &given, bool right, bool accepted)
{
    m_given = given;
    m_lastCorrect = right;
    m_accepted_ = accepted;
    if (right) {
        // A right answer replaces the expected text with the form actually written, so a variant
        // or synonym shows as given.
        m_expected = m_given;
    } else {
        m_typedWrong = true;
        if (!m_hintF5Shown) {
            if (m_cb.info)
                m_cb.info(QStringLiteral("Klawisz F5 wyświetli Twoją odpowiedź."));
            m_hintF5Shown = true;
        }
        // The Accept button appears only after a wrong written answer.
        m_acceptVisible = true;
    }
    AfterAnswer();
}

Qt::CaseSensitivity ExerciseSession::letterCase() const
{
    return m_options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

void ExerciseSession::CheckTypedAnswer(const QString &typed)
{
    if (m_finished || m_answerGiven || m_display.mode != AnswerMode::Typed)
        return;
    // Judging starts from a wrong verdict so no earlier result carries over.
    m_lastCorrect = false;
    m_answerGiven = true;
    const TypedVerdict v = JudgeTypedAnswer(typed, m_expected, m_variants, m_accepted, m_kind, letterCase());
    TakeWrittenVerdict(v.given, v.right, v.accepted);
}

void ExerciseSession::CheckGapAnswers(const std::array<QString, 4> &fields)
{
    if (m_finished || m_answerGiven || m_display.mode != AnswerMode::Gaps)
        return;
    m_answerGiven = true;
    const GapVerdict v =
        JudgeGapAnswers(fields, m_gaps.gapAnswers, m_itemView.synonyms, m_options.answerVariants, letterCase());
    TakeWrittenVerdict(v.given, v.right, v.accepted);
}

void ExerciseSession::RevealAnswer()
{
    if (m_finished || m_answerGiven || m_display.mode != AnswerMode::SelfAssessed)
        return;
    // Revealing does not count as an answer; the learner must still assess, and the recording
    // plays here only when it was not already played with the question.
    m_revealed = true;
    BuildFeedback();
    if (m_questionSound.isEmpty() && !m_answerSound.isEmpty() && m_cb.playSound)
        m_cb.playSound(m_answerSound, false);
}

void ExerciseSession::SelfAssessAnswer(bool known)
{
    if (m_finished || m_answerGiven || m_display.mode != AnswerMode::SelfAssessed)
        return;
    // Self-assessment books the answer and moves on at once, without feedback, the wrong-answer
    // sound or a Confirm step.
    m_answerGiven = true;
    m_lastCorrect = known;
    RecordAnswer();
    NextItem();
}

void ExerciseSession::AcceptQAAnswer()
{
    // Only a wrong typed answer can be taken back, and only once.
    if (!m_answerGiven || m_lastCorrect || !m_typedWrong || m_acceptUsed || m_finished)
        return;
    m_acceptUsed = true;
    m_acceptVisible = false;
    m_lastCorrect = true;
    // The wrong answer is taken back, never below zero, and the cell is booked as a right one;
    // Attempts is not touched, as it already counted this answer.
    m_wrong = std::max(0, m_wrong - 1);
    lesson::TExerciseSlot &c = cell();
    c.Remaining -= 1;
    if (c.Remaining < 1) {
        c.Done = 1;
        c.Remaining = 0;
    }
    ++m_correct;
    m_verdict = m_lastVerdict = Verdict::AcceptedLater;
    m_verdictText = QStringLiteral("Odpowiedź zaakceptowano! ");
}

void ExerciseSession::RecordAnswer()
{
    lesson::TExerciseSlot &c = cell();
    // Every booked answer, right or wrong, adds an attempt, which Close counts as a unit done.
    c.Attempts += 1;
    if (!m_lastCorrect) {
        ++m_wrong;
        m_verdict = m_lastVerdict = Verdict::Wrong;
        m_verdictText = QStringLiteral("Poprawnie:");
        lesson::RepetitionState r = m_store.record(m_item);
        // The unit's wrong-answer count stops at 255.
        if (r.wrongAnswers < 255)
            ++r.wrongAnswers;
        m_store.setRecord(m_item, r);
    } else {
        // A right answer lowers Remaining; at 0 the cell is Done. With Remaining 2, two right
        // answers bring it to 1, then to 0 and Done.
        c.Remaining -= 1;
        if (c.Remaining < 1) {
            c.Done = 1;
            c.Remaining = 0;
        }
        ++m_correct;
        m_verdict = m_lastVerdict = m_accepted_ ? Verdict::Accepted : Verdict::Right;
        m_verdictText = m_accepted_ ? QStringLiteral("Odpowiedź zaakceptowana!") : QStringLiteral("Bardzo dobrze!");
    }
}

void ExerciseSession::AfterAnswer()
{
    RecordAnswer();
    BuildFeedback();
    // The wrong-answer sound waits until it ends, so it does not overlap the recording played
    // next.
    if (!m_lastCorrect && m_cb.playSound)
        m_cb.playSound(QStringLiteral("zla.wav"), true);
    // The recording plays after the answer only when it was not already played with the question
    // and the answer was not taken as accepted.
    if (m_questionSound.isEmpty() && !m_accepted_ && !m_answerSound.isEmpty() && m_cb.playSound)
        m_cb.playSound(m_answerSound, false);
}

void ExerciseSession::BuildFeedback()
{
    m_feedback = FeedbackFor(m_accepted_);
}

QString ExerciseSession::FeedbackFor(bool accepted) const
{
    QString f;
    // An accepted answer leads the feedback: for kind 12 the text typed, for other kinds the
    // unit's text.
    if (accepted)
        f = m_kind == 12 ? QStringLiteral("Wpisano: ") + m_given + QStringLiteral("<br>")
                         : m_itemView.text + QStringLiteral("<br>");
    switch (m_kind) {
    case 1: case 5:
        f += m_itemView.comment;
        break;
    case 7: case 8: case 9:
        // Kinds 7 to 9 put the meaning before the comment.
        f += m_itemView.meaning + QStringLiteral("<BR>") + m_itemView.comment;
        break;
    default:
        f += m_itemView.comment;
        break;
    }
    return f;
}

void ExerciseSession::Confirm()
{
    // Ignored before an answer, so B_OK cannot skip a unit.
    if (m_answerGiven && !m_finished)
        NextItem();
}

void ExerciseSession::EndEarly()
{
    if (!m_finished)
        EndExercise();
}

void ExerciseSession::EndExercise()
{
    m_finished = true;
    if (m_cb.playResource)
        m_cb.playResource(QStringLiteral("wynik"));
}

ToolState ExerciseSession::tools() const
{
    ToolState t;
    // With no unit on screen every tool stays off.
    if (m_item < 1)
        return t;
    t.forgetEnabled = m_store.record(m_item).repetitionNo > 0;
    const int type = m_store.item(m_item).type;
    // Only types 1 and 3 switch into each other; the kinds tool is for type 1 alone.
    t.switchEnabled = type == 1 || type == 3;
    t.switchCaption = type == 3 ? QStringLiteral("Zmień na ...") : QStringLiteral("Zmień na QA");
    t.kindsEnabled = type == 1;
    return t;
}

int ExerciseSession::progress() const
{
    return ProgressPercent(m_correct, m_total, m_options.requiredCorrect, m_wrong);
}

QList<int> ExerciseSession::ToolKinds() const
{
    // The kinds enabled for the unit's type, and every kind that still has work for the slot:
    // a fallback kind or a kind asked by the repetition filters need not be enabled, and a
    // unit put away by a tool must not come back in them (nor in the kind being run).
    // Positions 19 and 20 hold the record's known and trash flags and are never touched.
    QList<int> kinds;
    const int type = m_store.item(m_item).type;
    // Types outside 1..3 use the enabled kinds of row 1.
    const int row = type >= 1 && type <= 3 ? type : 1;
    for (int k = 1; k <= 18; ++k)
        if (m_options.kindsEnabled[row][k] || ExerciseTable[m_slot][k].Remaining > 0 || k == m_kind)
            kinds.append(k);
    return kinds;
}

// Every exercise the item's tools reach is closed as done (and, unless the item is only
// forgotten, as tried).
void ExerciseSession::CloseItemCells(bool attempted)
{
    for (int k : ToolKinds()) {
        lesson::TExerciseSlot &c = ExerciseTable[m_slot][k];
        if (attempted)
            c.Attempts = 1;
        c.Done = 1;
        c.Remaining = 0;
    }
}

// An item sent to the trash or declared known before its second repetition gets a record
// that starts today with the given interval.
void ExerciseSession::StartRecordIfNew(lesson::RepetitionState &r, double today, int interval) const
{
    // A unit with two or more repetitions keeps its record; only the flag, and for the trash
    // lastDate, change.
    if (r.repetitionNo < 2) {
        r.code = m_store.item(m_item).code;
        r.firstDate = today;
        r.factor = 1.5;
        r.repetitionNo = 1;
        r.interval = interval;
    }
}

void ExerciseSession::PutInTrash(double today)
{
    if (m_finished || m_item < 1)
        return;
    // Cells are closed before NextItem so the unit cannot be picked again in this exercise.
    CloseItemCells(true);
    lesson::RepetitionState r = m_store.record(m_item);
    r.lastDate = today;
    r.kindState[20] = 1;
    StartRecordIfNew(r, today, 1);
    m_store.setRecord(m_item, r);
    m_lastVerdict = Verdict::None;
    NextItem();
}

void ExerciseSession::ForgetItem()
{
    if (m_finished || m_item < 1)
        return;
    // A forgotten unit's cells are closed without an attempt, so Close does not count it unless it
    // was answered before.
    CloseItemCells(false);
    lesson::RepetitionState r = m_store.record(m_item);
    r.code = 0;
    r.lastDate = 0.0;
    r.repetitionNo = 0;
    r.interval = 0;
    r.wrongAnswers = 0;
    m_store.setRecord(m_item, r);
    m_lastVerdict = Verdict::None;
    NextItem();
}

void ExerciseSession::DeclareKnown(double today)
{
    if (m_finished || m_item < 1)
        return;
    CloseItemCells(true);
    lesson::RepetitionState r = m_store.record(m_item);
    // Known units start with an interval of 100 against 1 for the trash.
    StartRecordIfNew(r, today, 100);
    r.kindState[19] = 1;
    m_store.setRecord(m_item, r);
    m_lastVerdict = Verdict::None;
    NextItem();
}

bool ExerciseSession::SetComment(const QString &edited)
{
    if (m_item < 1)
        return false;
    const QString current = m_store.item(m_item).comment;
    // The comment came back as it was handed out: it stays as the unit holds it.
    if (text::SwapSeparatorChars(edited, 1) == current)
        return false;
    // The edit is normalised before the second check, so an edit that comes back to the stored
    // text is still no change.
    const QString stored = text::SwapSeparatorChars(text::SearchKey(text::OneLineText(edited)), 1);
    if (stored == current)
        return false;
    m_store.setItemComment(m_item, stored);
    m_store.markItemChanged(m_item);
    // The view is updated too, so the feedback rebuilt next shows the new comment at once.
    m_itemView.comment = stored;
    BuildFeedback();
    return true;
}

bool ExerciseSession::SwitchItemMode()
{
    if (m_item < 1)
        return false;
    const int type = m_store.item(m_item).type;
    if (type != 1 && type != 3)
        return false;
    // Only the stored type changes; the unit on screen keeps its display until it is shown again.
    m_store.setItemType(m_item, type == 1 ? 3 : 1);
    m_store.markItemChanged(m_item);
    return true;
}

CloseResult ExerciseSession::Close(const QString &exerciseKey, int exerciseType)
{
    if (m_answersSincePopup > PopupAtEndAnswers && m_options.breaksOnlyAtEnd) {
        m_answersSincePopup = 0;
        const PopupChoice c = ShowBonusPopup(m_popups);
        if (c.popup && m_cb.showPopup)
            m_cb.showPopup(c);
    }
    CloseResult r;
    const int kind = lesson::LessonKindIndex;
    if (kind >= 1 && kind <= lesson::KindCount)
        for (int s = 1; s <= SlotCount; ++s)
            if (ExerciseTable[s][kind].Attempts > 0)
                ++r.itemsDone;
    r.score = ExerciseScore(m_correct, m_total, m_options.requiredCorrect, m_wrong);
    r.completed = CompletedFlag(r.itemsDone, m_total);
    // Whether a result is booked is decided from the units done, the total and whether an exercise
    // key was given.
    if (ShouldRecordResult(r.itemsDone, m_total, !exerciseKey.isEmpty())) {
        r.recorded = true;
        if (m_cb.recordResult)
            m_cb.recordResult(r.score, exerciseKey, exerciseType, 0, r.completed);
    }
    return r;
}

QString ExerciseSession::TrashQuestion()
{
    return QStringLiteral("Czy chcesz przenieść aktualną jednostkę do kosza?");
}

QString ExerciseSession::ForgetQuestion()
{
    return QStringLiteral("Czy chcesz wyzerować (usunąć) historię i parametry powtórek bieżącej jednostki?");
}

QString ExerciseSession::KnownQuestion(int days)
{
    return QStringLiteral("Już umiesz? (Następna powtórka po ") + QString::number(days) + QStringLiteral(" dniach.)");
}

QString ExerciseSession::SwitchQuestion(int itemType)
{
    // Type 1 and type 3 get the question for their switch; any other type gets the refusal text.
    if (itemType == 1)
        return QStringLiteral("Słówko standardowe. Czy zmienić na tryb QA (tylko ćwiczenia samooceny)?");
    if (itemType == 3)
        return QStringLiteral("Tryb QA. Czy zmienić na słówko standardowe (dostępne wszystkie ćwiczenia)?");
    return QStringLiteral("Dla zdań - opcja niedostępna.");
}

} // namespace exercise
