#pragma once
// The entries of the lesson road for the main window: "Nowy materiał" and "Powtórki". Each
// shows its starter modally (the windows are the program's, made at start by its creation
// list); the starter runs the lesson plan, the exercise window, the summary and the
// repetition update.
#include "LessonRoadHooks.h"

// "Nowy materiał": the material choice, shown modally.
void OpenMaterialChoice();
// "Powtórki": FillRepetitionList, then the repetitions dialog shown modally.
void OpenRepetitionsOfTheDay();

// The end of every lesson starter: the exercise table of the lesson in LessonItems /
// SessionCount built, the plan's exercise-was-run flag cleared and the plan shown modally
// under `caption`.
void RunLessonPlan(const QString &caption = QStringLiteral("Nauka słówek"));

// The default of RoadHooks.runExercise: the program's exercise window (Form4) shown modally
// for the kind in LessonKindIndex; after it the plan's rows are rebuilt
// by the plan itself.
void RunExerciseWindow();

#include <functional>

class QDialog;
// Leaving the program from a window of a running lesson (the exercise window's and the timed
// introduction's exit buttons): `ask` puts the exit box; on "yes" `window` closes, then the
// lesson plan when it is up, whose closing is the lesson's one closing (the repetition update
// unless "Nie wyznaczaj powtórek" is ticked, the summary, the repetition file), and only then
// `quit` ends the program. True when the program is being left.
bool LeaveProgramFromLesson(QDialog *window, const std::function<bool()> &ask, const std::function<void()> &quit);
// The same with the exercise window's two-step exit where the shell has set it; with only
// RoadHooks.askExit, which ends the program itself, the plan is closed after it.
bool LeaveProgramFromLesson(QDialog *window);
