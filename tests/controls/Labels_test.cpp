// The anti-aliased, Unicode and card labels: auto size, wrapping, fitting.
#include "controls/AALabel.h"
#include "controls/AlignLabel.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/UniLabel.h"

#include "SkinTestSupport.h"

#include <gtest/gtest.h>

TEST(TAALabel, AutoSizeAddsExtraWidth)
{
    // A new label is 18 pixels high before any caption, font or auto size changes it.
    TAALabel l;
    EXPECT_EQ(l.height(), 18);
    l.setCaption(QStringLiteral("Zażółć gęślą jaźń"));
    l.setExtraWidth(10);
    // Auto size is switched on only after the caption and the extra width are set, so the check
    // below shows that turning it on resizes the label at once to the measured text plus the 10
    // extra pixels.
    l.setAutoSize(true);
    EXPECT_EQ(l.width(), WideTextWidth(l.font(), l.Caption()) + 10);
    EXPECT_EQ(l.height(), WideTextHeight(l.font(), l.Caption()));
    // With auto size on, a font change must measure the caption again, so the width is compared
    // with the extent in the new font.
    l.setFont(SkinFont("Tahoma", 16));
    EXPECT_EQ(l.width(), WideTextWidth(l.font(), l.Caption()) + 10);   // follows the font
}

TEST(TAALabel, WrappedAutoSizeKeepsWidthAndFollowsTheText)
{
    TAALabel l;
    // The width is set before wrapping and auto size are turned on; with wrapping, auto size keeps
    // this 120 and changes only the height.
    l.resize(120, 18);
    l.setWordWrap(true);
    l.setAutoSize(true);
    l.setCaption(QStringLiteral("Krótki"));
    // The height for a one-word caption serves as the height of one line in the checks below.
    const int oneLine = l.height();
    l.setCaption(QStringLiteral("Ten tekst jest dłuższy i musi zostać zawinięty w kilku wierszach etykiety"));
    EXPECT_EQ(l.width(), 120);
    // More than twice one line's height means the long caption wrapped to at least three lines.
    EXPECT_GT(l.height(), 2 * oneLine);
    // The whole text is drawn inside the label.
    const QImage img = renderOn(l);
    // The scan covers the row through the middle of the last line, at the height minus half a
    // line. Any non-white pixel there shows that the last line was drawn and not cut off by a
    // height that was too small.
    bool lastLine = false;
    for (int x = 0; x < img.width(); ++x)
        lastLine |= img.pixelColor(x, l.height() - oneLine / 2) != QColor(Qt::white);
    EXPECT_TRUE(lastLine);
}

TEST(TAALabel, TransparentKeepsTheBackgroundOpaqueFillsIt)
{
    TAALabel l;
    l.resize(100, 20);
    // With an empty caption, only the background can be seen at the sample point (50, 10).
    l.setCaption(QString());
    // A new label is transparent, so the red background given to renderOn shows through.
    EXPECT_EQ(renderOn(l, Qt::red).pixelColor(50, 10), QColor(Qt::red));
    // Once it is opaque, the label fills itself with its own colour over the red.
    l.setTransparent(false);
    l.setColor(Qt::blue);
    EXPECT_EQ(renderOn(l, Qt::red).pixelColor(50, 10), QColor(Qt::blue));
}

TEST(TAALabel, AlignmentPlacesTheText)
{
    // The test runs once for left and once for right alignment; expectLeft says which outer third
    // of the 300-pixel label must hold ink.
    for (auto [align, expectLeft] : {std::pair{TAALabel::taLeftJustify, true}, std::pair{TAALabel::taRightJustify, false}}) {
        TAALabel l;
        l.resize(300, 20);
        l.setCaption(QStringLiteral("MMM"));
        l.setAlignment(align);
        const QImage img = renderOn(l);
        bool left = false, right = false;
        for (int y = 0; y < 20; ++y) {
            // Only columns 0..99 and 200..299 are scanned, and the short caption must mark exactly
            // one of these two ranges.
            for (int x = 0; x < 100; ++x)
                left |= img.pixelColor(x, y) != QColor(Qt::white);
            for (int x = 200; x < 300; ++x)
                right |= img.pixelColor(x, y) != QColor(Qt::white);
        }
        EXPECT_EQ(left, expectLeft);
        EXPECT_EQ(right, !expectLeft);
    }
}

