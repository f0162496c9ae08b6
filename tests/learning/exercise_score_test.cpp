#include "learning/engine/ExerciseScore.h"

#include <gtest/gtest.h>

using namespace exercise;

struct ScoreCase
{
    int correct, total, required, wrong;
    int progress, score;
};

TEST(ExerciseScore, ProgressIsCutAndScoreRoundsHalvesToEven)
{
    const ScoreCase cases[] = {
        {1, 8, 1, 0, 12, 12},    // 12.5: cut and rounded to the even 12
        {3, 8, 1, 0, 37, 38},    // 37.5: the even neighbour is 38
        {10, 10, 1, 2, 83, 83},  // 10 / 12
        {5, 3, 2, 1, 71, 71},    // 5 / 7 = 71.4
        {2, 3, 1, 0, 66, 67},    // 66.67: cut in the notebook, rounded at the closing
        {0, 0, 1, 0, 0, 0},      // nothing asked: no division by zero
        {4, 4, 1, 0, 100, 100},
    };
    for (const ScoreCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.correct << "/" << c.total << "x" << c.required << "+" << c.wrong);
        EXPECT_EQ(ProgressPercent(c.correct, c.total, c.required, c.wrong), c.progress);
        EXPECT_EQ(ExerciseScore(c.correct, c.total, c.required, c.wrong), c.score);
    }
}

TEST(ExerciseScore, ResultIsRecordedForTwoSlotsOrTheOnlySlotWithAKey)
{
    EXPECT_FALSE(ShouldRecordResult(1, 5, true));  // one of five answered
    EXPECT_TRUE(ShouldRecordResult(1, 1, true));   // the only slot
    EXPECT_TRUE(ShouldRecordResult(2, 5, true));
    EXPECT_FALSE(ShouldRecordResult(5, 5, false)); // a drawn lesson has no key
    EXPECT_FALSE(ShouldRecordResult(0, 0, true));
    EXPECT_EQ(CompletedFlag(1, 1), 1);
    EXPECT_EQ(CompletedFlag(4, 5), 0);
}
