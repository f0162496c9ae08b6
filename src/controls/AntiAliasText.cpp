#include "controls/AntiAliasText.h"

#include "controls/GdiText.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace {

// Averages every 2 x 2 block of the premultiplied layer (sum shifted right by 2). A null image
// when either could not be allocated.
QImage boxFilter(const QImage &big, int w, int h)
{
    if (big.isNull() || big.width() < 2 * w || big.height() < 2 * h)
        return {};
    QImage small(w, h, QImage::Format_ARGB32_Premultiplied);
    if (small.isNull())
        return {};
    for (int y = 0; y < h; ++y) {
        const auto *r0 = reinterpret_cast<const quint32 *>(big.constScanLine(2 * y));
        const auto *r1 = reinterpret_cast<const quint32 *>(big.constScanLine(2 * y + 1));
        auto *out = reinterpret_cast<quint32 *>(small.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const quint32 a = r0[2 * x], b = r0[2 * x + 1], c = r1[2 * x], d = r1[2 * x + 1];
            quint32 px = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const quint32 sum = ((a >> shift) & 0xff) + ((b >> shift) & 0xff) + ((c >> shift) & 0xff)
                                    + ((d >> shift) & 0xff);
                px |= (sum >> 2) << shift;
            }
            out[x] = px;
        }
    }
    return small;
}

// Beyond this the layer is not even tried: its memory (16 bytes a pixel of the text's box) would
// take the machine's (a message quoting a line of millions of letters asked for 21 GB).
constexpr qint64 MaxLayerPixels = qint64(8192) * 8192;

// Null when the size is out of reach or the memory cannot be had.
QImage layer(int w, int h)
{
    if (qint64(w) * h > MaxLayerPixels / 4)
        return {};
    QImage big(2 * w, 2 * h, QImage::Format_ARGB32_Premultiplied);
    if (big.isNull())
        return {};
    big.fill(Qt::transparent);
    return big;
}

// Draws with `paint` on a layer of twice the size, at twice the scale with the canvas font and
// pen colour, and gives the layer filtered down to w x h; a null image when no layer could be
// made (the caller then draws the text plainly).
template <typename Paint>
QImage filteredLayer(const QPainter &Canvas, int w, int h, Paint paint)
{
    QImage big = layer(w, h);
    if (big.isNull())
        return {};
    {
        QPainter p(&big);
        p.scale(2, 2);
        p.setFont(Canvas.font());
        p.setPen(Canvas.pen().color());
        paint(p);
    }
    return boxFilter(big, w, h);
}

// Without a layer, the text is drawn on the canvas itself at (x, y), within w x h: not
// smoothed, but there.
template <typename Paint>
void drawPlain(QPainter &Canvas, int x, int y, int w, int h, Paint paint)
{
    Canvas.save();
    Canvas.translate(x, y);
    Canvas.setClipRect(QRect(0, 0, w, h), Qt::IntersectClip);
    paint(Canvas);
    Canvas.restore();
}

// The filtered layer put on the canvas at (x, y).
template <typename Paint>
void drawThroughLayer(QPainter &Canvas, int x, int y, int w, int h, Paint paint)
{
    const QImage image = filteredLayer(Canvas, w, h, paint);
    if (image.isNull())
        drawPlain(Canvas, x, y, w, h, paint);
    else
        Canvas.drawImage(x, y, image);
}

// A line of anti-aliased text depends on its font (at the canvas's resolution), colour and
// letters alone: the same caption is drawn again at every repaint of its control, so the
// filtered layer is kept.
struct LineKey
{
    QFont font;
    int dpi;
    QRgba64 colour;
    QString text;
    bool operator==(const LineKey &o) const
    {
        return dpi == o.dpi && colour == o.colour && text == o.text && font == o.font;
    }
};

size_t qHash(const LineKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.font, k.dpi, quint64(k.colour), k.text);
}

// Enough for the captions of the windows open at a time (a button's is a few kB); beyond it
// the lines are made anew, so the memory kept stays small.
constexpr qsizetype MaxKeptBytes = 4 * 1024 * 1024;

struct KeptLines
{
    QHash<LineKey, QImage> lines;
    qsizetype bytes = 0;
    void clear()
    {
        lines.clear();
        bytes = 0;
    }
};

// Emptied with the application, while its fonts can still be let go of.
KeptLines &keptLines()
{
    static KeptLines kept;
    static const bool cleared = (qAddPostRoutine([] { keptLines().clear(); }), true);
    Q_UNUSED(cleared);
    return kept;
}

} // namespace

void DrawAntiAliasText(QPainter &Canvas, int X, int Y, const QString &Text)
{
    if (Text.isEmpty())
        return;
    KeptLines &kept = keptLines();
    const int dpi = Canvas.device() ? Canvas.device()->logicalDpiY() : 0;
    LineKey key{Canvas.font(), dpi, Canvas.pen().color().rgba64(), Text};
    auto found = kept.lines.constFind(key);
    if (found == kept.lines.constEnd()) {
        const int w = WideTextWidth(Canvas, Text) + 20;
        const int h = WideTextHeight(Canvas, Text);
        if (w <= 0 || h <= 0)
            return;
        // The layer is drawn at twice the scale with the canvas font, so that the text keeps
        // exactly the line height and the letter positions it was measured with.
        const auto paint = [&](QPainter &p) { WideTextOut(p, 0, 0, Text); };
        QImage line = filteredLayer(Canvas, w, h, paint);
        if (line.isNull()) {
            drawPlain(Canvas, X, Y, w, h, paint);
            return;
        }
        if (kept.bytes + line.sizeInBytes() > MaxKeptBytes)
            kept.clear();
        kept.bytes += line.sizeInBytes();
        found = kept.lines.insert(std::move(key), std::move(line));
    }
    Canvas.drawImage(X, Y, found.value());
}

void DrawAntiAliasTextRect(QPainter &Canvas, const QRect &Rect, int X, int Y, const QString &Text,
                           unsigned Flags)
{
    const int w = Rect.width();
    const int h = Rect.height();
    if (Text.isEmpty() || w <= 0 || h <= 0)
        return;
    // Twice the scale with the canvas font: the lines break where the text was measured
    // (WideCalcTextRect at the canvas font) and keep its line height, so a rectangle
    // measured for the text holds every line whole.
    drawThroughLayer(Canvas, Rect.left() + X, Rect.top() + Y, w, h, [&](QPainter &p) {
        // The layer covers the rectangle and the text is laid out in it from its left edge: laid
        // out from one pixel further left, as the original layout's overhang had it, the first
        // letter of every line lost its first column to the layer's edge.
        QRect inLayer(0, 0, w, h);
        WideDrawText(p, inLayer, Text, Flags & ~unsigned(DT_CALCRECT));
    });
}
