#pragma once
// Anti-aliased text by supersampling: the text is drawn at twice the size (the canvas font
// under a doubled scale, so lines break and stand exactly where the text was measured) and
// every 2 x 2 block is averaged back into one pixel. The text is drawn in the painter's font with
// its pen colour. Pixels where no text falls are left as they were: the doubled text is drawn
// on a transparent layer, averaged with its coverage, and laid over the canvas, which gives
// the average of the four covering sub-pixels over any background and works on any paint
// device (widget, image, printer).
#include <QRect>
#include <QString>

class QPainter;

// The text on one line with its top-left corner at (X, Y). The area touched is at most
// (X, Y) .. (X + text width + 20, Y + text height).
void DrawAntiAliasText(QPainter &Canvas, int X, int Y, const QString &Text);
// The text laid out with the DT_* Flags in Rect, moved by (X, Y). Works for a rectangle
// anywhere on the canvas. The area touched is Rect moved by (X, Y); the text starts at the
// rectangle's left edge, so no line loses its first letter's edge.
void DrawAntiAliasTextRect(QPainter &Canvas, const QRect &Rect, int X, int Y, const QString &Text,
                           unsigned Flags);
