// The pacing of the timed introduction: delays from the settings and the cycle of steps.
#include "learning/engine/TimedIntroLogic.h"

#include <gtest/gtest.h>

using namespace intro;

TEST(IntroLogic, DelaysComeFromTheClampedSettings)
{
    // The setting is clamped before it is turned into milliseconds. Zero and below give the 100 ms
    // floor, 3 gives 3000, and very large values stop at 4000.
    EXPECT_EQ(TranslationDelayMs(0), 100);
    EXPECT_EQ(TranslationDelayMs(3), 3000);
    EXPECT_EQ(TranslationDelayMs(-5), 100);
    EXPECT_EQ(TranslationDelayMs(1000000), 4000);
    // Here each setting step is one second longer: -1 clamps to 1000, 1 gives 2000, and anything
    // from 4 upward gives 5000.
    EXPECT_EQ(NextItemDelayMs(1), 2000);
    EXPECT_EQ(NextItemDelayMs(4), 5000);
    EXPECT_EQ(NextItemDelayMs(99999999), 5000);
    EXPECT_EQ(NextItemDelayMs(-1), 1000);
}

TEST(IntroLogic, CycleShowsItemThenTranslationAndClosesAfterTheLast)
{
    // Each tick alternates between an item and its translation, and position() counts shown items
    // from 1. On the last item moveOn drops the pending translation and returns Close, and it
    // keeps returning Close afterwards; with zero items the very first tick closes.
    IntroCycle c(2);
    EXPECT_EQ(c.tick(), IntroCycle::Step::ShowItem);
    EXPECT_EQ(c.position(), 1);
    c.itemShown();
    EXPECT_EQ(c.tick(), IntroCycle::Step::ShowTranslation);
    EXPECT_EQ(c.tick(), IntroCycle::Step::ShowItem);
    EXPECT_EQ(c.position(), 2);
    c.itemShown();
    // ">>>" before the translation skips it.
    EXPECT_EQ(c.moveOn(), IntroCycle::Step::Close);
    EXPECT_FALSE(c.translationPending());
    EXPECT_EQ(c.moveOn(), IntroCycle::Step::Close);

    IntroCycle empty(0);
    EXPECT_EQ(empty.tick(), IntroCycle::Step::Close);
}

TEST(IntroLogic, BackgroundPictureByTheSetting)
{
    EXPECT_EQ(ItemBackgroundName(0), QStringLiteral("prezentacja1.bmp"));
    EXPECT_EQ(ItemBackgroundName(1), QStringLiteral("prezentacja2.bmp"));
    EXPECT_TRUE(ItemBackgroundName(2).isEmpty());
    EXPECT_TRUE(ItemBackgroundName(-1).isEmpty());
}
