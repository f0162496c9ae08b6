// Work put off until a window's first frame: it comes after that paint, once, and never after
// anything that could need it.
#include "shell/AfterFirstFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMetaObject>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

using shell::AfterFirstFrame;

namespace {

// A window that counts its paints and notes, for every event of the learner's that reaches
// it, whether the work had been done by then.
class Probe final : public QWidget
{
public:
    int paints = 0;
    std::function<bool()> workDone;
    QList<bool> doneAtInput;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
    void keyPressEvent(QKeyEvent *) override { doneAtInput.append(workDone()); }
    void mousePressEvent(QMouseEvent *) override { doneAtInput.append(workDone()); }
    void closeEvent(QCloseEvent *e) override
    {
        doneAtInput.append(workDone());
        e->ignore();
    }
};

} // namespace

TEST(AfterFirstFrame, WorkComesOnceAfterTheWindowsFirstPaint)
{
    Probe window;
    window.resize(200, 100);
    int runs = 0, paintsBeforeWork = -1;
    AfterFirstFrame after(&window, [&] {
        ++runs;
        paintsBeforeWork = window.paints;
    });
    window.show();
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 30000));
    EXPECT_EQ(paintsBeforeWork, 1);
    window.update();
    QTest::qWait(50);
    after.finish();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(after.done());
}

// Before the first paint, whatever could reach code that counts on the work gets it done
// first: the learner's keys, clicks and closing, and timers.
TEST(AfterFirstFrame, AnythingThatCouldNeedTheWorkWaitsForIt)
{
    struct Case
    {
        const char *name;
        std::function<void(Probe &, const std::function<bool()> &, QList<bool> &)> act;
    };
    const Case cases[] = {
        {"key", [](Probe &w, auto &, auto &) { QTest::keyClick(&w, Qt::Key_A); }},
        {"click", [](Probe &w, auto &, auto &) { QTest::mouseClick(&w, Qt::LeftButton); }},
        {"close", [](Probe &w, auto &, auto &) { w.close(); }},
        {"timer", [](Probe &, auto &done, auto &seen) {
             QTimer::singleShot(1, [&done, &seen] { seen.append(done()); });
             QTest::qWait(30);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Probe window; // never shown, so never painted
        bool done = false;
        AfterFirstFrame after(&window, [&] { done = true; });
        const std::function<bool()> workDone = [&] { return done; };
        window.workDone = workDone;
        c.act(window, workDone, window.doneAtInput);
        ASSERT_EQ(window.doneAtInput.size(), 1);
        EXPECT_TRUE(window.doneAtInput.first());
    }
}

// Neither a queued call (the window group posts one as the login is shown, the windowing
// system others) nor a picture of the window taken before it is shown has the work done: it
// waits for the frame on the screen. (A queued call used to have it done before the login was
// drawn at all.)
TEST(AfterFirstFrame, QueuedCallsAndPicturesBeforeTheFrameLeaveTheWorkForAfterIt)
{
    Probe window;
    window.resize(200, 100);
    bool done = false;
    int paintsAtWork = -1;
    AfterFirstFrame after(&window, [&] {
        done = true;
        paintsAtWork = window.paints;
    });
    (void)window.grab();
    const int paintsOffScreen = window.paints;
    ASSERT_GT(paintsOffScreen, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(done) << "a picture of the window was taken for its frame";

    QList<bool> doneAtCall;
    QMetaObject::invokeMethod(qApp, [&] { doneAtCall.append(done); }, Qt::QueuedConnection);
    QTimer::singleShot(0, &window, [&] { doneAtCall.append(done); });
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
    EXPECT_EQ(doneAtCall, (QList<bool>{false, false}));
    EXPECT_GT(paintsAtWork, paintsOffScreen);
}

// A window that is never drawn leaves the work to the caller; a guard that goes away unused
// does nothing.
TEST(AfterFirstFrame, WorkNotYetDoneIsDoneOnFinishAndNeverAfterDestruction)
{
    Probe window;
    int runs = 0;
    {
        AfterFirstFrame after(&window, [&] { ++runs; });
        EXPECT_FALSE(after.done());
        after.finish();
        after.finish();
    }
    EXPECT_EQ(runs, 1);
    {
        AfterFirstFrame unused(&window, [&] { ++runs; });
    }
    window.workDone = [] { return false; };
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(runs, 1);
}
