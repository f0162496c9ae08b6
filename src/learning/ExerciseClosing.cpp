#include "ExerciseClosing.h"

#include "CoreLessonStore.h"
#include "ExerciseTable.h"
#include "RepetitionUpdate.h"
#include "core/Paths.h"
#include "core/RepetitionFile.h"
#include "core/Results.h"
#include "core/UnitFiles.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"

namespace exercise {

ClosingReport CloseExercise(ExerciseSession &session, const PopupRotation &rotation, const ClosingHooks &hooks)
{
    ClosingReport report;
    report.result = session.Close(results::CurrentExerciseKey, results::CurrentExerciseType);
    lesson::StorePopupRotation(rotation);
    settings::HintF5Shown = settings::HintF5Shown || session.hintF5Shown();
    if (hooks.refreshPlan)
        hooks.refreshPlan();
    if (wordbase::CommentsChanged) {
        report.changedItemsSaved = wordbase::SaveChangedItems().ok;
        if (report.changedItemsSaved)
            wordbase::CommentsChanged = 0;
    }
    if (!paths::BaseId.isEmpty())
        report.resultsSaved = results::SaveProfile(paths::BaseId).ok;
    if (hooks.refreshSections)
        hooks.refreshSections();
    return report;
}

bool RunPlanClosing(const lesson::LessonOptions &options, double today)
{
    if (!lesson::AnyAttempts())
        return true;
    lesson::CoreLessonStore store;
    repetition::UpdateRepetitions(store, options, today);
    const bool saved = repetitions::SaveUserRepetitions();
    lesson::SlotCount = 0;
    lesson::LessonKindIndex = 0;
    return saved;
}

} // namespace exercise
