/*
 * Computes where the parts of two kinds of scroll bar lie and which position a drag gives. The
 * ownr functions work on one axis: ownrFreeTrack gives the thumb's free run, which ownrThumbStart,
 * ownrDragPosition and ownrAutoTrackHeight all build on. alLayout splits a bar into two buttons,
 * two track pieces and a scroller, hit finds which of them holds a point, and alDragPosition
 * reverses the scroller placement. All rounding goes through platform::roundHalfEven.
 */
#include "controls/ScrollBarMath.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace controls {

int ownrFreeTrack(int length, int buttonHeight, int trackHeight)
{
    // Example: length 100, buttons 16, thumb 20 gives 100 - (32 + 20 + 1) = 47.
    return length - (2 * buttonHeight + trackHeight + 1);
}

int ownrThumbStart(int position, int min, int max, int length, int buttonHeight, int trackHeight)
{
    const int s = ownrFreeTrack(length, buttonHeight, trackHeight);
    int offset = 0;
    if (max != min) {
        // The original keeps this ratio in single precision; so do we, so that thumbs land
        // on the same pixel.
        const float ratio = float(position - min) * float(s) / float(max - min);
        // Example: position 5 in 0..10 with a free run of 47 gives 23.5, rounded to the even 24,
        // so the thumb starts at 24 + 16 + 1 = 41.
        offset = platform::roundHalfEven(ratio);
    }
    return offset + buttonHeight + 1;
}

int ownrDragPosition(int pointer, int grab, int min, int max, int length, int buttonHeight,
                     int trackHeight)
{
    const int s = ownrFreeTrack(length, buttonHeight, trackHeight);
    // An empty or negative run, or an empty range, would divide by zero or flip the direction, so
    // the result stays at min.
    if (s <= 0 || max <= min)
        return min;
    // Inverse of ownrThumbStart: the thumb's leading edge sits at offset + buttonHeight + 1.
    const int offset = pointer - grab - buttonHeight - 1;
    // Example: pointer 60, grab 3, buttons 16 gives offset 40; with a run of 47 over 0..10 that is
    // 8.51, rounded to 9.
    const int v = min + platform::roundHalfEven(double(offset) * double(max - min) / double(s));
    return std::clamp(v, min, max);
}

int ownrAutoTrackHeight(int length, int buttonHeight, int oldTrackHeight, int min, int max,
                        int minTrackSize)
{
    const int s = ownrFreeTrack(length, buttonHeight, oldTrackHeight);
    // Example: a run of 47 with range 0..30 gives a thumb of 17, unless minTrackSize is larger.
    return std::max(s + min - max, minTrackSize);
}

QRect AlLayout::rect(AlArea area) const
{
    switch (area) {
    case AlArea::BtnArrowDown: return btnArrowDown;
    case AlArea::BtnArrowUp: return btnArrowUp;
    case AlArea::TrackDown: return trackDown;
    case AlArea::TrackUp: return trackUp;
    case AlArea::Scroller: return scroller;
    case AlArea::None: break;
    }
    // None, or any value not listed, gives an empty rectangle.
    return {};
}

AlArea AlLayout::hit(const QPoint &p) const
{
    // The first match wins, so where rectangles touch, the earlier area takes the point.
    for (AlArea a : {AlArea::BtnArrowDown, AlArea::BtnArrowUp, AlArea::TrackDown,
                     AlArea::TrackUp, AlArea::Scroller}) {
        if (rect(a).contains(p))
            return a;
    }
    return AlArea::None;
}

namespace {

// A span [from, to) along the bar turned into a rectangle across its whole thickness.
QRect span(bool horizontal, int from, int to, int thickness)
{
    // A span whose end lies before its start becomes zero long rather than negative.
    const int len = std::max(0, to - from);
    return horizontal ? QRect(from, 0, len, thickness) : QRect(0, from, thickness, len);
}

} // namespace

AlLayout alLayout(int width, int height, bool horizontal, int buttonWidth, int scrollerWidth,
                  int position, int min, int max)
{
    const int length = horizontal ? width : height;
    const int thickness = horizontal ? height : width;
    AlLayout l;
    // The two buttons can never overlap. Example: length 30 and ButtonWidth 20 give buttons of 15.
    const int bw = std::clamp(buttonWidth, 0, std::max(0, length / 2));
    l.buttonWidth = bw;
    l.btnArrowDown = span(horizontal, 0, bw, thickness);
    l.btnArrowUp = span(horizontal, length - bw, length, thickness);

    const int free = (length - bw) - bw;
    int scrollFrom = bw;
    int scrollTo = bw;
    // If the scroller does not fit strictly inside the run, it stays hidden as a zero-length span
    // at bw. trackDown is then empty and trackUp covers the whole run.
    if (scrollerWidth < free) {
        double p = 0.0;
        if (max > min)
            p = double(position - min) / double(max - min) * 100.0;
        // Example: length 200, bw 20, free 160, scroller 40, position 25 in 0..100: p is 25, 120 *
        // 25 / 100 = 30, so the scroller covers 50..90.
        scrollFrom = platform::roundHalfEven(double(free - scrollerWidth) * p / 100.0) + bw;
        scrollTo = scrollFrom + scrollerWidth;
        l.scrollerShown = true;
    }
    l.scroller = span(horizontal, scrollFrom, scrollTo, thickness);
    l.trackDown = span(horizontal, bw, scrollFrom, thickness);
    l.trackUp = span(horizontal, scrollTo, length - bw, thickness);
    return l;
}

int alDragPosition(int pointer, int grab, int length, int buttonWidth, int scrollerWidth,
                   int min, int max)
{
    const int bw = std::clamp(buttonWidth, 0, std::max(0, length / 2));
    const int t = length - 2 * bw - scrollerWidth;
    if (t <= 0 || max <= min)
        return min;
    // This inverts the placement in alLayout. Example: pointer 70, grab 20, bw 20, travel 120
    // gives 25% and so position 25 in 0..100.
    const double p = double(pointer - bw - grab) / double(t) * 100.0;
    const int v = min + platform::roundHalfEven(double(max - min) * p / 100.0);
    return std::clamp(v, min, max);
}

} // namespace controls
