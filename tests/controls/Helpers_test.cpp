// The field, date, number, file-size and random-picture helpers of the skin library.
#include "controls/DateText.h"
#include "controls/FileSizeByName.h"
#include "controls/GetField.h"
#include "controls/LoadRandomPng.h"
#include "controls/PadInt3.h"

#include "core/Random.h"

#include "TempInstall.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

// GetField counts fields from 1 and gives empty text for an index of 0 or below, past the last
// field, or for an empty field; a trailing separator adds no field, and a leading one makes field
// 1 empty.
TEST(GetField, CountsFieldsFromOneAndGivesEmptyWhenMissing)
{
    struct Case
    {
        int n;
        const char16_t *s;
        const char16_t *want;
    };
    const Case cases[] = {
        {2, u"a;b;c", u"b"},   {3, u"a;b;c;", u"c"},  {4, u"a;b;c", u""},   {2, u"a;;c", u""},
        {1, u"", u""},         {0, u"a;b", u""},      {-1, u"a;b", u""},    {1, u";a", u""},
        {2, u";a", u"a"},      {4, u"a;b;c;", u""},   {1, u"ąę;ść", u"ąę"}, {1, u"abc", u"abc"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetField(c.n, QString::fromUtf16(c.s), QLatin1Char(';')), QString::fromUtf16(c.want))
            << c.n << " of " << QString::fromUtf16(c.s).toStdString();
    // The separator is a parameter, not fixed to ';'.
    EXPECT_EQ(GetField(2, QStringLiteral("x=y=z"), QLatin1Char('=')), QStringLiteral("y"));
}

TEST(PadInt3, PadsOnlyZeroToNinetyNine)
{
    EXPECT_EQ(PadInt3(0), "000");
    EXPECT_EQ(PadInt3(7), "007");
    EXPECT_EQ(PadInt3(42), "042");
    EXPECT_EQ(PadInt3(99), "099");
    // Only 0 to 99 are padded to three digits; 100 and above, and negative numbers, are written as
    // they are.
    EXPECT_EQ(PadInt3(100), "100");
    EXPECT_EQ(PadInt3(1234), "1234");
    EXPECT_EQ(PadInt3(-3), "-3");
}

TEST(FormatDateDMY, ReordersToDayMonthYear)
{
    // 5 March 2009 is day 39877 after 1899-12-30.
    EXPECT_EQ(FormatDateDMY(39877.0), "05-03-2009");
    // The fraction, the time of day, does not move the date: .75 is still 5 March.
    EXPECT_EQ(FormatDateDMY(39877.75), "05-03-2009");
    // Day 2 of the count is 1 January 1900.
    EXPECT_EQ(FormatDateDMY(2.0), "01-01-1900");
    // The short date of the same days; the time of day never moves the date.
    EXPECT_EQ(FormatShortDate(39877.0), "2009-03-05");
    EXPECT_EQ(FormatShortDate(39877.99), "2009-03-05");
    EXPECT_EQ(FormatShortDate(2.0), "1900-01-01");
}

TEST(FileSizeByName, SizeOrZeroWhenAbsent)
{
    TempInstall dir;
    ASSERT_TRUE(dir.writeFile("f.bin", QByteArray(1234, 'x')));
    EXPECT_EQ(FileSizeByName(dir.path() + "f.bin"), 1234);
    EXPECT_EQ(FileSizeByName(dir.path() + "missing.bin"), 0);
    // A missing file and a folder both give 0.
    EXPECT_EQ(FileSizeByName(dir.path()), 0);
}

// An empty folder, a folder holding only a folder named like a picture, and a missing folder all
// give false and leave the image as it was.
TEST(LoadRandomPng, EmptyFolderOrFolderNamedPngLeavesTheImageAlone)
{
    TempInstall dir;
    ASSERT_TRUE(QDir().mkpath(dir.path() + "empty"));
    ASSERT_TRUE(QDir().mkpath(dir.path() + "tricky/folder.png"));
    QImage img(3, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    EXPECT_FALSE(LoadRandomPng(img, dir.path() + "empty/"));
    EXPECT_FALSE(LoadRandomPng(img, dir.path() + "tricky/"));
    EXPECT_FALSE(LoadRandomPng(img, dir.path() + "no-such-folder/"));
    EXPECT_EQ(img.size(), QSize(3, 3));
    EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::red));
}

TEST(LoadRandomPng, PicksOnlyPictureFiles)
{
    TempInstall dir;
    // A subfolder named sub.png and a text file must never be picked; the upper-case B.PNG counts
    // as a picture.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "pics/sub.png"));
    QImage a(5, 5, QImage::Format_RGB32);
    a.fill(Qt::blue);
    ASSERT_TRUE(a.save(dir.path() + "pics/a.png"));
    QImage b(7, 7, QImage::Format_RGB32);
    b.fill(Qt::green);
    ASSERT_TRUE(b.save(dir.path() + "pics/B.PNG"));
    ASSERT_TRUE(dir.writeFile("pics/notes.txt", "x"));
    // A fixed seed makes the 12 picks repeat from run to run; each must load one of the two
    // pictures.
    core::seedRandom(5);
    for (int i = 0; i < 12; ++i) {
        QImage img;
        ASSERT_TRUE(LoadRandomPng(img, dir.path() + "pics/"));
        EXPECT_TRUE(img.size() == QSize(5, 5) || img.size() == QSize(7, 7));
    }
}
