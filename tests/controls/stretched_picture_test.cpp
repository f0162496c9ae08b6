// A background picture stretched over its widget and drawn rectangle by rectangle.
#include "controls/StretchedPicture.h"

#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

namespace {

// Every pixel differs from its neighbours, so a piece copied from the wrong place shows.
QPixmap pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x * y) % 256));
    return QPixmap::fromImage(image);
}

QImage drawn(StretchedPicture &widget, const QRegion &region)
{
    QImage canvas(widget.size(), QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    // The region's corner lands on the target offset: put it back where it is in the widget.
    widget.render(&canvas, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
    return canvas;
}

} // namespace

TEST(StretchedPictureTest, ARepaintOfSomeRectanglesDrawsThePictureThereAndNothingElse)
{
    StretchedPicture widget;
    widget.resize(200, 150);
    const QPixmap picture = pattern({200, 150});
    widget.setPixmap(picture);
    EXPECT_EQ(widget.pixmap().cacheKey(), picture.cacheKey());
    EXPECT_EQ(drawn(widget, QRegion(widget.rect())), picture.toImage());

    QRegion pieces(10, 10, 30, 20);
    pieces += QRect(100, 40, 7, 90);
    pieces += QRect(150, 120, 50, 30);
    const QImage part = drawn(widget, pieces);
    const QImage whole = picture.toImage();
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb expected = pieces.contains(QPoint(x, y)) ? whole.pixel(x, y) : QColor(Qt::magenta).rgb();
            ASSERT_EQ(part.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(StretchedPictureTest, APictureOfAnotherSizeIsStretchedOverTheWidgetAndFollowsItsSize)
{
    StretchedPicture widget;
    widget.resize(120, 90);
    const QPixmap picture = pattern({60, 30});
    widget.setPixmap(picture);
    EXPECT_EQ(drawn(widget, QRegion(widget.rect())),
              picture.toImage().scaled(120, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    widget.resize(90, 120);
    EXPECT_EQ(drawn(widget, QRegion(widget.rect())),
              picture.toImage().scaled(90, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    EXPECT_EQ(widget.pixmap().size(), QSize(60, 30));
}

TEST(StretchedPictureTest, NoPictureDrawsNothing)
{
    StretchedPicture widget;
    widget.resize(40, 30);
    widget.setPixmap(QPixmap());
    const QImage canvas = drawn(widget, QRegion(widget.rect()));
    EXPECT_EQ(canvas.pixelColor(20, 15), QColor(Qt::magenta));
}

// The window leaves out its own background under a picture only where the picture covers it
// with opaque pixels. Checked on the screen's own copy of the window, after a red picture was
// shown there first: a background wrongly left out lets the red remain under the new picture.
TEST(StretchedPictureTest, TheWindowBackgroundIsLeftOutOnlyUnderAnOpaquePicture)
{
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage translucent(40, 30, QImage::Format_ARGB32);
    translucent.fill(qRgba(0, 0, 255, 128));
    const QPixmap opaque = pattern({40, 30});
    const struct
    {
        const char *name;
        QPixmap picture;
        QColor expected;
    } cases[] = {
        {"opaque", opaque, opaque.toImage().pixelColor(20, 15)},
        {"translucent", QPixmap::fromImage(translucent), QColor(0, 127, 128)},
        {"none", QPixmap(), QColor(Qt::green)},
    };
    for (const auto &c : cases) {
        QWidget window;
        window.resize(60, 50);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::green);
        window.setPalette(palette);
        StretchedPicture widget(&window);
        widget.setGeometry(10, 10, 40, 30);
        widget.setPixmap(QPixmap::fromImage(red));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        window.repaint();
        widget.setPixmap(c.picture);
        widget.repaint();
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        const QColor under = shown.pixelColor(30, 25);
        EXPECT_LE(qAbs(under.red() - c.expected.red()) + qAbs(under.green() - c.expected.green()) +
                      qAbs(under.blue() - c.expected.blue()), 6)
            << c.name << ": " << under.name().toStdString() << " for " << c.expected.name().toStdString();
    }
}
