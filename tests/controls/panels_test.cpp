/*
 * Checks four skinned widgets through their static mapping helpers and by grabbing them with no
 * skin loaded. Tables of inputs pin down how a score picks a dial picture or a pie frame, and how
 * a number's digit count picks its x position. Out-of-range values yield -1 or a clamped frame.
 * Pixel comparisons then show that a figure repaints only inside its FigureArea, and that the pie
 * comes from the right 22-pixel frame of the strip or is skipped when the strip is too short.
 */
#include "controls/KvKostkaPrezentacja.h"
#include "controls/KvProgress.h"
#include "controls/KvZeszytStatystyki.h"
#include "controls/Panel1.h"

#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

TEST(KvProgress, DialPictureByScore)
{
    // Any nonzero score below the first step still gets WYKRES_05, and 99 gets WYKRES_95; only 100
    // shows the full dial.
    const std::pair<int, const char *> cases[] = {
        {0, "WYKRES_00"}, {1, "WYKRES_05"}, {4, "WYKRES_05"}, {5, "WYKRES_05"}, {7, "WYKRES_05"},
        {14, "WYKRES_10"}, {50, "WYKRES_50"}, {99, "WYKRES_95"}, {100, "WYKRES_100"}};
    for (const auto &[score, name] : cases)
        EXPECT_EQ(TKvProgress::DialPictureName(score), QString::fromLatin1(name)) << score;
}

TEST(KvProgress, ScoreAbove100IsIgnoredAndSizeIsFixed)
{
    TKvProgress gauge;
    gauge.setWynik(80);
    // 101 is past the top of the range, so the score stays at 80.
    gauge.setWynik(101);
    EXPECT_EQ(gauge.Wynik(), 80);
    // The gauge overrides the requested size and keeps 259 by 90.
    gauge.resize(400, 400);
    EXPECT_EQ(gauge.size(), QSize(259, 90));
    EXPECT_EQ(gauge.Tekst(), QStringLiteral("Twój wynik:"));
    gauge.grab(); // no skin: only the outline
}

TEST(KvZeszytStatystyki, NumbersRightAlignedByDigitsAndNothingOutOfRange)
{
    // The x offset comes from the digit count: one digit gives 34, two give 25, three or four give
    // 14. Wider numbers start further left and end in the same column. 1500 and negatives return
    // -1.
    EXPECT_EQ(TKvZeszytStatystyki::NumberX(0), 34);
    EXPECT_EQ(TKvZeszytStatystyki::NumberX(9), 34);
    EXPECT_EQ(TKvZeszytStatystyki::NumberX(10), 25);
    EXPECT_EQ(TKvZeszytStatystyki::NumberX(99), 25);
    EXPECT_EQ(TKvZeszytStatystyki::NumberX(100), 14);
    EXPECT_EQ(TKvZeszytStatystyki::NumberX(1000), 14);
    EXPECT_EQ(TKvZeszytStatystyki::NumberX(1500), -1);
    EXPECT_EQ(TKvZeszytStatystyki::NumberX(-1), -1);
    TKvZeszytStatystyki panel;
    EXPECT_EQ(panel.size(), QSize(155, 200));
    EXPECT_EQ(panel.TextBlednie(), QStringLiteral("błędnie"));
}

// A new figure repaints only its area: everything that a figure of any width changes in the
// notebook lies inside it.
TEST(KvZeszytStatystyki, AFigureChangesNothingOutsideItsArea)
{
    // Builds a fresh panel on each call so no earlier figure lingers; -1 leaves a figure out,
    // matching NumberX(-1) returning -1.
    const auto shown = [](int poprawnie, int blednie, int xFactor) {
        TKvZeszytStatystyki panel;
        panel.setPoprawnie(poprawnie);
        panel.setBlednie(blednie);
        panel.setXFactor(xFactor);
        return panel.grab().toImage();
    };
    const QImage none = shown(-1, -1, -1);
    // One value for each digit-count branch, plus 1000 as the four-digit case that is still drawn.
    for (int value : {0, 7, 88, 999, 1000}) {
        const std::pair<QImage, int> figures[] = {{shown(value, -1, -1), TKvZeszytStatystyki::PoprawnieY},
                                                  {shown(-1, value, -1), TKvZeszytStatystyki::BlednieY},
                                                  {shown(-1, -1, value), TKvZeszytStatystyki::XFactorY}};
        for (const auto &[image, y] : figures) {
            const QRect area = TKvZeszytStatystyki::FigureArea(y);
            int changed = 0;
            for (int py = 0; py < none.height(); ++py)
                for (int px = 0; px < none.width(); ++px)
                    if (image.pixel(px, py) != none.pixel(px, py)) {
                        ++changed;
                        ASSERT_TRUE(area.contains(px, py)) << value << " at " << px << "," << py;
                    }
            // At least one pixel must differ; otherwise an undrawn figure would pass the
            // containment check without drawing anything.
            EXPECT_GT(changed, 0) << value;
        }
    }
}

