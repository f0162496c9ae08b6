// The face table: the screens' faces resolve to installed fonts at 96-dpi pixel sizes.
#include "controls/FontFaces.h"
#include "controls/MImage.h"
#include "controls/MLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(FontFaces, MapsEveryFaceOfTheScreens)
{
    EXPECT_EQ(MapFontFace("Tahoma"), "Tahoma");
    EXPECT_EQ(MapFontFace("arial ce"), "Liberation Sans");
    EXPECT_EQ(MapFontFace("Verdana"), "DejaVu Sans");
    EXPECT_EQ(MapFontFace("Georgia"), "DejaVu Serif");
    EXPECT_EQ(MapFontFace("Trebuchet MS"), "DejaVu Sans Condensed");
    EXPECT_EQ(MapFontFace("Unknown Face"), "Unknown Face");
}

TEST(FontFaces, ResolvesToInstalledFontsAtWindowsSizes)
{
    const QFont tahoma = SkinFont("Tahoma", 8);
    EXPECT_EQ(tahoma.pixelSize(), 11);
    EXPECT_EQ(FontPointSize(tahoma), 8);
    EXPECT_EQ(SkinFont("Tahoma", 12).pixelSize(), 16);
    EXPECT_EQ(SkinFont("Tahoma", 18).pixelSize(), 24);
    if (QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) {
        EXPECT_EQ(QFontInfo(tahoma).family(), "Tahoma");
    }
    EXPECT_EQ(QFontInfo(SkinFont("Arial", 10)).family(), "Liberation Sans");
    EXPECT_TRUE(QFontInfo(SkinFont("Verdana", 10)).family().startsWith("DejaVu Sans"));
}

TEST(MLabelAndMImage, ReportMouseEnterAndLeave)
{
    TMLabel label;
    TMImage image;
    QSignalSpy inL(&label, &TMLabel::mouseEntered), outL(&label, &TMLabel::mouseLeft);
    QSignalSpy inI(&image, &TMImage::mouseEntered), outI(&image, &TMImage::mouseLeft);
    for (QWidget *w : {static_cast<QWidget *>(&label), static_cast<QWidget *>(&image)}) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
    }
    EXPECT_EQ(inL.count(), 1);
    EXPECT_EQ(outL.count(), 1);
    EXPECT_EQ(inI.count(), 1);
    EXPECT_EQ(outI.count(), 1);
}
