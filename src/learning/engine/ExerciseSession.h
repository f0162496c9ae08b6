#pragma once
// One exercise of the lesson without its window: the order of the slots, the unit shown,
// every answer path, the booking in the exercise table and the unit's record, the pop-up
// pauses, the figures of the notebook, the tools on the current unit and the result at the
// closing. What the screen shows of it at each moment is DescribeScreen's (ExerciseScreen.h);
// the exercise window copies that onto its controls and forwards the learner's input.
#include "AnswerJudge.h"
#include "ChoiceBuilders.h"
#include "ExerciseKinds.h"
#include "ExerciseTable.h"
#include "LessonOptions.h"
#include "LessonStore.h"
#include "PopupRotation.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace exercise {

// What the session asks of the world around it. Every member may be left empty.
struct SessionCallbacks
{
    // Recording of item i (WordSoundPath); empty when it has none.
    std::function<QString(int item)> soundPath;
    // Plays a file; `wait` blocks until it ends (the wrong-answer sound).
    std::function<void(const QString &path, bool wait)> playSound;
    // Plays a sound of the skin pack ("wynik").
    std::function<void(const QString &name)> playResource;
    // Information box.
    std::function<void(const QString &text)> info;
    // Shows a pop-up pause.
    std::function<void(const PopupChoice &choice)> showPopup;
    // Correction mode: the window stores the panel's notes of the unit that is left.
    std::function<void(int item)> leavingItem;
    // Stores a result in the results table (RecordExerciseResult).
    std::function<void(int score, const QString &key, int type, int level, int completed)> recordResult;
};

enum class Verdict { None, Right, Accepted, Wrong, AcceptedLater };

// The tool buttons as the unit on screen allows them.
struct ToolState
{
    bool forgetEnabled = false;   // "Zapomnij": the unit has repetitions
    QString switchCaption;        // "Zmień na QA" (word) or "Zmień na ..." (question-answer)
    bool switchEnabled = false;   // not for sentences
    bool kindsEnabled = false;    // "Rodzaje": words only
};

// The figures at the closing of the window.
struct CloseResult
{
    int itemsDone = 0;
    int score = 0;
    bool recorded = false;
    int completed = 0;
};

class ExerciseSession
{
public:
    ExerciseSession(lesson::LessonStore &store, const lesson::LessonOptions &options,
                    PopupRotation &popups, int &answersSincePopup, SessionCallbacks callbacks = {});

    // FormShow: counters, the shuffle of the slots, the first unit.
    void Start(int kind);
    void NextItem();

    // Answer paths.
    void CheckChoiceAnswer(int index);                   // 1..4
    void CheckTypedAnswer(const QString &typed);         // kinds 5, 6, 8
    void CheckGapAnswers(const std::array<QString, 4> &fields);  // kind 12, fields 1..3
    void RevealAnswer();
    void SelfAssessAnswer(bool known);
    void AcceptQAAnswer();                                // "Zaakceptuj"
    // B_OK after a verdict: on to the next unit.
    void Confirm();
    // "Przerwij ćwiczenie": the end screen at once.
    void EndEarly();

    // Tools on the current unit (the window has asked the learner first).
    void PutInTrash(double today);
    void ForgetItem();
    void DeclareKnown(double today);
    // Stores an edited comment; true when it changed. "=" and "#" are kept as "#" and the text
    // is put on one line (text::OneLineText), so that the comment never adds a field or a
    // line to the file it is saved in.
    bool SetComment(const QString &edited);
    // Word <-> question-answer; false for a sentence ("Dla zdań - opcja niedostępna.").
    bool SwitchItemMode();

    // FormClose: the pause at the end, the figures and the result.
    CloseResult Close(const QString &exerciseKey, int exerciseType);

    // State for the window.
    int currentKind() const { return m_kind; }
    int currentSlot() const { return m_slot; }
    int currentItem() const { return m_item; }
    const KindDisplay &display() const { return m_display; }
    const ChoiceAnswers &choice() const { return m_choice; }
    const GapSentence &gaps() const { return m_gaps; }
    const QString &expectedAnswer() const { return m_expected; }
    const QString &givenAnswer() const { return m_given; }
    const QString &questionSound() const { return m_questionSound; }
    const QString &answerSound() const { return m_answerSound; }
    const QString &feedbackText() const { return m_feedback; }
    // The feedback an ordinary answer to the unit on screen will bring (one not taken in by
    // "Zaakceptuj"), known before the answer so the window can draw it ahead.
    QString comingFeedbackText() const { return FeedbackFor(false); }
    ToolState tools() const;
    const QString &verdictText() const { return m_verdictText; }
    const QStringList &acceptedAnswers() const { return m_accepted; }
    Verdict verdict() const { return m_verdict; }
    // The verdict of the last answer booked, kept when the next unit is shown.
    Verdict lastVerdict() const { return m_lastVerdict; }
    bool answerGiven() const { return m_answerGiven; }
    bool revealed() const { return m_revealed; }
    bool lastAnswerCorrect() const { return m_lastCorrect; }
    bool answerAccepted() const { return m_accepted_; }
    bool acceptButtonVisible() const { return m_acceptVisible; }
    bool finished() const { return m_finished; }
    bool hintF5Shown() const { return m_hintF5Shown; }
    void setHintF5Shown(bool shown) { m_hintF5Shown = shown; }
    int correctCount() const { return m_correct; }
    int wrongCount() const { return m_wrong; }
    int itemTotal() const { return m_total; }
    int progress() const;  // XFactor of the notebook

    // The slot order of the table after the shuffle; exposed for tests.
    static void ShuffleSlots(int slotCount);

    static QString TrashQuestion();
    static QString ForgetQuestion();
    static QString KnownQuestion(int knowIntervalDays);
    static QString SwitchQuestion(int itemType);

private:
    Qt::CaseSensitivity letterCase() const;
    void ShowItem();
    void RecordAnswer();
    void AfterAnswer();
    void TakeWrittenVerdict(const QString &given, bool right, bool accepted);
    void BuildFeedback();
    QString FeedbackFor(bool accepted) const;
    void EndExercise();
    void BuildChoice();
    QStringList BuildDistractorPool() const;
    QList<int> ToolKinds() const;
    void CloseItemCells(bool attempted);
    void StartRecordIfNew(lesson::RepetitionState &r, double today, int interval) const;
    lesson::TExerciseSlot &cell();

    lesson::LessonStore &m_store;
    const lesson::LessonOptions &m_options;
    PopupRotation &m_popups;
    int &m_answersSincePopup;
    SessionCallbacks m_cb;

    lesson::ItemView m_itemView;
    KindDisplay m_display;
    ChoiceAnswers m_choice;
    GapSentence m_gaps;
    QStringList m_accepted;
    QStringList m_variants;
    QString m_expected, m_given, m_questionSound, m_answerSound, m_feedback, m_verdictText;
    Verdict m_verdict = Verdict::None;
    Verdict m_lastVerdict = Verdict::None;
    int m_kind = 0, m_slot = 0, m_item = 0;
    int m_correct = 0, m_wrong = 0, m_total = 0;
    bool m_answerGiven = false, m_revealed = false, m_lastCorrect = false, m_accepted_ = false;
    bool m_acceptVisible = false, m_acceptUsed = false, m_typedWrong = false;
    bool m_finished = false, m_hintF5Shown = false;
};

} // namespace exercise
