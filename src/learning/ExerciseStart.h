#pragma once
// What both choosers do with a chosen exercise: dispatch it, run the lesson plan when it is a
// lesson, and close the plan when the word-base browser takes the items instead.
#include "ExerciseLauncher.h"

namespace exchoice {

// The result tells the chooser what became of the entry; it closes itself for
// SelectionForBrowser (and the sections chooser also for BrowserRefused).
LaunchResult StartExercise(const LaunchEntry &entry, Chooser chooser);

} // namespace exchoice
