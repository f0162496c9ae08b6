#include "games/BonusResult.h"

#include "core/Paths.h"
#include "core/Results.h"

namespace bonus {

bool RecordBonusResult(int score, const QString &key, int kind)
{
    if (key.isEmpty() || kind < 0 || kind > 255)
        return false;
    const bool recorded = results::RecordExerciseResult(qBound(0, score, 100), key, static_cast<quint8>(kind), 0, 0);
    // Without a logged-in learner there is no results file to write.
    if (paths::UserDir.isEmpty() || paths::BaseId.isEmpty())
        return false;
    return static_cast<bool>(results::SaveProfile(paths::BaseId)) && recorded;
}

} // namespace bonus
