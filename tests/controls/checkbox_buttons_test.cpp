/*
 * Exercises the drawn check box, radio groups, the image-list button and the auto-repeating image
 * through rendered pixels, sizes, signal counts and timer state. Captions are checked by rendering
 * a box onto a white image and comparing the vertical spans of dark pixels in the picture columns
 * and in the caption columns. Widths are checked against the current state's picture width plus
 * caption width, spacing and korekta. The repeat test reads the widget's single child timer to see
 * the 250 ms first delay switch to 75 ms.
 */
#include "controls/DrawnCheckBox.h"
#include "controls/FCSImage1.h"
#include "controls/GdiText.h"
#include "controls/KvCheckBox.h"
#include "controls/MyImageList.h"
#include "controls/TransparentButton.h"

#include "SkinTestSupport.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A solid picture of one colour; the width test gives the checked and unchecked states pictures of
// different widths so the state's effect on width shows.
QImage picture(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// Builds a radio-style box in the given group; the parent widget owns it, so tests never delete
// these boxes.
TKVCheckBox *radio(QWidget *parent, int group, bool checked)
{
    auto *b = new TKVCheckBox(parent);
    b->setRadioStyle(true);
    b->setRadioGroup(group);
    b->setChecked(checked);
    return b;
}

// The first and last rows with a pixel darker than `below` in the columns [x0, x1).
struct InkRows
{
    // -1 means no pixel passed the limit, which is why the callers assert top is not negative
    // before using centre.
    int top = -1, bottom = -1;
    double centre() const { return (top + bottom) / 2.0; }
};

// Each row is scanned left to right and the break leaves only the column loop, so a row counts
// once; top is set by the first inked row and bottom by the last. Gaps between inked rows are
// ignored: ink on rows 3 and 9 gives a centre of 6.
InkRows inkRows(const QImage &img, int x0, int x1, int below)
{
    InkRows r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x < qMin(x1, img.width()); ++x)
            if (qGray(img.pixel(x, y)) < below) {
                if (r.top < 0)
                    r.top = y;
                r.bottom = y;
                break;
            }
    return r;
}

} // namespace

// The screens give their boxes places of 18 to 25 pixels for pictures of 18: the caption stands
// centred on the box beside it, whatever the height of the place.
TEST(KvCheckBox, CaptionStandsCentredOnItsBox)
{
    for (const bool radio : {false, true}) {
        for (const int height : {18, 20, 22, 24, 25}) {
            SCOPED_TRACE(testing::Message() << (radio ? "radio " : "box ") << height);
            QWidget host;
            host.resize(300, 40);
            TKVCheckBox *box = controls::NewDrawnCheckBox(&host, QStringLiteral("HEHEH"), QRect(0, 0, 200, height),
                                                          radio ? 1 : 0);
            const QImage img = renderOn(*box);
            // Columns 0 to 17 hold the 18-pixel box picture and the caption starts at column 24;
            // the outline is sought with a lighter limit (grey below 180) than the caption (below
            // 128).
            const InkRows outline = inkRows(img, 0, 18, 180);
            const InkRows caption = inkRows(img, 24, img.width(), 128);
            ASSERT_GE(outline.top, 0);
            ASSERT_GE(caption.top, 0);
            // A tolerance of one pixel leaves room for the half-pixel centres that odd spans and
            // odd heights such as 25 give.
            EXPECT_NEAR(caption.centre(), outline.centre(), 1.0)
                << "box rows " << outline.top << "-" << outline.bottom << ", caption rows " << caption.top << "-"
                << caption.bottom;
        }
    }
}

