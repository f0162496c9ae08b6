#pragma once
// The mouse wheel on the program's lists and views, as learners know it from every desktop
// program: the wheel over a list moves the scroll bar beside it, and the wheel over a scroll
// bar moves the bar. A notch steps the bar by the desktop's lines per notch (three unless set
// otherwise) times the bar's small step; a fine turn (a touchpad) counts once it makes a notch.
class QWheelEvent;
class QWidget;

namespace controls {

// Whole notches in the turns so far; what is left of a fine turn waits for the next one.
class WheelNotches
{
public:
    // Notches of this turn, positive towards the user (down the list).
    int take(const QWheelEvent *event);

private:
    int m_rest = 0;
};

// Lines one notch scrolls.
int WheelLinesPerNotch();

// Where a bar at `position` in `min` .. `max` goes for the turn `event`, by `smallChange` a line,
// up to its ends. A bar with nowhere to go leaves the wheel to the window around it (the event
// is ignored); otherwise the bar takes it.
int WheelPosition(QWheelEvent *event, WheelNotches &notches, int position, int min, int max, int smallChange);

// From now on the wheel over `view`, and over its children that leave the wheel alone,
// moves `bar` (one of the program's scroll bars or a QScrollBar) while the bar is shown and
// enabled; otherwise the wheel goes on to the view's parent as before.
void ScrollWithWheel(QWidget *view, QWidget *bar);

} // namespace controls