TEST(KvKostkaPrezentacja, KindSetsSizeAndFontColour)
{
    TKvKostkaPrezentacja tile;
    const std::pair<TKvKostkaPrezentacja::TKostkaTyp, QSize> cases[] = {
        {TKvKostkaPrezentacja::ktZnakZapytania, {133, 32}},
        {TKvKostkaPrezentacja::ktZnakZapytaniaWpis, {115, 33}},
        {TKvKostkaPrezentacja::ktKostkaIn, {125, 26}},
        {TKvKostkaPrezentacja::ktKostkaOut, {125, 26}},
        {TKvKostkaPrezentacja::ktSlowko, {155, 34}},
        {TKvKostkaPrezentacja::ktKostkaInDuzyKurs, {39, 39}}};
    for (const auto &[kind, size] : cases) {
        tile.setTypKostki(kind);
        EXPECT_EQ(tile.size(), size);
        // Only the outgoing tile writes in white; every other kind uses black.
        EXPECT_EQ(tile.FontColor(), kind == TKvKostkaPrezentacja::ktKostkaOut ? QColor(Qt::white)
                                                                               : QColor(Qt::black));
    }
}

TEST(Panel1, PieFrameByScoreAndNothingOutsideTheStrip)
{
    // The frame index is clamped to 0..12, the 13 frames of the strip, so 250 and -30 stay in
    // range.
    EXPECT_EQ(TPanel1::PieFrame(4), 0);
    EXPECT_EQ(TPanel1::PieFrame(12), 2);
    EXPECT_EQ(TPanel1::PieFrame(50), 6);
    EXPECT_EQ(TPanel1::PieFrame(100), 12);
    EXPECT_EQ(TPanel1::PieFrame(250), 12);
    EXPECT_EQ(TPanel1::PieFrame(-30), 0);

    // Strip of 13 frames, frame f filled with grey level 10 f.
    QImage strip(13 * 22, 22, QImage::Format_RGB32);
    {
        QPainter p(&strip);
        for (int f = 0; f < 13; ++f)
            p.fillRect(22 * f, 0, 22, 22, QColor(10 * f, 10 * f, 10 * f));
    }
    QImage back(200, 40, QImage::Format_RGB32);
    back.fill(Qt::white);
    TPanel1 panel;
    panel.resize(200, 40);
    panel.setTlo(back);
    panel.setTorcik(strip);
    panel.Label()->hide(); // only the pie is looked at
    for (int score : {50, 100, 1000, -5}) {
        panel.setWynik(score);
        const QImage shot = panel.grab().toImage();
        const int f = TPanel1::PieFrame(score);
        // Pixel 170 lies inside the pie, while 158 and 183 lie just outside it on either side and
        // must keep the white background, so exactly one frame's width is copied.
        EXPECT_EQ(QColor(shot.pixel(170, 16)), QColor(10 * f, 10 * f, 10 * f)) << score;
        EXPECT_EQ(QColor(shot.pixel(158, 16)), QColor(Qt::white)) << score;
        EXPECT_EQ(QColor(shot.pixel(183, 16)), QColor(Qt::white)) << score;
    }
    // The label shows the raw score -5 even though the pie clamps it to frame 0.
    EXPECT_EQ(panel.Label()->text(), QStringLiteral("-5%"));
    EXPECT_EQ(panel.Label()->pos(), QPoint(110, 8));

    // A short strip: a frame it does not hold is not drawn at all.
    panel.setTorcik(strip.copy(0, 0, 22 * 3, 22));
    panel.setWynik(100);
    // Score 100 asks for frame 12, but the copied strip holds only frames 0 to 2, so the pie spot
    // stays white.
    EXPECT_EQ(QColor(panel.grab().toImage().pixel(170, 16)), QColor(Qt::white));
}
