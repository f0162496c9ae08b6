/*
 * Paints a nine-piece frame through skin::Draw and skin::Stretch. Stretch takes the right and
 * bottom edges rather than a size, so each edge piece runs from one corner's inner edge to the
 * next corner's.
 */
#include "controls/SkinFrame.h"

#include "controls/SkinModule.h"

namespace skin {

void DrawNinePieceFrame(QPainter &p, quint32 h, const std::function<QString(int)> &name, int W, int H,
                        const FrameCorners &corners)
{
    const QSize tl = corners.topLeft, tr = corners.topRight, bl = corners.bottomLeft, br = corners.bottomRight;
    Draw(p, h, name(1), 0, 0);
    Stretch(p, h, name(2), tl.width(), 0, W - tr.width(), tl.height());
    Draw(p, h, name(3), W - tr.width(), 0);
    Stretch(p, h, name(4), 0, tl.height(), tl.width(), H - bl.height());
    Stretch(p, h, name(5), tl.width(), tl.height(), W - tr.width(), H - bl.height());
    // The right edge starts below the top-right corner and ends above the bottom-right one, so
    // corners of unequal height still meet it.
    Stretch(p, h, name(6), W - tr.width(), tr.height(), W, H - br.height());
    Draw(p, h, name(7), 0, H - bl.height());
    Stretch(p, h, name(8), bl.width(), H - bl.height(), W - br.width(), H);
    Draw(p, h, name(9), W - br.width(), H - br.height());
}

} // namespace skin
