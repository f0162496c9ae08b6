#include "LessonSimulation.h"

#include "LessonPlan.h"

#include <QHash>

namespace lesson {

namespace {

// A wrong text that no unit of a fixture could expect.
const QString WrongText = QStringLiteral("#nie wiem#");

int wrongChoice(const exercise::ChoiceAnswers &c)
{
    for (int i = 1; i <= 4; ++i)
        if (i != c.correct && !c.answers[i].isEmpty())
            return i;
    return 0;
}

} // namespace

LessonSimulation::LessonSimulation(LessonStore &store, const LessonOptions &options)
    : m_store(store), m_options(options)
{
}

void LessonSimulation::Answer(exercise::ExerciseSession &s, LearnerMove move, double today)
{
    using exercise::AnswerMode;
    switch (move) {
    case LearnerMove::Trash: s.PutInTrash(today); return;
    case LearnerMove::Forget: s.ForgetItem(); return;
    case LearnerMove::Known: s.DeclareKnown(today); return;
    default: break;
    }
    const bool right = move == LearnerMove::Right || move == LearnerMove::Synonym;
    switch (s.display().mode) {
    case AnswerMode::Choice:
    case AnswerMode::Article:
    case AnswerMode::SentenceChoice: {
        const int wrong = wrongChoice(s.choice());
        s.CheckChoiceAnswer(right || wrong == 0 ? s.choice().correct : wrong);
        break;
    }
    case AnswerMode::Typed:
        if (move == LearnerMove::Synonym && !s.acceptedAnswers().isEmpty())
            s.CheckTypedAnswer(s.acceptedAnswers().first());
        else
            s.CheckTypedAnswer(right ? s.expectedAnswer() : WrongText);
        if (move == LearnerMove::WrongThenAccept)
            s.AcceptQAAnswer();
        break;
    case AnswerMode::Gaps: {
        std::array<QString, 4> fields;
        for (int i = 1; i <= 3; ++i)
            fields[i] = right ? s.gaps().gapAnswers[i] : WrongText;
        s.CheckGapAnswers(fields);
        if (move == LearnerMove::WrongThenAccept)
            s.AcceptQAAnswer();
        break;
    }
    case AnswerMode::SelfAssessed:
        s.RevealAnswer();
        s.SelfAssessAnswer(right || move == LearnerMove::WrongThenAccept);
        return;  // self-assessment moves on by itself
    }
    s.Confirm();
}

SimulationReport LessonSimulation::Run(const QList<int> &lessonItems, const LearnerScript &script, double today,
                                       bool updateRepetitions, const QString &exerciseKey)
{
    SimulationReport report;
    report.statText = Wypeln_Tab_Cw(m_store, m_options, lessonItems);
    // Each kind of the plan is run once, as the learner who goes down the list does; a kind
    // left with work (tools, a hard unit) would be offered again, so the loop is bounded.
    for (int round = 0; round < 4 * KindCount; ++round) {
        const PlanRows rows = BuildPlanRows();
        if (rows.empty()) {
            report.emptyPlan = true;
            break;
        }
        if (rows.selected < 0)
            break;
        const int kind = rows.rows.at(rows.selected).kind;
        exercise::ExerciseSession session(m_store, m_options, popups, answersSincePopup, callbacks);
        session.setHintF5Shown(true);
        QHash<int, int> shown;
        session.Start(kind);
        int guard = 0;
        while (!session.finished() && ++guard < 100000) {
            const int item = session.currentItem();
            const int attempt = ++shown[session.currentSlot()];
            const LearnerMove move = script ? script(kind, item, attempt) : LearnerMove::Right;
            Answer(session, move, today);
            report.answers.append({kind, item, move, session.lastVerdict()});
        }
        SimulatedExercise ex;
        ex.kind = kind;
        ex.correct = session.correctCount();
        ex.wrong = session.wrongCount();
        ex.total = session.itemTotal();
        ex.result = session.Close(exerciseKey, kind);
        report.exercises.append(ex);
        LessonKindIndex = 0;
    }
    // The plan closes as its window does: the update (skipped only when it was not asked
    // for), the summary decision and the saving decision.
    if (updateRepetitions)
        report.closing = CloseLessonPlan(m_store, m_options, today, false, true);
    return report;
}

} // namespace lesson
