/*
 * Drives the two custom scroll bars with simulated mouse presses, moves and releases, and checks
 * the resulting position, signals and painting. TWOwnrScrllBar is tested for arrow and track
 * clicks, thumb drags clamped to Min and Max, and a zero range. TALScrollBar is tested for its
 * setter guards, the OnScroll hook, the disabled state, its single child repeat timer and leave
 * events. The last two tests cover ScrollWithWheel, which routes wheel turns over a list to a bar
 * beside it, and WheelNotches, which sums partial angle deltas into whole notches.
 */
#include "controls/ALScrollBar.h"
#include "controls/WOwnrScrllBar.h"
#include "controls/WheelScrolling.h"

#include "TurnWheel.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

TEST(WOwnrScrllBar, ClicksStepAndStopAtTheEnds)
{
    TWOwnrScrllBar bar;
    bar.resize(20, 200);
    bar.setMin(0);
    bar.setMax(100);
    bar.setButtonHeight(21);
    bar.setTrackHeight(15);
    bar.setPosition(50);
    // Same geometry as the thumb table: the free space is 200 - (42 + 15 + 1) = 142, Round(50 *
    // 142 / 100) = 71, and adding 22 below the top arrow gives 93.
    EXPECT_EQ(bar.ThumbRect().top(), 93);

    QSignalSpy changed(&bar, &TWOwnrScrllBar::changed);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(10, 5)); // top arrow: one step
    EXPECT_EQ(bar.Position(), 49);
    EXPECT_EQ(bar.LastChange(), -1);
    // y = 195 falls in the bottom 21-pixel arrow, stepping back down to 50.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(10, 195));
    EXPECT_EQ(bar.Position(), 50);
    EXPECT_EQ(changed.count(), 2);

    bar.setPosition(98); // a track click that would pass Max does nothing
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(10, 170));
    EXPECT_EQ(bar.Position(), 98);
    bar.setPosition(101); // outside the range: ignored
    EXPECT_EQ(bar.Position(), 98);
    bar.SetNewPosition(10);
    EXPECT_EQ(bar.Position(), 10);
    // Only one of setPosition(98) and SetNewPosition(10) adds to the change count, which goes from
    // 2 to 3.
    EXPECT_EQ(changed.count(), 3);
}

TEST(WOwnrScrllBar, DragFollowsTheThumbAndStopsAtTheEnd)
{
    TWOwnrScrllBar bar;
    bar.resize(20, 200);
    bar.setMin(5);
    bar.setMax(25);
    bar.setButtonHeight(21);
    bar.setTrackHeight(15);
    bar.setPosition(5);
    const QPoint grab = bar.ThumbRect().center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(&bar, grab + QPoint(0, 1)); // a pixel's move does not jump
    EXPECT_EQ(bar.Position(), 5);
    // Moves far past either end clamp to Max 25 and Min 5, not to positions offset by Min.
    QTest::mouseMove(&bar, grab + QPoint(0, 500));
    EXPECT_EQ(bar.Position(), 25);
    QTest::mouseMove(&bar, grab + QPoint(0, -500));
    EXPECT_EQ(bar.Position(), 5);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grab);
}

TEST(WOwnrScrllBar, MinEqualToMaxIsSafe)
{
    // The login list with six users: nothing to scroll.
    TWOwnrScrllBar bar;
    bar.resize(20, 150);
    bar.setMin(0);
    bar.setMax(0);
    bar.setPosition(0);
    // With Min equal to Max, the thumb sits right under the default 18-pixel arrow: 18 + 1 = 19.
    EXPECT_EQ(bar.ThumbRect().top(), 19);
    const QPoint grab = bar.ThumbRect().center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
    // There is no range to map the drag onto, so the position stays 0.
    QTest::mouseMove(&bar, grab + QPoint(0, 40));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grab);
    EXPECT_EQ(bar.Position(), 0);
    bar.grab(); // paints without dividing by zero
}

