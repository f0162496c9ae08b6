/*
 * Maps key numbers to rectangles on a fixed grid and back again, the latter by testing each key
 * face in turn; a keyboard's size follows from its key count alone.
 */
#include "controls/KeyboardLayout.h"

#include <algorithm>

namespace controls {

QSize keyboardSize(int keyCount, int buttonSize)
{
    const int n = std::max(0, keyCount);
    const int width = std::min(n * buttonSize + 18, kKeyboardMaxWidth);
    // The row count is a rounded-up division: 8 keys give 1 + 1 = 2 rows and a height of 2 * 23 +
    // 26 = 72, and with a key width of 22 the width is min(194, 150) = 150.
    const int rows = n / kKeysPerRow + (n % kKeysPerRow != 0 ? 1 : 0);
    return {width, rows * kKeyPitchY + 26};
}

QRect keyCell(int key)
{
    const int c = (key - 1) % kKeysPerRow;
    const int r = (key - 1) / kKeysPerRow;
    return QRect(10 + kKeyPitchX * c, 21 + kKeyPitchY * r, kKeyPitchX, kKeyPitchY);
}

QRect keyFace(int key)
{
    return keyCell(key).adjusted(0, 0, -2, -2);
}

QRect keyLetterRect(int key)
{
    return keyCell(key).adjusted(1, 0, -2, -2);
}

int symbolAt(const QPoint &p, int keyCount)
{
    for (int k = 1; k <= keyCount; ++k) {
        if (keyFace(k).contains(p))
            return k;
    }
    return 0;
}

QString trimSymbols(const QString &symbols)
{
    qsizetype from = 0;
    qsizetype to = symbols.size();
    while (from < to && symbols.at(from).unicode() < 33)
        ++from;
    while (to > from && symbols.at(to - 1).unicode() < 33)
        --to;
    return symbols.mid(from, to - from);
}

} // namespace controls
