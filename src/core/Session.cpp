#include "core/Session.h"

#include "core/DatabaseParams.h"
#include "core/ExerciseList.h"
#include "core/LearnerChange.h"
#include "core/LessonLists.h"
#include "core/OwnExercises.h"
#include "core/Paths.h"
#include "core/Popups.h"
#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/Results.h"
#include "core/StaleTemporaryFiles.h"
#include "core/UnitFiles.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "platform/FilePath.h"

#include <QDir>
#include <QFileInfo>

namespace session {

bool BonusAvailable = false;

bool LoadUserData(const QString &baseId, const QString &userDir, const LoginHooks &hooks)
{
    // Nothing of an earlier login may show through in this one.
    LearnerLoggingIn(userDir);
    dbparams::ResetDatabaseParams();
    settings::ResetUserSettings();
    repetitions::ClearRepetitions();
    results::ClearCwInfo();
    lessonlists::ClearLessonLists();
    popups::ClearPopups();
    wordbase::ClearWordBase();

    paths::SetBaseAndUser(baseId, userDir);
    if (paths::BaseDir.isEmpty())
        return false;
    if (hooks.BaseChosen)
        hooks.BaseChosen();
    BonusAvailable = QFileInfo::exists(platform::joinPath(paths::BaseDir, u"bonus.txt"));
    if (!dbparams::LoadDatabaseParams())
        return false;
    if (paths::UserDir.isEmpty() || !QDir().mkpath(paths::UserDir))
        return false;
    // A save cut off leaves its temporary file wherever it wrote: the learner's folder, the
    // base folder (its own units, exercises, groups, parameters) with the learner-made
    // recordings, and the program folder (the user list and its id file). One copy of the
    // program runs at a time, so nothing is being written there now.
    for (const QString &folder :
         {paths::UserDir, paths::BaseDir, platform::joinFolder(paths::BaseDir, u"wav"), paths::ExeDir})
        if (!folder.isEmpty())
            core::RemoveStaleTemporaryFiles(folder);

    results::LoadProfile(true);
    if (results::CwInfoCount == 0) {
        // The table of a first login is empty, so building it from the course list loses
        // nothing: the course's packages are listed beside the bonus and own exercises.
        results::GenerateCwInfo();
        if (hooks.CreateBonusProfile)
            hooks.CreateBonusProfile();
        core::messages().startProgress(QStringLiteral("Tworzę profil..."), 0);
        results::SaveProfile(paths::BaseId);
        core::messages().endProgress();
    }
    results::UpdateUserCwInfo();
    results::LoadProfile(false);
    ReloadWordBase();
    settings::LoadUserSettings();
    popups::LoadPopups();
    repetitions::LoadUserRepetitions();
    return true;
}

void ReloadWordBase()
{
    wordbase::LoadDatabase();
    wordbase::BuildSentenceSearchKeys();
}

bool SaveUserData()
{
    bool ok = static_cast<bool>(settings::SaveUserSettings());
    if (repetitions::RepetitionMax > 0) {
        ok = repetitions::RotateRepetitionBackups() && ok;
        ok = static_cast<bool>(results::SaveProfile(paths::BaseId + QStringLiteral(".cwinfok"))) && ok;
    }
    return ok;
}

} // namespace session
