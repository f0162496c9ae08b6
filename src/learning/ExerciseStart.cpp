/*
 * Runs the lesson plan when the launcher reports a ready lesson, and closes Form8 when the browser
 * takes the loaded items; every other result is simply returned to the chooser.
 */
#include "learning/ExerciseStart.h"

#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"

namespace exchoice {

LaunchResult StartExercise(const LaunchEntry &entry, Chooser chooser)
{
    const LaunchResult result = LaunchExercise(entry, chooser);
    if (result == LaunchResult::LessonReady)
        RunLessonPlan();
    else if (result == LaunchResult::SelectionForBrowser && Form8 && Form8->isVisible())
        Form8->reject();  // the browser takes the loaded items
    return result;
}

} // namespace exchoice
