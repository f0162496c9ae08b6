// The start-up checks that need no window: screen size and dpi, single instance.
#include "shell/ScreenCheck.h"
#include "shell/SingleInstance.h"

#include "TempInstall.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace shell;

// Each case steps one pixel under one side of 1000x760, or is a common screen size; dpi stays at
// 96 so only the size decides tooSmall.
TEST(ScreenCheck, SizeLimitIs1000By760)
{
    struct Case { int w, h; bool tooSmall; };
    const Case cases[] = {{1000, 760, false}, {999, 760, true}, {1000, 759, true}, {999, 759, true},
                          {1024, 768, false}, {1920, 1080, false}, {800, 600, true}};
    for (const Case &c : cases)
        EXPECT_EQ(checkScreen(QSize(c.w, c.h), 96).tooSmall, c.tooSmall) << c.w << "x" << c.h;
    // The message names 1024x768 although 1000x760 is let through.
    EXPECT_EQ(ScreenTooSmallText(), QString::fromUtf8("Program należy uruchamiać w rozdzielczości 1024x768 punktów lub większej."));
}

TEST(ScreenCheck, AnyDpiOtherThan96OnlyWarns)
{
    // 96 is the one setting without a warning; 120 and 72 check both sides of it.
    EXPECT_FALSE(checkScreen(QSize(1024, 768), 96).dpiWarning);
    EXPECT_TRUE(checkScreen(QSize(1024, 768), 120).dpiWarning);
    EXPECT_TRUE(checkScreen(QSize(1024, 768), 72).dpiWarning);
    // A dpi warning alone never marks the screen as too small.
    EXPECT_FALSE(checkScreen(QSize(1024, 768), 120).tooSmall);
    EXPECT_EQ(DpiWarningText(), QString::fromUtf8("Zalecamy aby czcionka w systemie była ustawiona jako: \"Mała czcionka\" "
                                                  "(96 dpi). Niektóre elementy programu mogą wyświetlać się niepoprawnie."));
}

TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    TempInstall dir;
    const QString path = dir.path() + "lock";
    SingleInstance first;
    ASSERT_TRUE(first.acquire(path));
    SingleInstance second;
    EXPECT_FALSE(second.acquire(path));
    // A refusal because another holder has the lock is not an error.
    EXPECT_FALSE(second.error());
    // Once released, the same path can be taken by another object in the same process.
    first.release();
    EXPECT_TRUE(second.acquire(path));
}

// The pipe makes the parent wait until the child reports that it holds the lock, so the parent's
// first acquire is refused by a live holder and not by a race.
TEST(SingleInstance, ACrashedHolderDoesNotBlockTheNextStart)
{
    TempInstall dir;
    const QString path = dir.path() + "lock";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance mine;
        const char ok = mine.acquire(path) ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        // pause() keeps the child alive, and holding the lock, until the SIGKILL below ends it.
        pause();
        _exit(0);
    }
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    ASSERT_EQ(got, '1');
    SingleInstance other;
    EXPECT_FALSE(other.acquire(path));
    kill(child, SIGKILL); // the holder dies without releasing anything
    int status = 0;
    // Waiting for the child to be reaped means the second acquire runs only after the holder is
    // really gone.
    waitpid(child, &status, 0);
    EXPECT_TRUE(other.acquire(path));
    close(ready[0]);
    close(ready[1]);
}

// A lock file under a folder that does not exist cannot be made: acquire fails as it does for a
// held lock, but error() tells the two cases apart.
TEST(SingleInstance, UnwritableFolderIsAnErrorNotAnotherInstance)
{
    SingleInstance lock;
    EXPECT_FALSE(lock.acquire("/nonexistent-folder/x/lock"));
    EXPECT_TRUE(lock.error());
}
