#pragma once
// The text calls the controls were written against (text extent, TextOutW, DrawTextW), as a
// small layer over QFontMetrics and QPainter. Text is placed by the top of its line as GDI
// does (not by the base line); the painter's font is the canvas font and its pen colour the
// font colour. Rectangles are QRects; Windows' (Left, Top, Right, Bottom) with exclusive
// right and bottom is QRect(Left, Top, Right - Left, Bottom - Top).
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// DrawText flags, with the values the screens pass.
enum : unsigned {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000,
};

// Width and height in pixels of the text as one line (the text-extent call).
int WideTextWidth(const QFont &font, const QString &text);
int WideTextHeight(const QFont &font, const QString &text);
int WideTextWidth(const QPainter &canvas, const QString &text);
int WideTextHeight(const QPainter &canvas, const QString &text);
// How far below a line's top WideTextOut puts the baseline.
int WideTextAscent(const QFont &font);
// The text on one line with its top-left corner at (x, y).
void WideTextOut(QPainter &canvas, int x, int y, const QString &text);
// The text laid out in the rectangle with the flags. With DT_CALCRECT nothing is drawn and
// the rectangle's right and bottom become those of the laid-out text. Returns the height of
// the text.
int WideDrawText(QPainter &canvas, QRect &rect, const QString &text, unsigned flags);
// The same layout measured without a painter (DT_CALCRECT behaviour).
QRect WideCalcTextRect(const QFont &font, const QRect &rect, const QString &text, unsigned flags);
