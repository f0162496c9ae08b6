#include "controls/ScrollBarMath.h"

#include <gtest/gtest.h>

using namespace controls;

struct ThumbCase
{
    int position, min, max, length, buttonHeight, trackHeight, expectedTop;
};

TEST(OwnrScrollBarGeometry, ThumbTopTable)
{
    const ThumbCase cases[] = {
        {50, 0, 100, 200, 21, 15, 93},   // s = 142: Round(71) + 22
        {0, 0, 100, 200, 21, 15, 22},    // at Min: right under the top arrow
        {100, 0, 100, 200, 21, 15, 164}, // at Max: 142 + 22, thumb ends at the bottom arrow
        {1, 1, 100, 100, 18, 18, 19},    // defaults, at Min
        {50, 1, 100, 100, 18, 18, 41},   // 49 * 45 / 99 = 22.27 -> 22, + 19
        {3, 3, 3, 120, 18, 18, 19},      // Min = Max (a list that just fits): no division
        {5, 5, 5, 200, 21, 15, 22},
        {1, 0, 2, 21, 10, 0, 11},        // s = 0 -> offset 0
        {1, 0, 8, 20, 0, 0, 3},          // 1 * 19 / 8 = 2.375 -> 2, + 1
        {1, 0, 4, 11, 0, 0, 3},          // s = 10: 2.5 -> 2 (halves to even), + 1
        {3, 0, 4, 11, 0, 0, 9},          // 7.5 -> 8, + 1
    };
    for (const ThumbCase &c : cases) {
        EXPECT_EQ(ownrThumbStart(c.position, c.min, c.max, c.length, c.buttonHeight, c.trackHeight),
                  c.expectedTop)
            << "position " << c.position << " range " << c.min << ".." << c.max;
    }
}

TEST(OwnrScrollBarGeometry, DragIsTheInverseOfTheThumbAndHonoursMin)
{
    // A bar scrolling 10..60: grabbing the thumb and moving it onto a thumb position gives
    // that position back, not one offset by Min.
    const int len = 200, bh = 21, th = 15, mn = 10, mx = 60;
    for (int pos = mn; pos <= mx; ++pos) {
        const int top = ownrThumbStart(pos, mn, mx, len, bh, th);
        EXPECT_EQ(ownrDragPosition(top + 5, 5, mn, mx, len, bh, th), pos) << pos;
    }
}

TEST(OwnrScrollBarGeometry, DragPastEitherEndStopsThere)
{
    EXPECT_EQ(ownrDragPosition(1000, 3, 10, 60, 200, 21, 15), 60);
    EXPECT_EQ(ownrDragPosition(-1000, 3, 10, 60, 200, 21, 15), 10);
    // No room to move or no range: the drag stays at Min instead of dividing by zero.
    EXPECT_EQ(ownrDragPosition(50, 0, 10, 10, 200, 21, 15), 10);
    EXPECT_EQ(ownrDragPosition(50, 0, 0, 10, 30, 10, 15), 0);
}

TEST(OwnrScrollBarGeometry, AutoSizedTrackKeepsTheMinimum)
{
    // s = 100 - (36 + 18 + 1) = 45; 45 + 1 - 20 = 26.
    EXPECT_EQ(ownrAutoTrackHeight(100, 18, 18, 1, 20, 6), 26);
    EXPECT_EQ(ownrAutoTrackHeight(100, 18, 18, 1, 100, 6), 6);
}

TEST(AlScrollBarLayout, HorizontalAreasFollowThePosition)
{
    // 150 x 18 with 18-pixel buttons: free 114, scroller 15 moves over 99 pixels.
    AlLayout l = alLayout(150, 18, true, 18, 15, 0, 0, 100);
    EXPECT_EQ(l.btnArrowDown, QRect(0, 0, 18, 18));
    EXPECT_EQ(l.btnArrowUp, QRect(132, 0, 18, 18));
    EXPECT_TRUE(l.scrollerShown);
    EXPECT_EQ(l.scroller, QRect(18, 0, 15, 18));
    EXPECT_TRUE(l.trackDown.isEmpty());
    EXPECT_EQ(l.trackUp, QRect(33, 0, 99, 18));

    l = alLayout(150, 18, true, 18, 15, 50, 0, 100);
    EXPECT_EQ(l.scroller.left(), 18 + 50); // Round(49.5) = 50 (to even)
    l = alLayout(150, 18, true, 18, 15, 100, 0, 100);
    EXPECT_EQ(l.scroller.right() + 1, 132);

    EXPECT_EQ(l.hit(QPoint(5, 5)), AlArea::BtnArrowDown);
    EXPECT_EQ(l.hit(QPoint(140, 5)), AlArea::BtnArrowUp);
    EXPECT_EQ(l.hit(QPoint(60, 5)), AlArea::TrackDown);
    EXPECT_EQ(l.hit(QPoint(125, 5)), AlArea::Scroller);
    EXPECT_EQ(l.hit(QPoint(200, 5)), AlArea::None);
}

TEST(AlScrollBarLayout, HonoursMin)
{
    // A slider over 5..10 at 5 starts at the beginning of the track, at 10 ends at its end.
    EXPECT_EQ(alLayout(100, 18, true, 0, 10, 5, 5, 10).scroller.left(), 0);
    EXPECT_EQ(alLayout(100, 18, true, 0, 10, 10, 5, 10).scroller.left(), 90);
    EXPECT_EQ(alDragPosition(45, 0, 100, 0, 10, 5, 10), 7); // 5 + 2.5, halves to even
    EXPECT_EQ(alDragPosition(54, 0, 100, 0, 10, 5, 10), 8); // 60% of 5..10
    EXPECT_EQ(alDragPosition(0, 0, 100, 0, 10, 5, 10), 5);
    // Min = Max: scroller at the start, dragging stays at Min.
    EXPECT_EQ(alLayout(100, 18, true, 0, 10, 5, 5, 5).scroller.left(), 0);
    EXPECT_EQ(alDragPosition(70, 0, 100, 0, 10, 5, 5), 5);
}

TEST(AlScrollBarLayout, ScrollerLargerThanTheFreeSpaceIsHidden)
{
    const AlLayout l = alLayout(60, 18, true, 18, 30, 50, 0, 100);
    EXPECT_FALSE(l.scrollerShown);
    EXPECT_EQ(l.scroller.width(), 0);
    EXPECT_EQ(l.hit(QPoint(18, 5)), AlArea::TrackUp);
}

TEST(AlScrollBarLayout, ButtonWidthIsClampedToHalfTheLength)
{
    const AlLayout l = alLayout(30, 18, true, 40, 3, 0, 0, 10);
    EXPECT_EQ(l.buttonWidth, 15);
    EXPECT_FALSE(l.scrollerShown);
}

TEST(AlScrollBarLayout, VerticalRunsAlongY)
{
    const AlLayout l = alLayout(18, 150, false, 18, 15, 100, 0, 100);
    EXPECT_EQ(l.btnArrowDown, QRect(0, 0, 18, 18));
    EXPECT_EQ(l.btnArrowUp, QRect(0, 132, 18, 18));
    EXPECT_EQ(l.scroller, QRect(0, 117, 18, 15));
}

TEST(AlScrollBarLayout, DragPastTheEndLeavesMax)
{
    EXPECT_EQ(alDragPosition(500, 4, 150, 0, 15, 0, 100), 100);
    EXPECT_EQ(alDragPosition(-50, 4, 150, 0, 15, 0, 100), 0);
}
