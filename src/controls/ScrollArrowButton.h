#pragma once
// The arrow button the scroll bars draw when their skin has no picture for it: a raised
// (or pressed) button with a filled triangle pointing to the start or the end of the bar.
#include <QColor>
#include <QRect>

class QPainter;
class QPalette;

namespace controls {

void drawScrollArrowButton(QPainter &p, const QRect &r, bool towardsStart, bool vertical,
                           bool pressed, const QColor &arrow, const QPalette &pal);

} // namespace controls
