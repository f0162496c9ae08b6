#pragma once
// Thick anti-aliased straight lines drawn straight into an image, with pen styles rendered
// as smooth periodic patterns and the sixteen raster modes emulated by alpha weighting.
#include <QColor>

class QImage;

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

enum class TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

// Rounding downwards as this unit uses it: X - 0.499999999999999, rounded halves to even.
int RoundDown(double x);

class TEZLine
{
public:
    TEZLine();
    virtual ~TEZLine() = default;

    void SetStyle(const QColor &color, bool antiAlias, double width, double opacity,
                  double patternOffset, bool endFlag, TPenStyle penStyle, TPenMode penMode);

    // Draws the segment into `bitmap` and returns its length plus the pattern offset (so
    // that the next segment can continue the pattern). A null or empty image is left alone
    // and the pattern offset is returned. Nothing is ever written outside the image.
    double Draw(int x1, int y1, int x2, int y2, QImage *bitmap);

    // One colour byte of the pen (`src`) laid over one of the image (`dst`) at `alpha`.
    static int blend(TPenMode mode, int src, int dst, int alpha);
    // Value 0..1 of the pen pattern at `s` pixels along the line.
    static double patternAt(TPenStyle style, double s);
    // Coverage 0..255 of a pixel at distance `d` from the centre of a line of effective
    // width `w` (the width after the two fading pixels are added).
    static int coverage(double w, double d);

    QColor color() const { return m_color; }
    double width() const { return m_width; }
    bool antiAlias() const { return m_antiAlias; }
    TPenStyle penStyle() const { return m_penStyle; }
    TPenMode penMode() const { return m_penMode; }
    double opacity() const { return m_opacity; }
    double patternOffset() const { return m_patternOffset; }
    bool endFlag() const { return m_endFlag; }

private:
    double DrawAntialiased(int x1, int y1, int x2, int y2, QImage &image);
    void DrawWithPen(int x1, int y1, int x2, int y2, QImage &image);

    QColor m_color{255, 0, 0};
    double m_width = 2.0;
    bool m_antiAlias = true;
    TPenStyle m_penStyle = TPenStyle::psSolid;
    TPenMode m_penMode = TPenMode::pmCopy;
    double m_opacity = 1.0;
    double m_patternOffset = 0.0;
    bool m_endFlag = true;
};