TEST(ALScrollBar, DisabledBarKeepsAPositionSetMeanwhile)
{
    TALScrollBar bar;
    bar.setMin(2);
    bar.setPosition(40);
    bar.setEnabled(false);
    EXPECT_EQ(bar.Position(), 2); // a disabled bar rests at its start
    // A position set while disabled is kept and reported, and it survives enabling.
    bar.setPosition(70);
    EXPECT_EQ(bar.Position(), 70);
    bar.setEnabled(true);
    EXPECT_EQ(bar.Position(), 70);
    bar.setPosition(500);
    // 500 is clamped to the default Max of 100.
    EXPECT_EQ(bar.Position(), 100);
}

TEST(ALScrollBar, SettersGuardTheirRanges)
{
    TALScrollBar bar;
    bar.setPosition(80);
    // Lowering Max below the current position pulls the position down with it.
    bar.setMax(50);
    EXPECT_EQ(bar.Position(), 50);
    // A Max below Min and a Min above Max are both refused, leaving the old bound in place.
    bar.setMax(-1);
    EXPECT_EQ(bar.Max(), 50);
    bar.setMin(60);
    EXPECT_EQ(bar.Min(), 0);
    bar.setSmallChange(5); // must stay below LargeChange (5)
    EXPECT_EQ(bar.SmallChange(), 1);
    // A zero LargeChange is refused and the value stays 5.
    bar.setLargeChange(0);
    EXPECT_EQ(bar.LargeChange(), 5);
    // A scroller width of 1 ends at 3, and a button width of 500 is clamped to 75, half the bar's
    // length.
    bar.setScrollerWidth(1);
    EXPECT_EQ(bar.ScrollerWidth(), 3);
    bar.setButtonWidth(500);
    EXPECT_EQ(bar.ButtonWidth(), 75);
}

TEST(ALScrollBar, OnScrollMayChangeTheNewPosition)
{
    TALScrollBar bar;
    // The hook sees the target before it is stored and may rewrite it through the reference: 37
    // becomes 30, while PreviousPosition still holds the old 0.
    bar.OnScroll = [](TAlCustomScrollBar *, TScrollCode code, int &pos) {
        EXPECT_EQ(code, scPosition);
        pos = pos / 10 * 10;
    };
    QSignalSpy changed(&bar, &TALScrollBar::changed);
    bar.setPosition(37);
    EXPECT_EQ(bar.Position(), 30);
    EXPECT_EQ(bar.PreviousPosition(), 0);
    EXPECT_EQ(changed.count(), 1);
}

TEST(ALScrollBar, PlainSliderDragPastTheEndLeavesMax)
{
    TALScrollBar bar;
    // With no arrows, the whole length is track and the slider runs over 1..6.
    bar.setButtonWidth(0);
    bar.setMin(1);
    bar.setMax(6);
    bar.setPosition(1);
    const QPoint grab = bar.Layout().scroller.center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
    EXPECT_EQ(bar.MouseDownAt(), controls::AlArea::Scroller);
    QTest::mouseMove(&bar, grab + QPoint(400, 0));
    EXPECT_EQ(bar.Position(), 6);
    QTest::mouseMove(&bar, grab + QPoint(-400, 0));
    EXPECT_EQ(bar.Position(), 1);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grab);
    // Release clears the pressed state.
    EXPECT_FALSE(bar.MouseIsDown());
}

TEST(ALScrollBar, QuickClickOnAnArrowStepsOnce)
{
    TALScrollBar bar;
    bar.setPosition(10);
    // x = 145 hits the right arrow, which steps up; x = 5 hits the left one, which steps down.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(145, 9));
    EXPECT_EQ(bar.Position(), 11);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_EQ(bar.Position(), 10);
    QTest::qWait(120); // no step after the release
    EXPECT_EQ(bar.Position(), 10);
}

