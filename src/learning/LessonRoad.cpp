/*
 * Entry points of the lesson road for the shell and the lesson windows. Each opener returns at
 * once when its global window is missing; otherwise it prepares the window and shows it modally.
 * The exercise window gets default hooks filled in just before it runs. Leaving the program closes
 * the running window and then the plan, so the plan's closing work finishes before quit is called.
 */
#include "learning/LessonRoad.h"

#include "controls/KvDialogWindow.h"
#include "learning/Form4.h"
#include "learning/LessonPlanWindow.h"
#include "learning/MaterialChoice.h"
#include "learning/RepetitionsOfTheDay.h"
#include "learning/SectionsChooser.h"
#include "learning/TimedIntro.h"

LessonRoadHooks RoadHooks;

void ShowLearningHelp(const QString &page)
{
    if (RoadHooks.showHelp)
        RoadHooks.showHelp(page);
}

void RunExerciseWindow()
{
    if (!Form4)
        return;
    // What the exercise window asks of the windows around it, where nobody has wired it yet.
    Form4Hooks &h = Form4->hooks;
    // Only empty hooks are filled, so a hook the shell has set is kept; the refresh reaches the
    // sentence chooser only while it is visible.
    if (!h.minimise && RoadHooks.minimise)
        h.minimise = RoadHooks.minimise;
    if (!h.refreshSections)
        h.refreshSections = [] {
            if (WyborZdanForm && WyborZdanForm->isVisible())
                WyborZdanForm->FormActivate();
        };
    Form4->exec();
}

bool LeaveProgramFromLesson(QDialog *window, const std::function<bool()> &ask, const std::function<void()> &quit)
{
    // An empty ask counts as "no", and nothing is closed.
    if (!ask || !ask())
        return false;
    // The lesson first: the window, then the plan with its repetition update and saving.
    if (window && window->isVisible())
        window->reject();
    // Rejecting the plan goes through its done(), which runs the repetition update, the summary
    // and the saving before quit.
    if (Form8 && Form8->isVisible())
        Form8->reject();
    if (quit)
        quit();
    return true;
}

bool LeaveProgramFromLesson(QDialog *window)
{
    // The two-step exit needs both hooks; otherwise askExit runs alone, with no quit callback.
    if (Form4 && Form4->hooks.askExit && Form4->hooks.quitProgram)
        return LeaveProgramFromLesson(window, Form4->hooks.askExit, Form4->hooks.quitProgram);
    return LeaveProgramFromLesson(window, RoadHooks.askExit, {});
}

void RunLessonPlan(const QString &caption)
{
    if (!Form8)
        return;
    Form8->KvDialogWindow1->setCaption(caption);
    // The exercise table is filled before exec, because showing the plan rebuilds its rows.
    Form8->Wypeln_Tab_Cw();
    Form8->ExerciseWasRun = false;
    Form8->exec();
}

void OpenMaterialChoice()
{
    if (!frmWyborMaterialu)
        return;
    frmWyborMaterialu->exec();
}

void OpenRepetitionsOfTheDay()
{
    if (!frmPowtorki)
        return;
    frmPowtorki->FillRepetitionList();
    frmPowtorki->exec();
}
