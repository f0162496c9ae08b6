// A window's picture made ahead of its first show is the one its first paint draws into.
#include "controls/WindowPictureAhead.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Filled : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::darkCyan); }
};

// Returns the window's backing-store image, or null when there is no backing store or its paint
// device is not a QImage; its address tells whether the same pixels survive the first show.
const QImage *pictureOf(QWidget &window)
{
    QPaintDevice *device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage *>(device) : nullptr;
}

} // namespace

TEST(WindowPictureAheadTest, TheFirstPaintDrawsIntoThePictureMadeAhead)
{
    Filled window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(320, 200);
    controls::PrepareWindowPictureAhead(&window);
    const QImage *ahead = pictureOf(window);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(window.backingStore()->size(), QSize(320, 200));
    // An equal address after the first paint means the image made ahead was drawn into, not
    // replaced by a new one.
    const uchar *pixels = ahead->constBits();

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QImage *painted = pictureOf(window);
        return painted && painted->pixelColor(160, 100) == QColor(Qt::darkCyan);
    }, 30000));
    EXPECT_EQ(pictureOf(window)->constBits(), pixels);
}

// Nothing to make for a child widget or no widget at all.
TEST(WindowPictureAheadTest, OnlyWindowsAreMadeAhead)
{
    QWidget window;
    auto *child = new QWidget(&window);
    controls::PrepareWindowPictureAhead(child);
    controls::PrepareWindowPictureAhead(nullptr);
    // Neither call may create the top-level window's native window as a side effect.
    EXPECT_FALSE(window.testAttribute(Qt::WA_WState_Created));
}
