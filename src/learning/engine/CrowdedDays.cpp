/*
 * Returns the shift that the crowded-day rules give an interval, checking the rules in order and
 * taking the first that matches, or 0.
 */
#include "CrowdedDays.h"

#include <cstdlib>

namespace repetition {

int CrowdedDayShift(const int *c, int i)
{
    // The rules read c[i-2] to c[i+3], and these bounds keep every index inside the counts.
    if (i < 6 || i >= 597 || c[i] <= 20)
        return 0;
    if (std::abs(c[i] - c[i + 1]) > 10)
        return 1;
    if (std::abs(c[i] - c[i + 2]) > 5)
        return 2;
    if (std::abs(c[i] - c[i + 3]) > 5 && i > 10)
        return 3;
    if (std::abs(c[i] - c[i - 1]) > 5)
        return -1;
    if (std::abs(c[i] - c[i - 2]) > 5 && i > 10)
        return -2;
    return 0;
}

} // namespace repetition
