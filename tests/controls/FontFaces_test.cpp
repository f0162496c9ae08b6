// The face table: the screens' faces resolve to installed fonts at 96-dpi pixel sizes.
#include "controls/FontFaces.h"
#include "controls/MImage.h"
#include "controls/MLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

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

namespace {

// A headword as the flashcards and labels show it, with Polish letters.
const QString Headword = QStringLiteral("(n) house Żółw łąka");

int darkPixels(const QImage &img)
{
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

int inkOnScreen(const QFont &font)
{
    QImage img(400, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, 40, Headword);
    p.end();
    return darkPixels(img);
}

} // namespace

// Wine's Tahoma Bold file draws its stems as thin as the regular face: bold captions must
// carry clearly more ink than regular ones at every size the screens use.
TEST(FontFaces, BoldTahomaDrawsHeavierThanRegularOnScreen)
{
    for (int points : {8, 9, 10, 12, 14}) {
        SCOPED_TRACE(points);
        const int regular = inkOnScreen(SkinFont(QStringLiteral("Tahoma"), points));
        const int bold = inkOnScreen(SkinFont(QStringLiteral("Tahoma"), points, true));
        QFont setLater = SkinFont(QStringLiteral("Tahoma"), points);
        setLater.setBold(true);
        EXPECT_GT(bold * 100, regular * 120) << "regular " << regular << ", bold " << bold;
        EXPECT_EQ(inkOnScreen(setLater), bold);
    }
}

// The same in a printed PDF file: the bold words carry more ink than the regular ones when
// the page is rendered, and no file of a face lighter than the bold is embedded.
TEST(FontFaces, BoldTahomaDrawsHeavierThanRegularInPrintedPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh installs it)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("bold.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        QPainter p(&writer);
        p.setPen(Qt::black);
        p.setFont(SkinFont(QStringLiteral("Tahoma"), 12));
        p.drawText(20, 40, Headword);
        p.setFont(SkinFont(QStringLiteral("Tahoma"), 12, true));
        p.drawText(20, 140, Headword);
    }
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(fonts.waitForFinished(30000));
    const QString listed = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(listed.contains(QStringLiteral("Tahoma"))) << listed.toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("Bold"), Qt::CaseInsensitive)) << listed.toStdString();

    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("192"), QStringLiteral("-gray"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                              dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage page(dir.filePath(QStringLiteral("page.pgm")));
    ASSERT_FALSE(page.isNull());
    // 192 dpi is twice the layout's 96: the regular line stands above y 100, the bold one below.
    const int regular = darkPixels(page.copy(0, 0, page.width(), 200));
    const int bold = darkPixels(page.copy(0, 200, page.width(), 200));
    EXPECT_GT(regular, 100);
    EXPECT_GT(bold * 100, regular * 120) << "regular " << regular << ", bold " << bold;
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