// A quoted run of letters with no blanks, shortened to fit the label, keeps its cut mark on one
// line whatever follows it: where the run's lines break depends on what comes after the quote.
TEST(TAALabel, AShortenedQuoteKeepsItsMarkWhole)
{
    TAALabel l;
    l.resize(361, 69); // the information box's text
    l.setWordWrap(true);
    // Fit to size shortens the caption until it fits the 361 x 69 box, and Shown returns the text
    // that is drawn.
    l.setFitToSize(true);
    l.setFont(SkinFont("Tahoma", 10));
    // The quote is a short prefix, then 400 copies of one letter with no blank, then "...", which
    // is far longer than the box can hold.
    const QString quote = QStringLiteral("xx 100005 21 ") + QString(400, QChar(u'Ż')) + QStringLiteral("...");
    // The quoted length marks how many leading characters of the caption belong to the quote, here
    // all of them.
    l.setQuotedLength(quote.size());
    // Each round makes the path one letter longer, from 0 to 59 extra letters, which moves where
    // the quote's lines break.
    for (int tail = 0; tail < 60; ++tail) {
        SCOPED_TRACE(tail);
        const QString rest = QStringLiteral("    /tmp/") + QString(tail, QLatin1Char('i'))
                             + QStringLiteral("/.local/share/skolitor/db/angielski/b_sb_u1.txt\n")
                             + QStringLiteral("Pozostałe uszkodzone linie tego pliku: 2.");
        l.setCaption(quote + rest);
        const controls::FittedText shown = l.Shown();
        // In every round the cut mark must remain in the shown text, and the final sentence after
        // the quote must still be shown to its end.
        EXPECT_TRUE(shown.text.contains(QStringLiteral("..."))) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.endsWith(QStringLiteral("pliku: 2.")));
    }
}

TEST(TUniLabel, NormalCaptionIsReadAsUtf16Units)
{
    TUniLabel l;
    // A new Unicode label is 120 x 12.
    EXPECT_EQ(l.size(), QSize(120, 12));
    // The six bytes are read two at a time as UTF-16 units, which gives the three characters
    // checked below.
    l.setCaptionNormal(QByteArray("\x41\x00\x04\x01\x3f\x04", 6));
    // DisplayText comes from these bytes only once the normal caption is chosen.
    l.setUseNormalCaption(true);
    EXPECT_EQ(l.DisplayText().size(), 3);
    EXPECT_EQ(l.DisplayText(), QString::fromUtf16(u"A\u0104\u043f"));
    l.setAutoSize(true);
    // Auto size measures the displayed text, here the one built from the bytes.
    EXPECT_EQ(l.width(), WideTextWidth(l.font(), l.DisplayText()));
}

TEST(TUniLabel, AutoSizedWrappedTextKeepsItsOneLineAndShowsEveryWord)
{
    // Sized to the one-line text extent, a wrapping label must not push its last word to a
    // second line that its height then cuts off.
    const char16_t *texts[] = {u"A & B ab", u"Plik", u"Środek", u"das Mädchen, la niña, il ragazzo",
                               u"Powtórki dnia", u"девочка и мальчик", u"Zażółć gęślą jaźń"};
    // Every text is tried at three point sizes, because measuring and wrapping can agree at one
    // size and disagree at another.
    for (int pt : {8, 10, 12}) {
        for (const char16_t *t : texts) {
            TUniLabel l;
            l.setFont(SkinFont("Tahoma", pt));
            l.setWordWrap(true);
            l.setAutoSize(true);
            l.setCaption(QString::fromUtf16(t));
            // Even with wrapping on, auto size must give exactly one line's height.
            EXPECT_EQ(l.height(), WideTextHeight(l.font(), l.Caption())) << pt << " " << QString::fromUtf16(t).toStdString();
            // Wrapping the caption inside the label's own rectangle must need exactly that height;
            // a taller result would mean a word was pushed to a line the label cuts off.
            const QRect lines = WideCalcTextRect(l.font(), l.rect(), l.Caption(), DT_WORDBREAK);
            EXPECT_EQ(lines.height(), l.height()) << pt << " " << QString::fromUtf16(t).toStdString();
        }
    }
}

