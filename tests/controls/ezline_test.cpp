/*
 * Exercises the antialiased line rasteriser: its defaults and floor rounding, the profile of a
 * thick line with round ends, the per-mode blend with full and zero coverage, clipping on images
 * far smaller than the line, the dash pattern carried from segment to segment, the plain canvas
 * pen used without antialiasing, and coordinates at the limits of int. Draw returns the pattern
 * offset given in SetStyle plus the length drawn, and the tests feed it through that value as well
 * as through pixels.
 */
#include "controls/EZLines.h"

#include <QImage>
#include <QPainter>
#include <limits>

#include <gtest/gtest.h>

namespace {

// RGB888 by default; the pen-mode test also runs both this format and RGB32.
QImage whiteBitmap(int w, int h, QImage::Format f = QImage::Format_RGB888)
{
    QImage img(w, h, f);
    img.fill(Qt::white);
    return img;
}

// Every colour drawn here has equal channels, so the green channel stands for the grey level of
// the pixel.
int grey(const QImage &img, int x, int y) { return qGreen(img.pixel(x, y)); }

} // namespace

TEST(EZLine, DefaultsAndRoundDown)
{
    TEZLine line;
    EXPECT_EQ(line.color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(line.width(), 2.0);
    EXPECT_TRUE(line.antiAlias());
    EXPECT_EQ(line.penMode(), TPenMode::pmCopy);
    EXPECT_EQ(RoundDown(2.9), 2);
    EXPECT_EQ(RoundDown(3.0), 3);
    // Rounding is towards minus infinity, not towards zero: -0.2 becomes -1.
    EXPECT_EQ(RoundDown(-0.2), -1);
    EXPECT_EQ(RoundDown(255.0), 255); // whole numbers stay whole
    EXPECT_EQ(RoundDown(254.9999), 254);
    EXPECT_EQ(TEZLine::coverage(2.0, 0.0), 180); // width 0.5: sin^2(1) * 255
}

TEST(EZLine, ThreePixelBlackLineProfile)
{
    QImage img = whiteBitmap(40, 20);
    TEZLine line;
    line.SetStyle(Qt::black, true, 3.0, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmCopy);
    // A horizontal line from x 5 to 35 with a starting offset of 0 returns its length, 30.
    const double len = line.Draw(5, 10, 35, 10, &img);
    EXPECT_DOUBLE_EQ(len, 30.0);

    // Across the line at x = 20: black on the centre line and at 1 pixel, fading to white
    // at 2.5 pixels, symmetric on both sides.
    EXPECT_EQ(grey(img, 20, 10), 0);
    EXPECT_EQ(grey(img, 20, 9), 0);
    EXPECT_EQ(grey(img, 20, 11), 0);
    const int two = grey(img, 20, 8);
    EXPECT_GT(two, 0);
    EXPECT_LT(two, 255);
    EXPECT_EQ(two, grey(img, 20, 12));
    EXPECT_EQ(grey(img, 20, 7), 255);
    EXPECT_EQ(grey(img, 20, 13), 255);
    // Round ends: beyond the end point the band fades the same way.
    EXPECT_EQ(grey(img, 36, 10), 0);
    EXPECT_EQ(grey(img, 37, 10), two);
    EXPECT_EQ(grey(img, 38, 10), 255);
    // (37, 8) is off the axis of the end, so it lies farther from the end point than (37, 10) and
    // is lighter.
    EXPECT_GT(grey(img, 37, 8), two); // the corner is rounded off
}

TEST(EZLine, WhiteOnBlackCopyGives254)
{
    QImage img(10, 10, QImage::Format_RGB888);
    img.fill(Qt::black);
    TEZLine line;
    line.SetStyle(Qt::white, true, 3.0, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmCopy);
    line.Draw(0, 5, 9, 5, &img);
    // Copying 255 at full coverage gives (255 × 255) >> 8 = 254, since the blend divides by 256.
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(254, 254, 254));
}

