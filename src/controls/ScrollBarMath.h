#pragma once
// Geometry and position arithmetic of the two picture scroll bars, kept apart from the
// widgets so that it can be checked without a screen.
#include <QRect>

namespace controls {

// --- TWOwnrScrllBar (always laid out along one axis; `length` is the height of a vertical bar)

// Free run of the thumb: length - (2 * buttonHeight + trackHeight + 1).
int ownrFreeTrack(int length, int buttonHeight, int trackHeight);

// Leading edge of the thumb. A bar whose Min equals Max (a list that just fits) keeps the
// thumb at the start of the track instead of dividing by zero.
int ownrThumbStart(int position, int min, int max, int length, int buttonHeight, int trackHeight);

// Position that a drag puts the thumb at: `pointer` is the mouse coordinate along the bar,
// `grab` the distance from the thumb's leading edge at which the thumb was taken. The result
// lies within Min .. Max (a drag past either end stops there).
int ownrDragPosition(int pointer, int grab, int min, int max, int length, int buttonHeight,
                     int trackHeight);

// Thumb length after AutoSizeTrack is switched on (measured with the old thumb length).
int ownrAutoTrackHeight(int length, int buttonHeight, int oldTrackHeight, int min, int max,
                        int minTrackSize);

// --- TALScrollBar

enum class AlArea { BtnArrowDown, BtnArrowUp, TrackDown, TrackUp, Scroller, None };

struct AlLayout
{
    QRect btnArrowDown; // the decreasing button (left or top)
    QRect btnArrowUp;   // the increasing button (right or bottom)
    QRect trackDown;    // the track before the scroller
    QRect trackUp;      // the track after it
    QRect scroller;
    bool scrollerShown = false;
    int buttonWidth = 0; // ButtonWidth as clamped to 0 .. half the length

    QRect rect(AlArea area) const;
    // The first area (in the order of AlArea) that holds the point; None when none does.
    AlArea hit(const QPoint &p) const;
};

// Areas of a bar of the given size. `horizontal` lays the bar out along x.
AlLayout alLayout(int width, int height, bool horizontal, int buttonWidth, int scrollerWidth,
                  int position, int min, int max);

// Position that dragging the scroller to `pointer` (coordinate along the bar) gives, with
// `grab` the offset inside the scroller where it was taken; clamped to Min .. Max.
int alDragPosition(int pointer, int grab, int length, int buttonWidth, int scrollerWidth,
                   int min, int max);

} // namespace controls