TEST(TAlignLabel, ThreeLinesOnASmallCardThenEllipsis)
{
    TAlignLabel l;
    l.resize(118, 82);
    // A card of 118 x 82 holds at most three lines.
    EXPECT_EQ(l.MaxLines(), 3);
    EXPECT_TRUE(l.Lines().isEmpty());           // nothing laid out before SetText
    // Before any text is set, the centre of the card, at (59, 41), is still white.
    EXPECT_EQ(renderOn(l).pixelColor(59, 41), QColor(Qt::white));
    l.SetText(QStringLiteral("one two three four five six seven eight nine ten eleven twelve thirteen"));
    // A text that needs more than three lines does not fit; its layout is cut to three lines, and
    // the last of them ends in "...".
    EXPECT_FALSE(l.MiesciSie());
    ASSERT_EQ(l.Lines().size(), 3);
    EXPECT_TRUE(l.Lines().last().endsWith("..."));
    l.SetText(QStringLiteral("krótki tekst"));
    // A short text fits on a single line.
    EXPECT_TRUE(l.MiesciSie());
    EXPECT_EQ(l.Lines().size(), 1);
}

// Words of every language are measured as they are drawn: no line is wider than the card.
TEST(TAlignLabel, MeasuresUnicodeTextAtTheDrawnSize)
{
    const QString texts[] = {QStringLiteral("красивая площадь находится в центре города"),
                             QStringLiteral("ça s'appelle l'hôtel près de la gare"),
                             QStringLiteral("¿dónde está la estación? mañana"),
                             QStringLiteral("perché è così difficile")};
    for (const QString &t : texts) {
        TAlignLabel l;
        l.resize(118, 130);
        l.SetText(t);
        // The lines are measured in Verdana at the size the layout chose, which is the size they
        // are drawn at.
        const QFont f = SkinFont("Verdana", l.LayoutFontSize());
        for (const QString &line : l.Lines())
            EXPECT_LE(5 + WideTextWidth(f, line.trimmed()), l.width() - 5) << line.toStdString();
    }
    TAlignLabel l;
    l.resize(118, 130);
    // A single long word on this card must be laid out at 8 points.
    l.SetText(QStringLiteral("достопримечательность"));
    EXPECT_EQ(l.LayoutFontSize(), 8);
}

TEST(TAlignLabel, PosFromAndFirstWord)
{
    // PosFrom returns -1 when either the needle or the text is empty.
    EXPECT_EQ(TAlignLabel::PosFrom(QString(), "abc", 1), -1);
    EXPECT_EQ(TAlignLabel::PosFrom("b", QString(), 1), -1);
    // The start and the result both count from 1: "b" is the 2nd character of "abcb", and a search
    // from 3 finds the 4th.
    EXPECT_EQ(TAlignLabel::PosFrom("b", "abcb", 1), 2);
    EXPECT_EQ(TAlignLabel::PosFrom("b", "abcb", 3), 4);
    // A start past the end of the text or a negative start gives -1, and so does a needle that is
    // not present.
    EXPECT_EQ(TAlignLabel::PosFrom("b", "abcb", 5), -1);
    EXPECT_EQ(TAlignLabel::PosFrom("b", "abcb", -1), -1);
    EXPECT_EQ(TAlignLabel::PosFrom("x", "abcb", 1), -1);
    // FirstWord returns the text up to the first blank, or the whole text when it has no blank.
    EXPECT_EQ(TAlignLabel::FirstWord("jednowyrazowy"), "jednowyrazowy");
    EXPECT_EQ(TAlignLabel::FirstWord("dwa słowa"), "dwa");
}
