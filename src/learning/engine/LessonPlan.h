#pragma once
// Building the exercise table of a lesson and the rows of the lesson plan.
#include "ExerciseTable.h"
#include "LessonOptions.h"
#include "LessonStore.h"

#include <QList>
#include <QString>

namespace lesson {

// Fills SlotCount, SlotItems, ExerciseTable and KindOrder for the units `lessonItems` (item
// numbers in lesson order, at most 300 are taken) and returns the statistics text of the
// plan ("Wybrano ..."). Clears PlanRowKind/PlanRowRemaining and LessonKindIndex.
QString Wypeln_Tab_Cw(const LessonStore &store, const LessonOptions &options, const QList<int> &lessonItems);
// Moves every time Wypeln_Tab_Cw starts a lesson: what is built once per lesson is kept while
// it stays.
int LessonGeneration();

// The statistics text alone: "Wybrano <n> w tym:" and the counts of the types present.
QString LessonStatText(int total, int words, int sentences, int questionAnswer);

// True when kind `kind` can be asked for the unit at all (recording, gaps, article, ...).
bool KindPossibleForItem(int kind, const ItemView &item, const LessonOptions &options);

struct PlanRow
{
    int kind = 0;
    int remaining = 0;
};

struct PlanRows
{
    QList<PlanRow> rows;
    int selected = -1;  // first row with work, -1 when every row is finished
    bool empty() const { return rows.isEmpty(); }
};

// The rows of the plan from the current table (also stored in PlanRowKind/PlanRowRemaining).
PlanRows BuildPlanRows();
// " - " + kind name + " (" + remaining + ")".
QString PlanRowCaption(const QString &kindName, int remaining);

// What the plan window shows after its rows were rebuilt.
struct PlanState
{
    PlanRows rows;
    bool presentationVisible = false;  // "Wprowadzenie": rows and new material
    bool okVisible = false;            // "Rozpocznij naukę": a row with work is selected
    QString caption;                   // "Rodzaje ćwiczeń", or "Koniec!" for an empty plan
    bool closeNow = false;             // an empty plan closes the window at once
};
PlanState BuildPlanState(bool newMaterialMode);

// The kind that "Rozpocznij naukę" runs for `row` (0 when the row has no work or the lesson
// has no slot); it becomes LessonKindIndex and the running exercise's type.
int KindToRun(const PlanRows &rows, int row);

// The closing of the plan: the repetition update runs unless new material was learnt with
// "Nie wyznaczaj powtórek" ticked; the summary follows when asked for and something was
// answered; the repetition file is saved whenever the update ran.
struct PlanClosing
{
    bool updated = false;
    bool showSummary = false;
    bool saveRepetitions = false;
};
PlanClosing CloseLessonPlan(LessonStore &store, const LessonOptions &options, double today,
                            bool withoutRepetitions, bool summaryAfterExercise);

} // namespace lesson
