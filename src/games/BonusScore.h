#pragma once
// The score of a bonus exercise in per cent: right answers of all that count, rounded halves
// to even, never above 100, and 0 when nothing counts.
#include "platform/Rounding.h"

#include <QtGlobal>

namespace bonus {

inline int BonusScore(int right, int total)
{
    if (total < 1 || right < 1)
        return 0;
    return qMin(100, platform::roundHalfEven(double(right) / double(total) * 100.0));
}

} // namespace bonus
