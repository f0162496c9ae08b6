#pragma once
// Rows of the plain text lists, tall enough for the accents over Polish capitals ("Ć", "Ś",
// "Ż") and the tails below ("ą", "ę"): some fonts (Wine's Tahoma among them) report a line
// height that leaves those outside the row, so a list at that height cuts them off and its
// lines touch.
class QAbstractItemView;
class QFont;

namespace controls {

// The height of a list row of one line of text in `font`: the line height, widened on both
// sides by what the letters reach beyond it, and a pixel of air above and below.
int TextRowHeight(const QFont &font);

// Gives the view's rows at least TextRowHeight of their font; they are drawn as before.
void FitRowsToText(QAbstractItemView *view);

} // namespace controls
