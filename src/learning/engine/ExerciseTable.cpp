/*
 * Defines the lesson's shared tables, all zero until the lesson plan fills them, and a scan for
 * answered cells.
 */
#include "ExerciseTable.h"

namespace lesson {

int SlotCount = 0;
std::array<int, MaxSlots + 1> SlotItems{};
std::array<SlotRow, MaxSlots + 1> ExerciseTable{};
std::array<int, KindCount + 1> KindOrder{};
std::array<int, KindCount> PlanRowKind{};
std::array<int, KindCount> PlanRowRemaining{};

bool AnyAttempts()
{
    // Slot and kind 0 are unused and skipped.
    for (int s = 1; s <= SlotCount; ++s)
        for (int k = 1; k <= KindCount; ++k)
            if (ExerciseTable[s][k].Attempts > 0)
                return true;
    return false;
}

} // namespace lesson
