#pragma once
// How the exercise window closes, without the window: the pause at the end, the result in the
// results table, the changed units and the results table written, the pop-up state handed
// back to the settings.
#include "ExerciseSession.h"
#include "LessonOptions.h"
#include "PopupRotation.h"

#include <functional>

namespace exercise {

struct ClosingHooks
{
    std::function<void()> refreshPlan;      // the lesson plan's rows
    std::function<void()> refreshSections;  // the sections chooser's statistics
};

struct ClosingReport
{
    CloseResult result;
    bool changedItemsSaved = true;  // false: a write failed (the learner was told)
    bool resultsSaved = true;
};

// Runs the closing of the exercise in `session` under the running exercise's key and type
// (results::CurrentExerciseKey / CurrentExerciseType) and saves.
ClosingReport CloseExercise(ExerciseSession &session, const PopupRotation &rotation, const ClosingHooks &hooks);

} // namespace exercise
