/*
 * Keeps picture strips cut into frames of equal width. Add converts each strip to 32-bit ARGB and
 * turns its key colour into full transparency, once. Draw then copies only the slice of one frame,
 * cut down to the requested clip. The size and offset queries answer MissingSize for any index the
 * list does not hold.
 */
#include "controls/MyImageList.h"

#include <QPainter>

TMyImageList::TMyImageList(QObject *parent) : QObject(parent) {}

int TMyImageList::Add(const QImage &strip, int frameWidth, const QColor &transparent, int left,
                      int top)
{
    Entry e;
    // A negative frame width becomes 0, and such an entry draws nothing.
    e.frameWidth = std::max(0, frameWidth);
    e.left = left;
    e.top = top;
    // The 32-bit format lets each scan line be read as QRgb values below.
    e.strip = strip.convertToFormat(QImage::Format_ARGB32);
    if (transparent.isValid()) {
        // Only the colour is compared and alpha is ignored. A match becomes 0, which is fully
        // transparent.
        const QRgb key = transparent.rgb() & 0xFFFFFF;
        for (int y = 0; y < e.strip.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(e.strip.scanLine(y));
            for (int x = 0; x < e.strip.width(); ++x) {
                if ((line[x] & 0xFFFFFF) == key)
                    line[x] = 0;
            }
        }
    }
    m_entries.push_back(e);
    return int(m_entries.size()) - 1;
}

void TMyImageList::Draw(QPainter &canvas, int index, int frame, const QRect &clip) const
{
    if (!holds(index))
        return;
    const Entry &e = m_entries[index];
    // The frame's left edge in the strip: frame 2 of 24-pixel frames starts at 48.
    const int fx = e.frameWidth * frame;
    if (clip.width() > 0) {
        // The clip (5, 0, 10, 16) for frame 2 at width 24 becomes the strip area (53, 0, 10, 16)
        // and is drawn at (5, 0). The clip (20, 0, 10, 16) is cut to 4 pixels wide at 68..71.
        QRect source = clip.translated(fx, 0);
        // Never reach into the neighbouring frame.
        source &= QRect(fx, 0, e.frameWidth, e.strip.height());
        if (source.isEmpty())
            return;
        canvas.drawImage(source.translated(-fx, 0).topLeft(), e.strip, source);
    } else {
        // With no clip the whole frame goes to the painter's origin.
        canvas.drawImage(QPoint(0, 0), e.strip, QRect(fx, 0, e.frameWidth, e.strip.height()));
    }
}

int TMyImageList::GetImageWidth(int index) const
{
    return holds(index) ? m_entries[index].frameWidth : MissingSize;
}

int TMyImageList::GetImageHeight(int index) const
{
    return holds(index) ? m_entries[index].strip.height() : MissingSize;
}

int TMyImageList::GetImageLeft(int index) const
{
    return holds(index) ? m_entries[index].left : MissingSize;
}

int TMyImageList::GetImageTop(int index) const
{
    return holds(index) ? m_entries[index].top : MissingSize;
}