TEST(KvCheckBox, WidthFromPictureCaptionSpacingAndKorekta)
{
    TKVCheckBox box;
    box.setGfxChecked(picture(16, 20, Qt::green));
    box.setGfxUnChecked(picture(14, 20, Qt::red));
    // With no explicit size the height follows the 20-pixel pictures.
    EXPECT_EQ(box.height(), 20);
    box.setCaption(QStringLiteral("Zapamiętaj"));
    const int tw = WideTextWidth(box.font(), box.Caption());
    // The box starts checked, so the 16-wide checked picture counts, plus the caption and 6 pixels
    // of spacing.
    EXPECT_EQ(box.width(), 16 + tw + 6);
    box.setKorekta(3);
    EXPECT_EQ(box.width(), 16 + tw + 6 + 3);
    box.setChecked(false);
    // Unchecking swaps in the 14-wide picture, so the width is recomputed from the state's picture
    // while korekta stays added.
    EXPECT_EQ(box.width(), 14 + tw + 6 + 3);
}

TEST(KvCheckBox, ClickTogglesAndReports)
{
    TKVCheckBox box;
    box.resize(100, 25);
    QSignalSpy clicked(&box, &TKVCheckBox::clicked);
    // A fresh box is checked, so the first click clears it and the second sets it again.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(box.Checked());
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(clicked.count(), 2);
}

TEST(KvCheckBox, RadioGroupsWhereverTheBoxesSit)
{
    QWidget window;
    QWidget panelA(&window);
    QWidget panelB(&window);
    // Group 1 is spread over two panels and the window itself; group 2 sits on panel B.
    TKVCheckBox *a1 = radio(&panelA, 1, true);
    TKVCheckBox *a2 = radio(&panelB, 1, false);
    TKVCheckBox *a3 = radio(&window, 1, false);
    TKVCheckBox *b1 = radio(&panelB, 2, true);
    TKVCheckBox *b2 = radio(&panelB, 2, false);
    // A plain box that is not radio-style, checked, must survive every group change below.
    TKVCheckBox *plain = new TKVCheckBox(&panelB);
    plain->setChecked(true);

    // a1 and a3 sit under other parents than a2 yet lose their check, so the grouping follows the
    // group number, not the parent.
    a2->Click();
    EXPECT_FALSE(a1->Checked());
    EXPECT_TRUE(a2->Checked());
    EXPECT_FALSE(a3->Checked());
    EXPECT_TRUE(b1->Checked()); // the other group is left alone
    EXPECT_TRUE(plain->Checked());

    a3->Click();
    EXPECT_FALSE(a2->Checked());
    EXPECT_TRUE(a3->Checked());

    b2->Click();
    EXPECT_FALSE(b1->Checked());
    EXPECT_TRUE(a3->Checked());

    // Clicking a checked radio box keeps it checked and its group unchanged.
    QSignalSpy clicked(b2, &TKVCheckBox::clicked);
    // The click is still reported once though the state and group stay as they were.
    b2->Click();
    EXPECT_TRUE(b2->Checked());
    EXPECT_FALSE(b1->Checked());
    EXPECT_EQ(clicked.count(), 1);
}

