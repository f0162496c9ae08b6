#pragma once
// The exercise table of the running lesson: one slot per unit, one cell per exercise kind.
// Filled by the lesson plan, worked down by the exercise window, read by the repetition
// update. Tables are 1-based like the rest of the program's tables (index 0 unused).
#include "core/LessonLists.h"

#include <QtGlobal>
#include <array>

namespace lesson {

constexpr int MaxSlots = 300;
constexpr int KindCount = 20;  // cells per slot; 19 and 20 carry no exercise

struct TExerciseSlot
{
    qint32 Remaining = 0;  // right answers still needed; 0 = not asked or finished
    qint32 Attempts = 0;   // answers given in this kind during the lesson
    quint8 Done = 0;       // Remaining came down to 0 through right answers
};

using SlotRow = std::array<TExerciseSlot, KindCount + 1>;

extern int SlotCount;
extern std::array<int, MaxSlots + 1> SlotItems;
extern std::array<SlotRow, MaxSlots + 1> ExerciseTable;
extern std::array<int, KindCount + 1> KindOrder;        // kinds in plan order, 0 = empty
extern std::array<int, KindCount> PlanRowKind;          // rows 0..19 of the plan list
extern std::array<int, KindCount> PlanRowRemaining;
// The kind being run by the exercise window; 0 between exercises (shared with the lesson
// starters, which clear it).
using lessonlists::LessonKindIndex;

// True when some cell of the table has been answered at least once.
bool AnyAttempts();

} // namespace lesson
