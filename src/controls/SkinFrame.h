#pragma once
// A frame drawn from nine pictures of the skin pack (corners, edges, middle), as the dialog
// windows and the group frames have it.
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace skin {

// Where the corners end: each corner picture covers its size at its corner of the frame.
struct FrameCorners
{
    QSize topLeft, topRight, bottomLeft, bottomRight;
};

// Draws pieces name(1)..name(9), row by row from the top left, over W x H: the corners at
// their natural size, the edges and the middle stretched between the corners.
void DrawNinePieceFrame(QPainter &painter, quint32 handle, const std::function<QString(int)> &name, int W, int H,
                        const FrameCorners &corners);

} // namespace skin
