#include "learning/ExerciseGroup.h"

namespace exchoice {

bool GroupFieldMatches(const QString &groupField, int groupCode)
{
    const QString code = QString::number(groupCode);
    return groupField == code || groupField == QLatin1Char('0') + code;
}

} // namespace exchoice
