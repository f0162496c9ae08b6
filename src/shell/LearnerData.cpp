#include "shell/LearnerData.h"

#include "core/DatabaseParams.h"
#include "core/UserSettings.h"
#include "shell/ShellMessages.h"

namespace shell {

// GAP: the data core's headless session (the whole loading order of the login and the save
// of the log-out) has not landed yet. Until it does, only the parts of the data core that
// exist are run here; LoginUser and SaveUserData call nothing else, so switching to the
// session touches this file alone.
bool LoadLearnerData()
{
    if (!dbparams::LoadDatabaseParams())
        return false;
    settings::LoadUserSettings();
    return true;
}

bool SaveLearnerData()
{
    const platform::WriteResult written = settings::SaveUserSettings();
    if (!written) {
        ShowInfo(QStringLiteral("Nie udało się zapisać ustawień: ") + written.error);
        return false;
    }
    return true;
}

} // namespace shell