TEST(EZLine, AllSixteenPenModesOnASmallBitmap)
{
    // Full coverage (a = 255) on a pixel of value dst with pen byte src: the blend table.
    const int src = 0x3C, dst = 0xA5;
    struct Case { TPenMode mode; int full; };
    const Case cases[] = {
        {TPenMode::pmBlack, 0},
        {TPenMode::pmWhite, 255},
        {TPenMode::pmNop, dst},
        {TPenMode::pmNot, 255 - dst},
        {TPenMode::pmCopy, src},
        {TPenMode::pmNotCopy, 255 - src},
        {TPenMode::pmMergePenNot, src | (255 - dst)},
        {TPenMode::pmMaskPenNot, src & (255 - dst)},
        {TPenMode::pmMergeNotPen, (255 - src) | dst},
        {TPenMode::pmMaskNotPen, (255 - src) & dst},
        {TPenMode::pmMerge, src | dst},
        {TPenMode::pmNotMerge, 255 - (src | dst)},
        {TPenMode::pmMask, src & dst},
        {TPenMode::pmNotMask, 255 - (src & dst)},
        {TPenMode::pmXor, src ^ dst},
        {TPenMode::pmNotXor, 255 - (src ^ dst)},
    };
    for (const Case &c : cases) {
        // With src 0x3C = 60, copy gives (60 × 255) >> 8 = 59; only pmNop returns the pixel
        // untouched.
        const int expected = c.mode == TPenMode::pmNop ? dst : (c.full * 255) >> 8;
        EXPECT_EQ(TEZLine::blend(c.mode, src, dst, 255), expected) << int(c.mode);
        // No coverage keeps the pixel but for the loss of the division by 256.
        EXPECT_EQ(TEZLine::blend(c.mode, src, dst, 0),
                  c.mode == TPenMode::pmNop ? dst : (dst * 255) >> 8)
            << int(c.mode);

        // The same through the rasteriser on bitmaps far smaller than the line, in both
        // pixel formats, with lines crossing and leaving them: under AddressSanitizer any
        // write outside the pixels fails the test.
        for (QSize size : {QSize(1, 1), QSize(2, 1), QSize(1, 3), QSize(3, 3), QSize(5, 4)}) {
            for (QImage::Format f : {QImage::Format_RGB888, QImage::Format_RGB32}) {
                QImage img(size, f);
                img.fill(QColor(dst, dst, dst));
                TEZLine line;
                line.SetStyle(QColor(src, src, src), true, 3.0, 1.0, 0.0, true,
                              TPenStyle::psSolid, c.mode);
                // From (-10, -7) to (12, 9) the slope is 16/22, so at x 1 the line is at y -7 + 11
                // × 16/22 = 1.
                line.Draw(-10, -7, 12, 9, &img); // passes through (1, 1)
                if (size == QSize(3, 3)) {
                    QColor centre(img.pixel(1, 1));
                    EXPECT_EQ(centre.green(), expected) << int(c.mode);
                }
                // A zero-length line, then lines that cross the whole image horizontally,
                // vertically and diagonally from far outside it.
                line.Draw(0, 0, 0, 0, &img);
                line.Draw(size.width() + 2, 1, -3, 1, &img);
                line.Draw(1, 50, 1, -50, &img);
                line.Draw(-2, 40, 40, -2, &img);
            }
        }
    }
}

TEST(EZLine, ThinLineIsFaint)
{
    QImage img = whiteBitmap(20, 20);
    TEZLine line;
    line.SetStyle(Qt::black, true, 0.5, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmCopy);
    line.Draw(2, 10, 18, 10, &img);
    // Coverage 180: 255 * 75 >> 8.
    EXPECT_EQ(grey(img, 10, 10), (255 * 75) >> 8);
    EXPECT_EQ(grey(img, 10, 9), 255);
}