TEST(TransparentButton, EmptyImageListGives33AndStillClicks)
{
    TMyImageList list;
    // Both the width and the top fall back to 33, even for index 5 of a list with no images.
    EXPECT_EQ(list.GetImageWidth(0), 33);
    EXPECT_EQ(list.GetImageTop(5), 33);
    TTransparentButton button;
    button.setImageList(&list);
    button.setBitmapNormal(0);
    // The button takes its size from that fallback and still has to take clicks and paint.
    EXPECT_EQ(button.size(), QSize(33, 33));
    QSignalSpy clicked(&button, &TTransparentButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 1);
    const QImage shot = button.grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

TEST(TransparentButton, FramesByStateWithTheTransparentColourLeftOut)
{
    // A strip of three 10 x 8 frames: red, green, blue, each with a magenta corner.
    QImage strip(30, 8, QImage::Format_RGB32);
    const QColor frames[3] = {Qt::red, Qt::green, Qt::blue};
    for (int f = 0; f < 3; ++f) {
        QPainter p(&strip);
        p.fillRect(10 * f, 0, 10, 8, frames[f]);
        p.fillRect(10 * f, 0, 2, 2, Qt::magenta);
    }
    TMyImageList list;
    // Frames 10 pixels wide with magenta as the transparent colour; the 40, 50 become the button's
    // position under tbs_DefPos, as the geometry check below expects.
    list.Add(strip, 10, Qt::magenta, 40, 50);
    QWidget host;
    host.resize(100, 100);
    auto *button = new TTransparentButton(&host);
    button->setStyle(TTransparentButton::tbs_Highlighted | TTransparentButton::tbs_Pressed
                     | TTransparentButton::tbs_DefPos);
    button->setImageList(&list);
    EXPECT_EQ(button->geometry(), QRect(40, 50, 10, 8));

    // Each call grabs anew, so every check sees the state set just before it.
    auto colourAt = [&](QPoint p) { return QColor(button->grab().toImage().pixel(p)); };
    EXPECT_EQ(colourAt({5, 5}), QColor(Qt::red));
    // The state picks the frame: 0 red, 1 green, 2 blue.
    button->setStan(1);
    EXPECT_EQ(colourAt({5, 5}), QColor(Qt::green));
    button->setStan(2);
    EXPECT_EQ(colourAt({5, 5}), QColor(Qt::blue));
    button->setStyle(TTransparentButton::tbs_Pressed);
    // The state is still 2 here; only the style changed.
    EXPECT_EQ(colourAt({5, 5}), QColor(Qt::green)); // pressed without highlight: frame 1
    // The magenta corner of the frame is left out instead of painted.
    EXPECT_NE(colourAt({0, 0}), QColor(Qt::magenta));

    button->setHideNormal(true);
    button->setStan(0);
    // With hideNormal set, state 0 no longer shows the red frame.
    EXPECT_NE(colourAt({5, 5}), QColor(Qt::red));
}

TEST(FCSImage1, ShortClickGivesExactlyOneClick)
{
    TFCSImage1 arrow;
    arrow.resize(30, 30);
    QSignalSpy clicked(&arrow, &TFCSImage1::clicked);
    QTest::mouseClick(&arrow, Qt::LeftButton, {}, QPoint(5, 5));
    // The wait is longer than the 250 ms first repeat delay, so a repeat started by a short click
    // would show as a second click.
    QTest::qWait(400);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(FCSImage1, HeldButtonRepeatsAfter250ThenEvery75)
{
    TFCSImage1 arrow;
    arrow.resize(30, 30);
    arrow.show();
    // When each click came, counted from just before the press. A busy machine makes the
    // repeats late, never early, so only their earliest times are checked.
    QList<qint64> at;
    QElapsedTimer clock;
    QObject::connect(&arrow, &TFCSImage1::clicked, [&] { at << clock.elapsed(); });
    clock.start();
    QTest::mousePress(&arrow, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(at.isEmpty());
    // The test relies on the repeat timer being the widget's only QTimer child.
    const QList<QTimer *> timers = arrow.findChildren<QTimer *>();
    ASSERT_EQ(timers.size(), 1);
    const QTimer *repeat = timers.first();
    EXPECT_TRUE(repeat->isActive());
    EXPECT_EQ(repeat->interval(), 250);

    // The press itself gives no click, so the four clicks awaited here are all repeats.
    ASSERT_TRUE(QTest::qWaitFor([&] { return at.size() >= 4; }, 30000));
    EXPECT_EQ(repeat->interval(), 75);
    const int repeats = int(at.size());
    for (int i = 0; i < repeats; ++i)
        EXPECT_GE(at[i], 250 + 75 * i) << "repeat " << i + 1;

    QTest::mouseRelease(&arrow, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(repeat->isActive());
    // The release stops the timer and adds exactly one click of its own.
    EXPECT_EQ(at.size(), repeats + 1); // the click of the release
    QTest::qWait(200);                 // and nothing after it
    EXPECT_EQ(at.size(), repeats + 1);
}