TEST(ALScrollBar, HeldButtonRepeatsEvery50msAndStopsWhenTheMouseLeavesIt)
{
    TALScrollBar bar;
    bar.setMax(1000);
    bar.setPosition(500);
    bar.show();
    // When each step came, counted from just before the press. A busy machine makes the
    // repeats late, never early, so only their earliest times are checked.
    QList<qint64> at;
    QElapsedTimer clock;
    QObject::connect(&bar, &TALScrollBar::changed, [&] { at << clock.elapsed(); });
    clock.start();
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(145, 9));
    EXPECT_EQ(bar.Position(), 501); // one step at the press
    // The repeat is driven by the bar's only child QTimer, which the press starts with
    // RepeatInterval.
    const QList<QTimer *> timers = bar.findChildren<QTimer *>();
    ASSERT_EQ(timers.size(), 1);
    const QTimer *repeat = timers.first();
    EXPECT_TRUE(repeat->isActive());
    EXPECT_EQ(repeat->interval(), TAlCustomScrollBar::RepeatInterval);

    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.Position() >= 505; }, 30000));
    // Each changed signal is one step, so the number of timestamps accounts for the whole move
    // from 500.
    EXPECT_EQ(bar.Position(), 500 + at.size());
    // The i-th repeat may come late, but never before i intervals have passed since the press.
    for (int i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i], i * TAlCustomScrollBar::RepeatInterval) << "repeat " << i;

    QTest::mouseMove(&bar, QPoint(60, 9)); // off the button, still pressed
    const int afterLeaving = bar.Position();
    // The next tick finds the mouse gone and ends the repeat; nothing steps after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !repeat->isActive(); }, 30000));
    QTest::qWait(150);
    EXPECT_EQ(bar.Position(), afterLeaving);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(60, 9));
}

TEST(ALScrollBar, TrackRepeatsByLargeChangeUntilTheScrollerArrives)
{
    TALScrollBar bar;
    bar.setPosition(0);
    bar.show();
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(120, 9));
    // The press itself makes one LargeChange step of 5.
    EXPECT_EQ(bar.Position(), 5);
    // The track after the scroller shrinks as it comes: the steps end once the scroller is
    // under the mouse (at 90 it spans 107..121).
    QTRY_COMPARE_WITH_TIMEOUT(bar.Position(), 90, 30000);
    // Once the scroller covers the mouse, the repeat stays stopped.
    QTest::qWait(150);
    EXPECT_EQ(bar.Position(), 90);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(120, 9));
}

TEST(ALScrollBar, DisabledBarDrawsNoScroller)
{
    TALScrollBar bar;
    bar.resize(150, 18);
    QImage back(150, 18, QImage::Format_RGB32);
    back.fill(Qt::white);
    QImage thumb(15, 18, QImage::Format_RGB32);
    thumb.fill(Qt::red);
    bar.setIMG_BKG(back);
    bar.setIMG_SUWAK(thumb);
    bar.setPosition(50);
    const QImage enabled = bar.grab().toImage();
    bar.setEnabled(false);
    // A disabled bar rests at Min, so the position is set again to keep the scroller where it was
    // in the enabled grab and compare the same pixel.
    bar.setPosition(50);
    const QImage disabled = bar.grab().toImage();
    const QPoint mid = bar.Layout().scroller.center();
    EXPECT_EQ(QColor(enabled.pixel(mid)), QColor(Qt::red));
    EXPECT_EQ(QColor(disabled.pixel(mid)), QColor(Qt::white));
}

TEST(ALScrollBar, LeavingDuringADragKeepsThePosition)
{
    TALScrollBar bar;
    bar.setButtonWidth(0);
    bar.setPosition(0);
    const QPoint grab = bar.Layout().scroller.center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(&bar, grab + QPoint(60, 0));
    const int dragged = bar.Position();
    EXPECT_GT(dragged, 30);
    QSignalSpy out(&bar, &TALScrollBar::mouseOut);
    QEvent leave(QEvent::Leave);
    // A leave during a drag signals mouseOut once and clears mouseInControl, but does not reset
    // the dragged position.
    QCoreApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(out.count(), 1);
    EXPECT_FALSE(bar.mouseInControl());
    EXPECT_EQ(bar.Position(), dragged);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grab + QPoint(60, 0));
}

