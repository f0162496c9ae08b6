#pragma once
// The entries of the lesson road for the main window: "Nowy materiał" and "Powtórki". Each
// makes the road's windows when they do not exist yet (with the skin in RoadHooks) and shows
// its starter modally; the starter runs the lesson plan, the exercise window, the summary and
// the repetition update.
#include "LessonRoadHooks.h"

// Makes Form8, Form31, Form33, frmWyborMaterialu and frmPowtorki where missing.
void CreateLessonRoadWindows();
// Frees them (the program's end).
void DestroyLessonRoadWindows();

// "Nowy materiał": the material choice, shown modally.
void OpenMaterialChoice();
// "Powtórki": FillRepetitionList, then the repetitions dialog shown modally.
void OpenRepetitionsOfTheDay();

// The end of every lesson starter: the exercise table of the lesson in LessonItems /
// SessionCount built, the plan's exercise-was-run flag cleared and the plan shown modally
// under `caption`.
void RunLessonPlan(const QString &caption = QStringLiteral("Nauka słówek"));

// The default of RoadHooks.runExercise: the program's exercise window (Form4), made when
// missing, shown modally for the kind in LessonKindIndex; after it the plan's rows are rebuilt
// by the plan itself.
void RunExerciseWindow();

class QDialog;
// Leaving the program from a window of a running lesson (the timed introduction's exit button):
// asks with the exit box; on "yes" closes `window`, then the lesson plan when it is up (its
// closing updates and saves the repetition records), and only then ends the program. Uses the
// two-step exit of the exercise window's hooks (ask, quit) where the shell has set them; with
// only RoadHooks.askExit, which ends the program itself, the plan is closed after it. True
// when the program is being left.
bool LeaveProgramFromLesson(QDialog *window);
