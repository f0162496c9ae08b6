#pragma once
// A whole lesson without a screen: the plan is filled, every kind of the plan is run in
// turn by a scripted learner, the plan is closed and the repetition records are updated.
// Tests compare the records and results it leaves; the benchmark times it.
#include "ExerciseSession.h"
#include "LessonPlan.h"
#include "LessonOptions.h"
#include "LessonStore.h"

#include <QList>
#include <QString>
#include <functional>

namespace lesson {

enum class LearnerMove {
    Right,             // the right answer (choice, typed, gaps) or "Umiem"
    Wrong,             // a wrong answer or "Nie umiem"
    WrongThenAccept,   // a wrong typed answer taken back with "Zaakceptuj"
    Synonym,           // the first accepted alternative typed in place of the answer
    Trash, Forget, Known,  // the tools
};

struct SimulatedAnswer
{
    int kind = 0;
    int item = 0;
    LearnerMove move = LearnerMove::Right;
    exercise::Verdict verdict = exercise::Verdict::None;
};

struct SimulatedExercise
{
    int kind = 0;
    exercise::CloseResult result;
    int correct = 0, wrong = 0, total = 0;
};

struct SimulationReport
{
    QString statText;
    QList<SimulatedAnswer> answers;
    QList<SimulatedExercise> exercises;
    bool emptyPlan = false;
    PlanClosing closing;  // the plan's closing, when the repetitions were updated
};

// Decides the learner's move for `item` in `kind`; `attempt` counts the times the unit was
// shown in this kind (1 for the first).
using LearnerScript = std::function<LearnerMove(int kind, int item, int attempt)>;

class LessonSimulation
{
public:
    LessonSimulation(LessonStore &store, const LessonOptions &options);

    // Fills the plan and runs every kind until the plan has no work left; then, unless
    // `updateRepetitions` is false, the repetition update for `today` (a whole TDateTime day).
    SimulationReport Run(const QList<int> &lessonItems, const LearnerScript &script, double today,
                         bool updateRepetitions = true, const QString &exerciseKey = QString());

    exercise::SessionCallbacks callbacks;
    exercise::PopupRotation popups;
    int answersSincePopup = 0;

private:
    void Answer(exercise::ExerciseSession &session, LearnerMove move, double today);

    LessonStore &m_store;
    const LessonOptions &m_options;
};

} // namespace lesson