TEST(EZLine, NothingOutsideAndNothingForMissingBitmaps)
{
    TEZLine line;
    line.SetStyle(Qt::black, true, 3.0, 1.0, 7.5, true, TPenStyle::psSolid, TPenMode::pmCopy);
    // With no image, or an empty one, nothing is drawn and the starting offset of 7.5 comes back
    // unchanged.
    EXPECT_DOUBLE_EQ(line.Draw(0, 0, 3, 4, nullptr), 7.5);
    QImage empty;
    EXPECT_DOUBLE_EQ(line.Draw(0, 0, 3, 4, &empty), 7.5);

    QImage img = whiteBitmap(20, 20);
    const QImage before = img.copy();
    // A line wholly outside the image still adds its length of 10, so a dash pattern continues
    // past it.
    EXPECT_DOUBLE_EQ(line.Draw(-40, 0, -40, 10, &img), 10.0 + 7.5);
    EXPECT_EQ(img, before);
    line.Draw(-40, 5, 60, 5, &img); // crosses: drawn where it crosses
    EXPECT_EQ(grey(img, 0, 5), 0);
    EXPECT_EQ(grey(img, 19, 5), 0);
}

TEST(EZLine, DashedPatternContinuesAcrossSegments)
{
    EXPECT_DOUBLE_EQ(TEZLine::patternAt(TPenStyle::psSolid, 3.0), 1.0);
    EXPECT_DOUBLE_EQ(TEZLine::patternAt(TPenStyle::psClear, 3.0), 0.0);
    // The dot pattern is off at position 0 and on at 1.5.
    EXPECT_DOUBLE_EQ(TEZLine::patternAt(TPenStyle::psDot, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(TEZLine::patternAt(TPenStyle::psDot, 1.5), 1.0);
    EXPECT_DOUBLE_EQ(TEZLine::patternAt(TPenStyle::psDash, 0.0), 0.0);

    QImage img = whiteBitmap(60, 10);
    TEZLine line;
    line.SetStyle(Qt::black, true, 3.0, 1.0, 0.0, true, TPenStyle::psDash, TPenMode::pmCopy);
    // The returned 28 is the offset at the end point; passed into the next segment's style it
    // carries the dashes on.
    const double offset = line.Draw(2, 5, 30, 5, &img);
    EXPECT_DOUBLE_EQ(offset, 28.0);
    int gaps = 0;
    for (int x = 3; x < 30; ++x)
        gaps += grey(img, x, 5) == 255;
    EXPECT_GT(gaps, 0);
}

TEST(EZLine, WithoutAntiAliasTheCanvasPenIsUsed)
{
    QImage img = whiteBitmap(20, 20, QImage::Format_RGB32);
    TEZLine line;
    line.SetStyle(Qt::black, false, 2.9, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmCopy);
    // Without antialiasing the width 2.9 is rounded down to 2 and drawn with the plain pen, so no
    // grey edge appears.
    line.Draw(2, 10, 18, 10, &img);
    // Width 2 (rounded down): exactly two rows black, no grey edge.
    int black = 0, greyish = 0;
    for (int y = 5; y < 15; ++y) {
        const int g = grey(img, 10, y);
        black += g == 0;
        greyish += g > 0 && g < 255;
    }
    EXPECT_EQ(black, 2);
    EXPECT_EQ(greyish, 0);

    QImage xored = whiteBitmap(20, 20, QImage::Format_RGB888);
    line.SetStyle(Qt::white, false, 1.0, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmXor);
    // White xor white gives black, so the pen mode holds on the plain pen path and in RGB888 too.
    line.Draw(2, 10, 18, 10, &xored);
    EXPECT_EQ(grey(xored, 10, 10), 0);
}

TEST(EZLine, ExtremeCoordinatesAreSafe)
{
    QImage img = whiteBitmap(16, 16);
    TEZLine line;
    line.SetStyle(Qt::black, true, 3.0, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmCopy);
    // The line from small to big must still be clipped to the image and drawn where it crosses it.
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    line.Draw(small, 8, big, 8, &img); // crosses the image
    EXPECT_EQ(grey(img, 8, 8), 0);
    line.Draw(small, small, small, big, &img);
    line.Draw(big, big, big, big, &img);
    // Far coordinates are tried again on the path without antialiasing.
    line.SetStyle(Qt::black, false, 3.0, 1.0, 0.0, true, TPenStyle::psSolid, TPenMode::pmCopy);
    line.Draw(-100000, 3, 100000, 3, &img);
    EXPECT_EQ(grey(img, 8, 3), 0);
}
