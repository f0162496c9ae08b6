#pragma once
// Geometry of the on-screen keyboard of national letters: its size for a number of keys and
// which key lies under a point.
#include <QRect>
#include <QSize>
#include <QString>

namespace controls {

constexpr int kKeysPerRow = 6;
constexpr int kKeyPitchX = 22;
constexpr int kKeyPitchY = 23;
constexpr int kKeyboardMaxWidth = 150;

// Width and height of a keyboard of `keyCount` keys whose key width is `buttonSize`.
QSize keyboardSize(int keyCount, int buttonSize);

// The cell of key number `key` (1-based): six keys a row, 22 x 23 each, from (10, 21).
QRect keyCell(int key);
// The face of the key: the cell without its last two columns and rows, which are the gap
// to the next key.
QRect keyFace(int key);
// The rectangle the letter is centred in.
QRect keyLetterRect(int key);

// Number of the key whose face holds `p` (1-based), 0 when the point is on the frame, in a
// gap between keys or past the last key.
int symbolAt(const QPoint &p, int keyCount);

// The symbols as the keyboard keeps them: characters below code 33 removed at both ends.
QString trimSymbols(const QString &symbols);

} // namespace controls
