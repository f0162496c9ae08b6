/*
 * Draws straight segments on a QImage with the colour, width, opacity, dash style and pen mode
 * stored by SetStyle. Plain lines go to QPainter with the matching Qt pen style and raster op.
 * Antialiased lines are drawn pixel by pixel: each pixel near the segment gets a coverage from its
 * distance and the width, and a dash weight from its place along the line, and the pen colour is
 * mixed into its colour bytes through the pen mode. Draw returns the dash position at the
 * segment's end.
 */
#include "controls/EZLines.h"

#include "platform/Rounding.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

int RoundDown(double x)
{
    // Away from the rounding edge this is the floor; only fractions within a hair of 1 take the
    // exact path, done in extended precision as the original arithmetic was (in double,
    // 255 - 0.499999999999999 collapses onto 254.5 and would round a full 255 down to 254).
    if (std::isfinite(x) && std::fabs(x) < 2147483647.0) {
        const double f = std::floor(x);
        // Example: 2.3 returns 2 here; -2.3 returns its floor, -3.
        if (x - f < 0.9999999999999)
            return static_cast<int>(f);
    }
    // Non-finite and out-of-range values also land here. Subtracting just under one half and
    // rounding to nearest gives the floor, e.g. 4.99999999999999 becomes 4.
    const long double v = std::nearbyintl(static_cast<long double>(x) - 0.499999999999999L);
    // NaN, the one value not equal to itself, yields 0.
    if (!(v == v))
        return 0;
    // Results beyond int's range are clamped to its ends. The lower end is written as -2147483647
    // - 1 because 2147483648 does not fit an int.
    if (v >= 2147483647.0L)
        return 2147483647;
    if (v <= -2147483648.0L)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

TEZLine::TEZLine() = default;

void TEZLine::SetStyle(const QColor &color, bool antiAlias, double width, double opacity,
                       double patternOffset, bool endFlag, TPenStyle penStyle, TPenMode penMode)
{
    m_color = color;
    m_antiAlias = antiAlias;
    m_width = width;
    m_opacity = opacity;
    m_patternOffset = patternOffset;
    m_endFlag = endFlag;
    m_penStyle = penStyle;
    m_penMode = penMode;
}

int TEZLine::blend(TPenMode mode, int src, int dst, int a)
{
    // a is the pen's weight 0..255, and the mix is divided by 256 with a shift. Example: pmCopy of
    // 255 over 0 at a = 255 gives 254, so even full weight leaves a trace of the background.
    const int na = 255 - a;
    int v = 0;
    switch (mode) {
    case TPenMode::pmBlack: return (dst * na) >> 8;
    case TPenMode::pmWhite: v = 255; break;
    case TPenMode::pmNop: return dst;
    case TPenMode::pmNot: v = 255 - dst; break;
    case TPenMode::pmCopy: v = src; break;
    case TPenMode::pmNotCopy: v = 255 - src; break;
    case TPenMode::pmMergePenNot: v = src | (255 - dst); break;
    case TPenMode::pmMaskPenNot: v = src & ~dst & 0xFF; break;
    case TPenMode::pmMergeNotPen: v = (255 - src) | dst; break;
    case TPenMode::pmMaskNotPen: v = 255 - (src | (255 - dst)); break;
    case TPenMode::pmMerge: v = src | dst; break;
    case TPenMode::pmNotMerge: v = 255 - (src | dst); break;
    case TPenMode::pmMask: v = src & dst; break;
    case TPenMode::pmNotMask: v = 255 - (src & dst); break;
    case TPenMode::pmXor: v = src ^ dst; break;
    case TPenMode::pmNotXor: v = 255 - (src ^ dst); break;
    }
    return (v * a + dst * na) >> 8;
}

double TEZLine::patternAt(TPenStyle style, double s)
{
    // Gives the pen's intensity, 0..1, at distance s along the line. Example: psDot is 1 at s =
    // π/2 and 0 over the negative half of each 2π period.
    switch (style) {
    case TPenStyle::psSolid:
    case TPenStyle::psInsideFrame: return 1.0;
    case TPenStyle::psClear: return 0.0;
    case TPenStyle::psDot: return std::clamp(2.0 * std::sin(s), 0.0, 1.0);
    case TPenStyle::psDash: return std::clamp(std::fabs(3.0 * std::sin(s / 4.0)) - 0.5, 0.0, 1.0);
    case TPenStyle::psDashDot: {
        const double b = std::min(3.0 * std::sin(s / 3.0), 1.0);
        // Where the dash term is not positive, the positive half of sin(s) draws dots in the gap.
        return b > 0 ? b : std::max(std::sin(s), 0.0);
    }
    case TPenStyle::psDashDotDot: {
        const double b = std::min(3.0 * std::sin(s / 4.0), 1.0);
        return b > 0 ? b : std::max(std::sin(s - 2.0), 0.0);
    }
    }
    return 1.0;
}

int TEZLine::coverage(double w, double d)
{
    // w already holds the 2-pixel fringe the caller added. Example: w = 3 at the centre gives u =
    // 3 and full 255; at d = 1, u = 1, and sin(0.5)² · 255 rounds down to 58.
    const double u = w - 2.0 * d;
    if (u >= 3.0)
        return 255;
    if (u < 0.0)
        return 0;
    const double s = std::sin(u / 2.0);
    return RoundDown(s * s * 255.0);
}

double TEZLine::Draw(int x1, int y1, int x2, int y2, QImage *bitmap)
{
    if (!bitmap || bitmap->isNull() || bitmap->width() <= 0 || bitmap->height() <= 0)
        return m_patternOffset;
    if (!m_antiAlias) {
        DrawWithPen(x1, y1, x2, y2, *bitmap);
        // Both paths return the segment's length plus the incoming offset, e.g. a 3-4 segment with
        // offset 2 returns 7.
        return std::hypot(double(x2) - x1, double(y2) - y1) + m_patternOffset;
    }
    return DrawAntialiased(x1, y1, x2, y2, *bitmap);
}

namespace {

struct ChannelLayout
{
    int bytesPerPixel;
    int r, g, b;
};

bool layoutOf(QImage::Format f, ChannelLayout &out)
{
    const bool little = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    switch (f) {
    case QImage::Format_RGB888: out = {3, 0, 1, 2}; return true;
    case QImage::Format_BGR888: out = {3, 2, 1, 0}; return true;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // 32-bit pixels are 0xAARRGGBB words. On little-endian machines their bytes run B, G, R,
        // A, so red is byte 2.
        out = little ? ChannelLayout{4, 2, 1, 0} : ChannelLayout{4, 1, 2, 3};
        return true;
    default: return false;
    }
}

} // namespace

double TEZLine::DrawAntialiased(int x1, int y1, int x2, int y2, QImage &image)
{
    const double result = std::hypot(double(x2) - x1, double(y2) - y1) + m_patternOffset;
    // A near-zero width draws nothing, but the pattern position still advances.
    if (m_width < 0.01)
        return result;

    ChannelLayout ch{};
    if (!layoutOf(image.format(), ch)) {
        // Other pixel formats are drawn through a 32-bit copy and converted back.
        const QImage::Format original = image.format();
        // RGB32 has a channel layout, so the inner call draws directly and goes no deeper.
        QImage work = image.convertToFormat(QImage::Format_RGB32);
        DrawAntialiased(x1, y1, x2, y2, work);
        image = work.convertToFormat(original);
        return result;
    }

    const int bw = image.width();
    const int bh = image.height();
    // Widths below 1 shrink faster: 0.75 becomes 0.5, and 0.5 becomes 0.
    double w = m_width >= 1.0 ? m_width : 2.0 * m_width - 1.0;
    // A margin of 2 pixels plus half the width, e.g. 3.5, which rounds to 4 for w = 3.
    const int m = platform::roundHalfEven(w / 2.0 + 2.0);
    const long long W = bw, H = bh, M = m;
    // Skips a segment whose two ends both lie beyond the same image edge by more than the margin.
    // The 64-bit sums keep W + M from overflowing.
    if ((x1 >= W + M && x2 >= W + M) || (x1 < -M && x2 < -M) || (y1 >= H + M && y2 >= H + M)
        || (y1 < -M && y2 < -M))
        return result;

    // The segment runs downwards; a horizontal one from right to left.
    bool exchanged = false;
    if (y1 > y2 || (y1 == y2 && x1 <= x2)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        // exchanged lets the pattern still be measured from the caller's first end.
        exchanged = true;
    }

    w += 2.0;
    // r bounds the rows and columns touched, e.g. w = 3 gives RoundDown(2.5) = 2.
    const int r = RoundDown(w / 2.0 + 1.0);
    const double dx = double(x2) - x1;
    const double dy = double(y2) - y1;
    const double len2 = dx * dx + dy * dy;
    const double len = std::sqrt(len2);
    const double half = w / 2.0;

    // Ranges in 64 bits: end points may lie far outside the image.
    const int rowFrom = int(std::max<long long>(0, (long long)std::min(y1, y2) - r));
    const int rowTo = int(std::min<long long>(bh - 1, (long long)std::max(y1, y2) + r));
    const long long colMin = (long long)std::min(x1, x2) - r;
    const long long colMax = (long long)std::max(x1, x2) + r;

    const int pen[3] = {m_color.red(), m_color.green(), m_color.blue()};
    const int offs[3] = {ch.r, ch.g, ch.b};

    for (int y = rowFrom; y <= rowTo; ++y) {
        // Only the columns inside the band of the infinite line can be covered.
        double lo = double(colMin);
        double hi = double(colMax);
        if (dy != 0.0) {
            // xc is where the line crosses row y. spread is the band's half-width along the row,
            // e.g. half · √2 for a 45° line.
            const double xc = x1 + (double(y) - y1) * dx / dy;
            const double spread = half * len / std::fabs(dy);
            lo = std::max(lo, std::floor(xc - spread) - 1.0);
            hi = std::min(hi, std::ceil(xc + spread) + 1.0);
        }
        const int from = int(std::max(lo, 0.0));
        const int to = int(std::min(hi, double(bw - 1)));
        if (from > to)
            continue;
        uchar *row = image.scanLine(y);
        for (int x = from; x <= to; ++x) {
            const double px = double(x) - x1;
            const double py = double(y) - y1;
            double t = 0.0;
            double d2 = 0.0; // squared distance; the root only for pixels inside the band
            // A zero-length segment draws a round dot around its point.
            if (len2 == 0.0) {
                d2 = px * px + py * py;
            } else {
                t = (px * dx + py * dy) / len2;
                // Beyond either end, the distance is to that end point, which rounds the line's
                // caps.
                if (t >= 1.0) {
                    const double ex = double(x) - x2, ey = double(y) - y2;
                    d2 = ex * ex + ey * ey;
                } else if (t < 0.0) {
                    d2 = px * px + py * py;
                } else {
                    const double cross = px * dy - py * dx;
                    // The squared distance to the line is cross² / len².
                    d2 = cross * cross / len2;
                }
            }
            if (d2 > half * half)
                continue;
            const double d = std::sqrt(d2);
            const int c = coverage(w, d);
            if (c <= 0)
                continue;
            // along is measured from the caller's first end, so dashes run the same way whatever
            // the swap did.
            const double along = (exchanged ? (1.0 - t) : t) * len;
            const double p = patternAt(m_penStyle, along + m_patternOffset);
            // An opacity above 1 can push a past 255; it is capped when mixing.
            const int a = RoundDown(p * c * m_opacity);
            if (a <= 0)
                continue;
            uchar *px8 = row + x * ch.bytesPerPixel;
            // Only the three colour bytes change; an alpha byte keeps its value.
            for (int k = 0; k < 3; ++k)
                px8[offs[k]] = static_cast<uchar>(blend(m_penMode, pen[k], px8[offs[k]], std::min(a, 255)));
        }
    }
    return result;
}

void TEZLine::DrawWithPen(int x1, int y1, int x2, int y2, QImage &image)
{
    if (m_penMode == TPenMode::pmNop)
        return;
    const QImage::Format original = image.format();
    // QPainter draws directly on these two formats; any other format goes through an RGB32 copy
    // and is converted back.
    const bool convert = original != QImage::Format_RGB32
                         && original != QImage::Format_ARGB32_Premultiplied;
    QImage work = convert ? image.convertToFormat(QImage::Format_RGB32) : QImage();
    QImage &target = convert ? work : image;
    {
        QPainter p(&target);
        Qt::PenStyle style = Qt::SolidLine;
        switch (m_penStyle) {
        case TPenStyle::psSolid:
        case TPenStyle::psInsideFrame: style = Qt::SolidLine; break;
        case TPenStyle::psDash: style = Qt::DashLine; break;
        case TPenStyle::psDot: style = Qt::DotLine; break;
        case TPenStyle::psDashDot: style = Qt::DashDotLine; break;
        case TPenStyle::psDashDotDot: style = Qt::DashDotDotLine; break;
        case TPenStyle::psClear: style = Qt::NoPen; break;
        }
        // The width is rounded down, and width 0 gives Qt's one-pixel cosmetic pen. No
        // antialiasing hint is set.
        QPen pen(m_color, std::max(0, RoundDown(m_width)), style);
        p.setPen(pen);
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        switch (m_penMode) {
        case TPenMode::pmBlack: mode = QPainter::RasterOp_ClearDestination; break;
        case TPenMode::pmWhite: mode = QPainter::RasterOp_SetDestination; break;
        case TPenMode::pmNop: break;
        case TPenMode::pmNot: mode = QPainter::RasterOp_NotDestination; break;
        case TPenMode::pmCopy: mode = QPainter::CompositionMode_SourceOver; break;
        case TPenMode::pmNotCopy: mode = QPainter::RasterOp_NotSource; break;
        case TPenMode::pmMergePenNot: mode = QPainter::RasterOp_SourceOrNotDestination; break;
        case TPenMode::pmMaskPenNot: mode = QPainter::RasterOp_SourceAndNotDestination; break;
        case TPenMode::pmMergeNotPen: mode = QPainter::RasterOp_NotSourceOrDestination; break;
        case TPenMode::pmMaskNotPen: mode = QPainter::RasterOp_NotSourceAndDestination; break;
        case TPenMode::pmMerge: mode = QPainter::RasterOp_SourceOrDestination; break;
        case TPenMode::pmNotMerge: mode = QPainter::RasterOp_NotSourceAndNotDestination; break;
        case TPenMode::pmMask: mode = QPainter::RasterOp_SourceAndDestination; break;
        case TPenMode::pmNotMask: mode = QPainter::RasterOp_NotSourceOrNotDestination; break;
        case TPenMode::pmXor: mode = QPainter::RasterOp_SourceXorDestination; break;
        case TPenMode::pmNotXor: mode = QPainter::RasterOp_NotSourceXorDestination; break;
        }
        p.setCompositionMode(mode);
        p.drawLine(x1, y1, x2, y2);
    }
    // The painter ended at the closing brace, so the copy holds the finished line before it is
    // converted back.
    if (convert)
        image = work.convertToFormat(original);
}
