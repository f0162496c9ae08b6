/*
 * Fills the session tables from a folder's item numbers and saves them as one of the learner's own
 * exercises. SaveFolderAs checks the name, asks before replacing an exercise of the same name, and
 * makes the saved one the running exercise. SaveFolderAgain relies on that running title and
 * identifier.
 */
#include "wordbase/OwnExerciseSave.h"

#include "core/LessonLists.h"
#include "core/OwnExercises.h"
#include "core/Results.h"
#include "core/TextRoutines.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"

namespace browser {

QString OwnExerciseKey(int groupCode, int levelIndex)
{
    // For example, group 7 and level index 0 give "207-1".
    return QStringLiteral("2") + text::ZeroPad(2, groupCode) + QLatin1Char('-') + QString::number(levelIndex + 1);
}

void FillSessionFromFolder(const QList<int> &items)
{
    using namespace lessonlists;
    // The tables are 1-based: the count is raised before each store, and items past
    // MaxSessionItems are dropped.
    SessionCount = 0;
    for (int item : items) {
        if (SessionCount >= MaxSessionItems)
            break;
        ++SessionCount;
        LessonItems[SessionCount] = item;
        // LessonItems keeps the item number and SessionItems the unit's code.
        SessionItems[SessionCount] = wordbase::ItemCode[item];
    }
}

SaveOutcome SaveFolderAs(const QString &nameIn, const QString &key, const QList<int> &items)
{
    const QString name = text::Trim(nameIn);
    if (name.isEmpty())
        return SaveOutcome::NoName;
    // Refused before the question whether to replace an exercise it could never match.
    if (const QString refusal = results::OwnExerciseNameRefusal(name); !refusal.isEmpty()) {
        core::messages().info(refusal);
        return SaveOutcome::Refused;
    }
    FillSessionFromFolder(items);
    if (results::UserExerciseExists(name, key)
        && !core::messages().yesNo(QStringLiteral("Ćwiczenie o takiej nazwie już istnieje. Wykasować?"))) {
        core::messages().info(QStringLiteral("Ćwiczenie nie zostało zapisane!"));
        // The exercise info is updated even when the learner declines.
        results::UpdateUserCwInfo();
        return SaveOutcome::Refused;
    }
    // Mode 1 replaces the line of the same name, so agreeing replaces the old exercise.
    if (!results::SaveUserExercise(name, key, 1))
        return SaveOutcome::Failed;
    results::CurrentExerciseTitle = name;
    // The identifier comes from the name, not from the key argument, so SaveFolderAgain later
    // saves under it.
    results::CurrentExerciseKey = results::UserExerciseIdentifier(name);
    results::UpdateUserCwInfo();
    return SaveOutcome::Saved;
}

SaveOutcome SaveFolderAgain(const QList<int> &items)
{
    FillSessionFromFolder(items);
    // No name checks here; the title and identifier are those set by the last SaveFolderAs.
    if (!results::SaveUserExercise(results::CurrentExerciseTitle, results::CurrentExerciseKey, 1))
        return SaveOutcome::Failed;
    results::UpdateUserCwInfo();
    return SaveOutcome::Saved;
}

QString SavedMessage(const QString &name)
{
    return QStringLiteral("Ćwiczenie \"") + name + QStringLiteral("\" zapisano.");
}

} // namespace browser
