#pragma once
// Figures of one running exercise: the progress shown in the notebook while it runs, the
// score stored when the window closes, and whether that score is stored at all.

namespace exercise {

// Progress in whole percent, cut toward zero: right answers over the answers the exercise
// asks for plus the wrong ones. 0 when nothing is asked.
int ProgressPercent(int correctCount, int itemTotal, int requiredCorrect, int wrongCount);

// The same ratio rounded to the nearest integer, halves to even (1 of 8 gives 12).
int ExerciseScore(int correctCount, int itemTotal, int requiredCorrect, int wrongCount);

// A result is stored when at least two slots were answered, or the only slot of a one-slot
// exercise, and the exercise has a key in the results table.
bool ShouldRecordResult(int itemsDone, int itemTotal, bool hasExerciseKey);
// 1 when every slot of the exercise was answered at least once.
int CompletedFlag(int itemsDone, int itemTotal);

} // namespace exercise
