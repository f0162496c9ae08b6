/*
 * Loads the learner through the session, adding two shell hooks: the bonus profile is created, and
 * menu pictures are decoded once a base is chosen. Saving goes straight to the session.
 */
#include "shell/LearnerData.h"

#include "core/Session.h"
#include "games/BonusFiles.h"
#include "shell/MainWindow.h"

namespace shell {

bool LoadLearnerData(const QString &baseId, const QString &userDir)
{
    session::LoginHooks hooks;
    hooks.CreateBonusProfile = [] { bonus::CreateBonusProfile(); };
    hooks.BaseChosen = [] { DecodeMenuPicturesAhead(); };
    return session::LoadUserData(baseId, userDir, hooks);
}

bool SaveLearnerData()
{
    return session::SaveUserData();
}

} // namespace shell
