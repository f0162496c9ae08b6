#include "shell/LearnerData.h"

#include "core/Session.h"

namespace shell {

bool LoadLearnerData(const QString &baseId, const QString &userDir)
{
    session::LoginHooks hooks;
    // GAP: the bonus menu registers its exercises at a first login (hooks.CreateBonusProfile)
    // once it has landed.
    return session::LoadUserData(baseId, userDir, hooks);
}

bool SaveLearnerData()
{
    return session::SaveUserData();
}

} // namespace shell
