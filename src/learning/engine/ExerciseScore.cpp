/*
 * Computes the ratio of right answers behind the exercise's progress and score, and decides
 * whether and how its result is recorded.
 */
#include "ExerciseScore.h"

#include "platform/Rounding.h"

#include <cmath>

namespace exercise {

namespace {
double ratioPercent(int correctCount, int itemTotal, int requiredCorrect, int wrongCount)
{
    // For example, 3 items × 2 required + 2 wrong gives 8 answers asked. One correct answer makes
    // 12.5, which gives progress 12 and score 12.
    const double asked = double(itemTotal) * double(requiredCorrect) + double(wrongCount);
    if (asked <= 0.0)
        return 0.0;
    return double(correctCount) / asked * 100.0;
}
} // namespace

int ProgressPercent(int correctCount, int itemTotal, int requiredCorrect, int wrongCount)
{
    return int(std::trunc(ratioPercent(correctCount, itemTotal, requiredCorrect, wrongCount)));
}

int ExerciseScore(int correctCount, int itemTotal, int requiredCorrect, int wrongCount)
{
    // Halves go to the even neighbour: 12.5 gives 12.
    return platform::roundHalfEven(ratioPercent(correctCount, itemTotal, requiredCorrect, wrongCount));
}

bool ShouldRecordResult(int itemsDone, int itemTotal, bool hasExerciseKey)
{
    if (!hasExerciseKey)
        return false;
    // A one-slot exercise is recorded after its single slot. A longer one is recorded only after
    // at least two.
    return itemsDone >= 2 || (itemsDone == 1 && itemTotal == 1);
}

int CompletedFlag(int itemsDone, int itemTotal)
{
    return itemsDone == itemTotal ? 1 : 0;
}

} // namespace exercise
