#include "ExerciseClosing.h"

#include "CoreLessonStore.h"

#include "core/Paths.h"
#include "core/Results.h"
#include "core/UnitFiles.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"

namespace exercise {

// Closes the exercise session, records its result and saves what changed, in a fixed order.
ClosingReport CloseExercise(ExerciseSession &session, const PopupRotation &rotation, const ClosingHooks &hooks)
{
    ClosingReport report;
    report.result = session.Close(results::CurrentExerciseKey, results::CurrentExerciseType);
    lesson::StorePopupRotation(rotation);
    // Once shown, the F5 hint stays marked as shown.
    settings::HintF5Shown = settings::HintF5Shown || session.hintF5Shown();
    if (hooks.refreshPlan)
        hooks.refreshPlan();
    // CommentsChanged is reset only after a successful write, so a failed save is tried again at
    // the next close.
    if (wordbase::CommentsChanged) {
        report.changedItemsSaved = wordbase::SaveChangedItems().ok;
        if (report.changedItemsSaved)
            wordbase::CommentsChanged = 0;
    }
    // Without a base id the results are not written and resultsSaved stays true.
    if (!paths::BaseId.isEmpty())
        report.resultsSaved = results::SaveProfile(paths::BaseId).ok;
    if (hooks.refreshSections)
        hooks.refreshSections();
    return report;
}

} // namespace exercise
