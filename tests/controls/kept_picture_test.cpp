// Pictures decoded once and kept, and decoded ahead on a worker thread.
#include "controls/KeptPicture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class KeptPictureTest : public ::testing::Test
{
protected:
    void TearDown() override { controls::ForgetKeptPictures(); }

    QString save(const QString &name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(KeptPictureTest, APictureDecodedAheadIsTheFilesPicture)
{
    const QString path = save(QStringLiteral("bg.png"), {40, 30}, Qt::red);
    controls::DecodePictureAhead(path);
    controls::DecodePictureAhead(path); // a second call changes nothing
    const QPixmap picture = controls::KeptPicture(path);
    ASSERT_EQ(picture.size(), QSize(40, 30));
    EXPECT_EQ(picture.toImage().pixelColor(5, 5), QColor(Qt::red));
}

// A file rewritten while it was being decoded ahead is decoded again, not shown as it was.
TEST_F(KeptPictureTest, AFileChangedAfterTheDecodingAheadIsReadAgain)
{
    const QString path = save(QStringLiteral("bg.png"), {40, 30}, Qt::red);
    controls::DecodePictureAhead(path);
    save(QStringLiteral("bg.png"), {64, 48}, Qt::blue);
    const QPixmap picture = controls::KeptPicture(path);
    ASSERT_EQ(picture.size(), QSize(64, 48));
    EXPECT_EQ(picture.toImage().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(KeptPictureTest, MissingOrDamagedFilesGiveNoPicture)
{
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    controls::DecodePictureAhead(missing);
    EXPECT_TRUE(controls::KeptPicture(missing).isNull());

    const QString damaged = dir.filePath(QStringLiteral("damaged.png"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x89PNG\r\n\x1a\n truncated");
    f.close();
    controls::DecodePictureAhead(damaged);
    EXPECT_TRUE(controls::KeptPicture(damaged).isNull());
}

// A background asked for at the size it is shown: stretched once, whether decoded ahead or in
// place, and kept apart from the picture at its own size.
TEST_F(KeptPictureTest, APictureAskedForAtASizeIsStretchedToItAndKeptApart)
{
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "decoded ahead" : "decoded in place");
        const QString path = save(QStringLiteral("bg.png"), {40, 30}, Qt::red);
        if (ahead)
            controls::DecodePictureAhead(path, {20, 10});
        const QPixmap stretched = controls::KeptPicture(path, {20, 10});
        ASSERT_EQ(stretched.size(), QSize(20, 10));
        EXPECT_EQ(stretched.toImage().pixelColor(10, 5), QColor(Qt::red));
        EXPECT_EQ(controls::KeptPicture(path).size(), QSize(40, 30));
        EXPECT_EQ(controls::KeptPicture(path, {20, 10}).cacheKey(), stretched.cacheKey());
        controls::ForgetKeptPictures();
    }
}

// Whether a picture is opaque is decided from its pixels, not from how the file stores them:
// an opaque picture saved with an alpha channel becomes an opaque pixmap, and one transparent
// pixel keeps the whole picture transparent, with its colours and alpha as they were; the
// same when the picture is stretched.
TEST_F(KeptPictureTest, OpaqueAndTransparentPicturesAreToldApartByTheirPixels)
{
    struct Case
    {
        const char *name;
        QImage::Format stored;
        QColor corner; // the pixel at (0, 0); every other pixel is opaque green
        bool transparent;
    };
    const Case cases[] = {
        {"opaque, no alpha channel", QImage::Format_RGB32, Qt::red, false},
        {"opaque, with an alpha channel", QImage::Format_ARGB32, Qt::red, false},
        {"one clear pixel", QImage::Format_ARGB32, QColor(0, 0, 0, 0), true},
        {"one half-clear pixel", QImage::Format_ARGB32, QColor(200, 40, 40, 128), true},
        {"palette with a clear colour", QImage::Format_Indexed8, QColor(0, 0, 0, 0), true},
    };
    for (const Case &c : cases) {
        for (const bool ahead : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (ahead ? ", decoded ahead" : ", decoded in place"));
            QImage image(8, 6, QImage::Format_ARGB32);
            image.fill(Qt::green);
            image.setPixelColor(0, 0, c.corner);
            image = image.convertToFormat(c.stored);
            const QString path = dir.filePath(QStringLiteral("picture.png"));
            ASSERT_TRUE(image.save(path, "PNG"));
            if (ahead)
                controls::DecodePictureAhead(path);
            const QImage shown = controls::KeptPicture(path).toImage();
            EXPECT_EQ(shown.hasAlphaChannel(), c.transparent);
            const QImage stretched = controls::KeptPicture(path, {16, 12}).toImage();
            ASSERT_EQ(stretched.size(), QSize(16, 12));
            EXPECT_EQ(stretched.hasAlphaChannel(), c.transparent);
            EXPECT_EQ(stretched.pixelColor(9, 7), QColor(Qt::green));
            EXPECT_EQ(shown.pixelColor(0, 0).alpha(), c.corner.alpha());
            if (c.corner.alpha() > 0) {
                EXPECT_NEAR(shown.pixelColor(0, 0).red(), c.corner.red(), 2);
                EXPECT_NEAR(shown.pixelColor(0, 0).green(), c.corner.green(), 2);
            }
            EXPECT_EQ(shown.pixelColor(4, 3), QColor(Qt::green));
            controls::ForgetKeptPictures();
        }
    }
}