// The wheel over a list moves the bar beside it by the desktop's lines a notch, the program's
// own bars and Qt's alike, and stops at the ends; over the bar itself the same. A hidden bar
// leaves the wheel to the list's window.
TEST(WheelScrolling, TheWheelOverAListMovesItsBarUpToTheEnds)
{
    // Each case builds one bar kind as a child of the window and reads its position in that kind's
    // own terms.
    struct Case
    {
        const char *bar;
        std::function<QWidget *(QWidget *parent)> make;
        std::function<int(QWidget *)> position;
    };
    const Case cases[] = {
        {"TALScrollBar",
         [](QWidget *parent) {
             auto *b = new TALScrollBar(parent);
             b->setKind(TAlCustomScrollBar::sbVertical);
             b->setGeometry(200, 0, 18, 200);
             b->setMax(10);
             return b;
         },
         [](QWidget *b) { return static_cast<TALScrollBar *>(b)->Position(); }},
        {"TWOwnrScrllBar",
         [](QWidget *parent) {
             auto *b = new TWOwnrScrllBar(parent);
             b->setGeometry(200, 0, 20, 200);
             b->setMin(0);
             b->setMax(10);
             b->setPosition(0);
             return b;
         },
         [](QWidget *b) { return static_cast<TWOwnrScrllBar *>(b)->Position(); }},
        {"QScrollBar",
         [](QWidget *parent) {
             auto *b = new QScrollBar(Qt::Vertical, parent);
             b->setGeometry(200, 0, 18, 200);
             b->setRange(0, 10);
             return b;
         },
         [](QWidget *b) { return static_cast<QScrollBar *>(b)->value(); }},
    };
    const int lines = QApplication::wheelScrollLines();
    // With three lines a notch, the trace is 3, then 6, then 5 notches clamped at 10, one notch
    // back on the bar to 7, and nine back stopping at 0.
    ASSERT_LT(lines, 5) << "the cases expect the desktop's three lines a notch";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bar);
        QWidget window;
        window.resize(240, 200);
        auto *list = new QWidget(&window);
        list->setGeometry(0, 0, 200, 200);
        QWidget *bar = c.make(&window);
        // The list is a plain QWidget, so every move of the bar comes from the link
        // ScrollWithWheel sets up.
        controls::ScrollWithWheel(list, bar);
        window.show();

        EXPECT_TRUE(testsupport::TurnWheel(list, QPoint(50, 50), 1));
        EXPECT_EQ(c.position(bar), lines);
        EXPECT_TRUE(testsupport::TurnWheel(list, QPoint(50, 10), 1));
        EXPECT_EQ(c.position(bar), 2 * lines);
        EXPECT_TRUE(testsupport::TurnWheel(list, QPoint(50, 50), 5));
        EXPECT_EQ(c.position(bar), 10) << "the last notch stops at the end";
        EXPECT_TRUE(testsupport::TurnWheel(bar, QPoint(9, 100), -1));
        EXPECT_EQ(c.position(bar), 10 - lines);
        EXPECT_TRUE(testsupport::TurnWheel(list, QPoint(50, 50), -9));
        EXPECT_EQ(c.position(bar), 0);

        bar->hide();
        EXPECT_FALSE(testsupport::TurnWheel(list, QPoint(50, 50), 1));
        EXPECT_EQ(c.position(bar), 0);
    }
}

// A touchpad's fine turns count once they make a notch; a notch away from the user goes up.
TEST(WheelScrolling, FineTurnsAddUpToNotches)
{
    controls::WheelNotches notches;
    // Builds a bare vertical wheel event with the given angle delta and hands it to the shared
    // accumulator.
    const auto turn = [&](int angle) {
        QWheelEvent e(QPointF(), QPointF(), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        return notches.take(&e);
    };
    // At 120 per notch, -60 leaves half a notch and the next -60 completes one, returned as 1.
    // Then -300 gives 2 with -60 left over, and +180 against that nets +120, returned as -1.
    EXPECT_EQ(turn(-60), 0);
    EXPECT_EQ(turn(-60), 1);
    EXPECT_EQ(turn(-300), 2);
    EXPECT_EQ(turn(180), -1) << "the half notch down that was left over takes half of it back";
    EXPECT_EQ(turn(120), -1);
}
