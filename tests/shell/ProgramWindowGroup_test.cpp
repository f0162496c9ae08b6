// The program's windows as one program: "_" minimises every one of them, and whatever the
// window system does to one window (a task bar click bringing it back, a manager minimising
// it) happens to all of them, the window in use ending on top and active.
#include "shell/ProgramWindowGroup.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class ProgramWindowGroup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shell::JoinProgramWindows(&backdrop);
        for (QWidget *w : shown()) {
            w->resize(300, 200);
            w->show();
        }
        exercise.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&exercise, 30000));
    }

    void TearDown() override
    {
        for (QWidget *w : shown())
            w->hide();
    }

    QList<QWidget *> shown() { return {&backdrop, &menu, &exercise}; }

    bool allMinimised()
    {
        for (QWidget *w : shown())
            if (!w->isMinimized())
                return false;
        return true;
    }

    bool noneMinimised()
    {
        for (QWidget *w : shown())
            if (w->isMinimized())
                return false;
        return true;
    }

    QWidget backdrop{nullptr, Qt::Window | Qt::FramelessWindowHint};
    QWidget menu{nullptr, Qt::Window | Qt::FramelessWindowHint};
    QDialog exercise{nullptr, Qt::Window | Qt::FramelessWindowHint};
    QWidget neverShown{nullptr, Qt::Window};
};

} // namespace

TEST_F(ProgramWindowGroup, OneMinimiseHidesAllAndAnyWindowBroughtBackBringsAll)
{
    // Brought back through the task bar's entry (the backdrop's), or any other window.
    for (QWidget *bringBack : shown()) {
        SCOPED_TRACE(bringBack == &backdrop ? "backdrop" : bringBack == &menu ? "menu" : "exercise");
        shell::MinimizeApplication();
        EXPECT_TRUE(QTest::qWaitFor([&] { return allMinimised(); }, 30000)) << "not every window went away";
        EXPECT_FALSE(neverShown.isVisible()) << "a window that was not shown came up";
        QApplication::processEvents();
        EXPECT_TRUE(allMinimised());

        bringBack->windowHandle()->setWindowStates(Qt::WindowNoState);
        EXPECT_TRUE(QTest::qWaitFor([&] { return noneMinimised(); }, 30000)) << "only the one window came back";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &exercise; }, 30000))
            << "the window in use is not the active one";
        EXPECT_FALSE(neverShown.isVisible());
    }
}

TEST_F(ProgramWindowGroup, AWindowTheWindowSystemMinimisesTakesTheOthersAlong)
{
    menu.windowHandle()->setWindowStates(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return allMinimised(); }, 30000));
    backdrop.windowHandle()->setWindowStates(Qt::WindowNoState);
    EXPECT_TRUE(QTest::qWaitFor([&] { return noneMinimised(); }, 30000));
}
