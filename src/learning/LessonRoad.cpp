#include "learning/LessonRoad.h"

#include "learning/Form4.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonSummaryWindow.h"
#include "learning/MaterialChoice.h"
#include "learning/RepetitionsOfTheDay.h"
#include "learning/TimedIntro.h"

LessonRoadHooks RoadHooks;

namespace {

template <typename T>
void make(T *&global)
{
    if (!global)
        global = new T();
}

template <typename T>
void forget(T *&global)
{
    delete global;
    global = nullptr;
}

} // namespace

void CreateLessonRoadWindows()
{
    make(Form8);
    make(Form31);
    make(frmWyborMaterialu);
    make(frmPowtorki);
    make(Form33);
}

void DestroyLessonRoadWindows()
{
    forget(Form33);
    forget(frmPowtorki);
    forget(frmWyborMaterialu);
    forget(Form31);
    forget(Form8);
}

void RunExerciseWindow()
{
    if (!Form4) {
        Form4 = new TForm4();
        if (RoadHooks.skin.Handle)
            ApplySkinModule(Form4, RoadHooks.skin);
    }
    Form4->exec();
}

void OpenMaterialChoice()
{
    CreateLessonRoadWindows();
    if (!RoadHooks.runExercise)
        RoadHooks.runExercise = RunExerciseWindow;
    frmWyborMaterialu->exec();
}

void OpenRepetitionsOfTheDay()
{
    CreateLessonRoadWindows();
    if (!RoadHooks.runExercise)
        RoadHooks.runExercise = RunExerciseWindow;
    frmPowtorki->FillRepetitionList();
    frmPowtorki->exec();
}
