// Flashcards without windows: the category pools on a fixed day, the draw with a fixed seed,
// the cards with their connected sentences and the cap, the page tables of cards and lists,
// and printed PDF files read back: page counts and ink in the cells where cards belong.
#include "FullDisk.h"
#include "ScopedEnv.h"
#include "TempInstall.h"
#include "WordbaseFixture.h"

#include "core/Random.h"
#include "wordbase/FlashcardCards.h"
#include "wordbase/FlashcardPages.h"
#include "wordbase/FlashcardPools.h"
#include "wordbase/FlashcardPrinting.h"
#include "platform/PdfFileOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

using namespace flashcards;

const QDate TheDay(2026, 12, 12);

int dayNumber(const QDate &d)
{
    return int(std::floor(platform::toTDateTime(d)));
}

class Flashcards : public wbtest::WordbaseTest
{
protected:
    void SetUp() override
    {
        WordbaseTest::SetUp();
        // Two more words, so that eleven cards can be printed.
        for (int i = 10; i <= 11; ++i) {
            wordbase::ItemText[i] = QStringLiteral("word%1").arg(i);
            wordbase::ItemMeaning[i] = QStringLiteral("słowo%1").arg(i);
            wordbase::ItemType[i] = 1;
            wordbase::ItemPartOfSpeech[i] = 3;
            wordbase::ItemLevel[i] = 2;
            wordbase::ItemGroup[i] = 11;
            wordbase::ItemCode[i] = 200 + i;
        }
        wordbase::ItemCount = 11;
        wordbase::InvalidateItemIndex();
    }
    void learnOn(int item, const QDate &last, int number, int interval)
    {
        repetitions::TRepetitionRec &r = repetitions::Repetitions[item];
        r.Code = wordbase::ItemCode[item];
        r.LastDate = platform::toTDateTime(last);
        r.RepetitionNo = number;
        r.Interval = interval;
    }
};

TEST_F(Flashcards, CategoryPoolsTakeOnlyWords)
{
    learnOn(1, TheDay.addDays(-7), 6, 12); // exactly a week ago
    learnOn(4, TheDay.addDays(-8), 10, 2); // eight days ago; ten repetitions is not "at least 10" here
    learnOn(7, TheDay, 4, 5);              // today, difficult
    learnOn(5, TheDay, 20, 1);             // a sentence: never a card
    const int today = dayNumber(TheDay);
    // Units 2 and 3 of the base were last repeated a week ago too.
    EXPECT_EQ(BuildPool(LastWeek, 0, 0, today), (QList<int>{1, 2, 3, 7}));
    EXPECT_EQ(BuildPool(flashcards::Today, 0, 0, today), (QList<int>{7}));
    EXPECT_EQ(BuildPool(TenRepetitions, 0, 0, today), (QList<int>{2}));
    EXPECT_EQ(BuildPool(Difficult, 0, 0, today), (QList<int>{2, 4, 7}));
    EXPECT_EQ(BuildPool(AnyWords, 10, 0, today), (QList<int>{1, 2}));
    EXPECT_EQ(BuildPool(AnyWords, 0, 1, today), (QList<int>{1, 3, 8, 9}));
    EXPECT_EQ(BuildPool(AnyWords, 0, 0, today).size(), 10);
    EXPECT_TRUE(BuildPool(FromBase, 0, 0, today).isEmpty());
}

TEST_F(Flashcards, DrawGivesDistinctUnitsAndAWholePoolAtOnce)
{
    QList<int> pool;
    for (int i = 1; i <= 20000; ++i)
        pool.append(i);
    core::seedRandom(7);
    const QList<int> first = DrawFromPool(pool, 20000);
    QList<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, pool);
    EXPECT_NE(first, pool) << "shuffled";
    core::seedRandom(7);
    EXPECT_EQ(DrawFromPool(pool, 20000), first) << "a fixed seed draws the same";

    core::seedRandom(3);
    const QList<int> five = DrawFromPool({4, 8, 15, 16, 23, 42}, 5);
    EXPECT_EQ(five.size(), 5);
    EXPECT_EQ(QSet<int>(five.begin(), five.end()).size(), 5);
}

TEST_F(Flashcards, CardsCarryTheirConnectedSentenceAndAreCappedAt1000)
{
    using namespace wordbase;
    ConnectionCount = 2;
    ConnectionFrom[1] = 101;
    ConnectionTo[1] = 106;
    ConnectionFrom[2] = 101; // the last connection of a word wins
    ConnectionTo[2] = 105;
    QList<int> items{1, 4, 5};
    const CardSet set = PrepareCards(items);
    ASSERT_EQ(set.count(), 3);
    EXPECT_EQ(set.foreign[0].Text, "House");
    EXPECT_EQ(set.foreign[0].PosTag, "(n)");
    EXPECT_EQ(set.foreign[0].Sentence, "The house is big.");
    EXPECT_EQ(set.polish[0].Text, "dom");
    EXPECT_EQ(set.polish[0].Sentence, QStringLiteral("Dom jest duży."));
    EXPECT_EQ(set.foreign[1].PosTag, "(adv)");
    EXPECT_TRUE(set.foreign[1].Sentence.isEmpty());
    EXPECT_TRUE(set.foreign[2].Text.isEmpty());
    EXPECT_EQ(set.foreign[2].Sentence, "The house is big.");
    EXPECT_TRUE(messages.infos.isEmpty());

    QList<int> many;
    for (int k = 0; k < 1001; ++k)
        many.append(1 + k % 11);
    EXPECT_EQ(PrepareCards(many).count(), 1000);
    EXPECT_EQ(many.size(), 1000);
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Wybrano ponad 1000 słówek. Baza zostanie ograniczona do 1000.")});
}

TEST_F(Flashcards, ACardsFirstLineIsTheTagThenTheText)
{
    QList<int> items{1, 5};
    const CardSet set = PrepareCards(items);
    FlashcardSettings shown;
    shown.ShowPartOfSpeech = true;
    FlashcardSettings hidden;
    hidden.ShowPartOfSpeech = false;
    EXPECT_EQ(CardFirstLine(set.foreign[0], shown), "(n) House");
    EXPECT_EQ(CardFirstLine(set.foreign[0], hidden), "House");
    EXPECT_EQ(CardFirstLine(set.polish[0], shown), "dom");  // a side without a tag
    EXPECT_EQ(CardFirstLine(set.foreign[1], shown), "");    // a sentence: its line is the sentence
}

TEST_F(Flashcards, CardPagesRunDownTheColumnsAndBacksAreMirrored)
{
    EXPECT_EQ(CardPageCount(11, 2, 5), 2);
    EXPECT_EQ(CardPageCount(10, 2, 5), 1);
    EXPECT_EQ(CardPageCount(33, 4, 8), 2);
    const QSize page = DefaultPageSize;
    const int w = page.width() / 2, h = page.height() / 5;

    const QList<CardCell> second = CardCells(2, 11, 2, 5, page, false);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].card, 10);
    EXPECT_EQ(second[0].rect, QRect(0, 0, w, h));

    const QList<CardCell> first = CardCells(1, 11, 2, 5, page, false);
    ASSERT_EQ(first.size(), 10);
    EXPECT_EQ(first[1].rect, QRect(0, h, w, h)) << "down the column first";
    EXPECT_EQ(first[5].rect, QRect(w, 0, w, h));

    const QList<CardCell> back = CardCells(1, 11, 2, 5, page, true);
    EXPECT_EQ(back[0].rect, QRect(w, 0, w, h)) << "column 0 of a back is the rightmost";
    EXPECT_EQ(back[5].rect, QRect(0, 0, w, h));
}

// A real dictionary's texts on cards of every layout: the text fits its card in the card font
// or a smaller readable one; only what cannot fit even then is cut, with a visible mark, and
// never through a line of letters.
TEST_F(Flashcards, EveryCardsTextFitsItsCardInEveryLayout)
{
    QString meaning;
    while (meaning.size() < 450)
        meaning += QStringLiteral("przypuszczalny, domniemany, prawdopodobny; ");
    meaning = meaning.left(450).trimmed();
    struct Text {
        const char *name;
        Card card;
        bool sentences;
    };
    const Text texts[] = {
        {"a short word", {QStringLiteral("dom"), QStringLiteral("(n)"), QString()}, false},
        {"several words", {QStringLiteral("sich etwas vornehmen, etwas beabsichtigen"), QString(), QString()}, false},
        {"a long single word", {QStringLiteral("przypuszczalnie"), QString(), QString()}, false},
        {"a 450-character meaning", {meaning, QString(), QString()}, false},
        {"a meaning and its sentence", {meaning, QString(), QStringLiteral("To jest przykładowe zdanie do tego słowa.")}, true},
    };
    const QSize layouts[] = {{2, 5}, {3, 6}, {4, 8}};
    for (const QSize &layout : layouts) {
        const QRectF area = CardTextArea(CardCells(1, 1, layout.width(), layout.height(), DefaultPageSize, false)[0].rect);
        for (const Text &t : texts) {
            SCOPED_TRACE(QStringLiteral("%1 x %2, %3").arg(layout.width()).arg(layout.height()).arg(QLatin1String(t.name)).toStdString());
            FlashcardSettings s;
            s.CardFont = DefaultCardFont();
            s.Columns = layout.width();
            s.Rows = layout.height();
            s.PrintSentences = t.sentences;
            const CardFace face = FitCardFace(s, t.card, area.size());
            EXPECT_LE(face.height(), area.height());
            EXPECT_GE(face.regular.pixelSize(), 11);  // 8 points: still readable
            for (const auto &[font, text] : {std::pair{face.bold, face.line}, std::pair{face.regular, face.sentence}}) {
                const QRectF laid = QFontMetricsF(font).boundingRect(QRectF(0, 0, area.width(), 1e6), Qt::TextWordWrap, text);
                EXPECT_LE(laid.width(), area.width()) << qPrintable(text);
            }
            EXPECT_EQ(face.cut, face.line.endsWith(QStringLiteral("…")) || face.sentence.endsWith(QStringLiteral("…")));
            if (t.card.Text.size() < 20) {
                EXPECT_FALSE(face.cut);
            }
        }
    }
    // The card font itself where the text fits; a smaller one only where it has to be.
    FlashcardSettings s;
    s.CardFont = DefaultCardFont();
    const QRectF big = CardTextArea(CardCells(1, 1, 2, 5, DefaultPageSize, false)[0].rect);
    EXPECT_EQ(FitCardFace(s, texts[0].card, big.size()).regular.pixelSize(), 16);
    s.PrintSentences = true;
    EXPECT_LT(FitCardFace(s, texts[4].card, big.size()).regular.pixelSize(), 16);
    EXPECT_FALSE(FitCardFace(s, texts[4].card, big.size()).cut);
}

TEST_F(Flashcards, ListPagesHoldEveryEntryOnceAndShrinkARowTallerThanAPage)
{
    QList<int> items;
    for (int k = 0; k < 150; ++k)
        items.append(1 + k % 11);
    wordbase::ItemMeaning[3] = QString(QStringLiteral("bardzo długie znaczenie ")).repeated(400);
    const CardSet set = PrepareCards(items);
    FlashcardSettings s;
    s.CardFont = DefaultCardFont();
    s.PageKind = 2;
    const ListLayout layout = LayoutList(set, s, DefaultPageSize);
    ASSERT_EQ(layout.rows.size(), 150);
    int previousPage = 1;
    double previousBottom = 0;
    bool shrunk = false;
    for (int k = 0; k < layout.rows.size(); ++k) {
        const ListRow &row = layout.rows[k];
        EXPECT_EQ(row.entry, k);
        EXPECT_GE(row.page, previousPage);
        if (row.page == previousPage) {
            EXPECT_GE(row.top, previousBottom - 0.01);
        }
        EXPECT_LE(row.top + row.height * row.scale, DefaultPageSize.height() - 10 + 0.01) << k;
        shrunk = shrunk || row.scale < 1.0;
        previousPage = row.page;
        previousBottom = row.top + row.height * row.scale;
    }
    EXPECT_TRUE(shrunk);
    EXPECT_EQ(layout.pageCount, layout.rows.last().page);
    EXPECT_GT(layout.pageCount, 3);
    EXPECT_EQ(PageCount(set, s, DefaultPageSize), layout.pageCount);
}

// ---- printed PDF files, read back with the poppler tools ----

int pdfPages(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    if (!p.waitForFinished(30000))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page `page` rendered at 24 dots per inch (a quarter of the layout's 96) in grey.
QImage pdfPage(const QString &file, int page)
{
    const QString prefix = file + QStringLiteral("-render");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("24"), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), file, prefix});
    if (!p.waitForFinished(30000))
        return QImage();
    return QImage(prefix + QStringLiteral(".pgm"));
}

// Dark pixels inside a layout rectangle (given at 96 dpi), its outer 16 pixels left out so
// that cut lines do not count.
int inkIn(const QImage &img, const QRect &layoutRect)
{
    const QRect r(layoutRect.adjusted(16, 16, -16, -16).topLeft() / 4, layoutRect.adjusted(16, 16, -16, -16).size() / 4);
    int dark = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200)
                ++dark;
    return dark;
}

class PrintedFlashcards : public Flashcards
{
protected:
    void SetUp() override
    {
        Flashcards::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh installs it)";
        outDir = wbtest::OutputFolder();
        for (int i = 1; i <= 11; ++i)
            items.append(i);
        settings.CardFont = DefaultCardFont();
    }
    QString outDir;
    QList<int> items;
    FlashcardSettings settings;
};

TEST_F(PrintedFlashcards, ElevenCardsFrontsAndMirroredBacks)
{
    const CardSet set = PrepareCards(items);
    const QString front = outDir + QStringLiteral("cards.pdf");
    QFile::remove(front);
    QFile::remove(BacksPdfFile(front));
    PrintTarget target;
    target.pdfFile = front;
    ASSERT_TRUE(PrintFlashcards(target, set, settings, 1, 2, false));
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Prosze przełożyć strony!")});
    ASSERT_EQ(pdfPages(front), 2);
    ASSERT_EQ(pdfPages(BacksPdfFile(front)), 2);

    const QSize page = LogicalPageSize();
    const QImage p1 = pdfPage(front, 1);
    ASSERT_FALSE(p1.isNull());
    EXPECT_NEAR(p1.width(), page.width() / 4, 1);
    EXPECT_NEAR(p1.height(), page.height() / 4, 1);
    for (const CardCell &cell : CardCells(1, 11, 2, 5, page, false))
        EXPECT_GT(inkIn(p1, cell.rect), 3) << "card " << cell.card;

    const int w = page.width() / 2, h = page.height() / 5;
    const QImage p2 = pdfPage(front, 2);
    EXPECT_GT(inkIn(p2, QRect(0, 0, w, h)), 3) << "the eleventh card at the top of the first column";
    EXPECT_EQ(inkIn(p2, QRect(w, 0, w, h)), 0);
    EXPECT_EQ(inkIn(p2, QRect(0, h, w, h)), 0);

    const QImage b2 = pdfPage(BacksPdfFile(front), 2);
    EXPECT_GT(inkIn(b2, QRect(w, 0, w, h)), 3) << "its back behind it, in the rightmost column";
    EXPECT_EQ(inkIn(b2, QRect(0, 0, w, h)), 0);
}

TEST_F(PrintedFlashcards, WithoutTranslationsOnlyFrontsAndNoQuestion)
{
    settings.PrintTranslations = false;
    const CardSet set = PrepareCards(items);
    const QString front = outDir + QStringLiteral("fronts.pdf");
    QFile::remove(BacksPdfFile(front));
    ASSERT_TRUE(PrintFlashcards({QString(), front}, set, settings, 2, 2, false));
    EXPECT_EQ(pdfPages(front), 1);
    EXPECT_FALSE(QFileInfo::exists(BacksPdfFile(front)));
    EXPECT_TRUE(messages.infos.isEmpty());

    // The automatic feeder prints the backs without asking.
    settings.PrintTranslations = true;
    ASSERT_TRUE(PrintFlashcards({QString(), front}, set, settings, 1, 2, true));
    EXPECT_TRUE(messages.infos.isEmpty());
    EXPECT_EQ(pdfPages(BacksPdfFile(front)), 2);
}

TEST_F(PrintedFlashcards, ListPageIsThePreviewsPage)
{
    settings.PageKind = 2;
    const CardSet set = PrepareCards(items);
    const QString file = outDir + QStringLiteral("list.pdf");
    ASSERT_TRUE(PrintFlashcards({QString(), file}, set, settings, 1, 1, false));
    ASSERT_EQ(pdfPages(file), 1);
    const QImage printed = pdfPage(file, 1);

    // The preview's bitmap of the same page, brought to the same scale.
    const QSize size = LogicalPageSize();
    QImage preview(size, QImage::Format_RGB32);
    QPainter p(&preview);
    DrawListPage(p, size, set, settings, LayoutList(set, settings, size), 1);
    p.end();
    const QImage small = preview.scaled(printed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Ink row by row: where the preview has a row of text, so does the print.
    const int rows = std::min(small.height(), printed.height());
    int agree = 0, inked = 0;
    for (int y = 0; y < rows; ++y) {
        auto rowInk = [y](const QImage &img) {
            int dark = 0;
            for (int x = 4; x < img.width() - 4; ++x)
                if (x != img.width() / 2 && qGray(img.pixel(x, y)) < 200)
                    ++dark;
            return dark > 0;
        };
        const bool a = rowInk(small), b = rowInk(printed);
        inked += a ? 1 : 0;
        agree += a == b ? 1 : 0;
    }
    EXPECT_GT(inked, 20);
    EXPECT_GE(agree, rows * 95 / 100) << "printer and preview draw the rows at the same heights";
    printed.save(outDir + QStringLiteral("list_printed.png"));
}

} // namespace

namespace {

// Eleven cards of fronts only: one document.
CardSet elevenCards(FlashcardSettings &settings)
{
    settings.CardFont = DefaultCardFont();
    settings.PrintTranslations = false;
    QList<int> items;
    for (int i = 1; i <= 11; ++i)
        items.append(i);
    return PrepareCards(items);
}

} // namespace

// The printer engine writes where it is told and never says a write failed: on a full disk it
// left an empty PDF, or one cut at 4 KB, and the print counted as done. Wherever the disk is
// full (the target's or the scratch folder's), the print is refused and told, naming the folder
// that is full, the earlier file stays as it was and nothing is left beside it.
TEST_F(Flashcards, PdfThatCannotBeWrittenWholeIsRefusedAndTheOldFileKept)
{
    FULL_DISK_TEST_OR_SKIP();
    testsupport::FullDisk disk(512);
    ASSERT_TRUE(disk.isMounted());
    TempInstall elsewhere;
    FlashcardSettings settings;
    const CardSet set = elevenCards(settings);
    const QByteArray old = "%PDF-1.4 an earlier print";
    ASSERT_TRUE(platform::writeFileAtomically(disk.path() + "karty.pdf", old).ok);
    ASSERT_TRUE(platform::writeFileAtomically(elsewhere.path() + "karty.pdf", old).ok);
    ASSERT_TRUE(disk.fill(4096));

    struct Case
    {
        const char *name;
        QString folder;  // of the PDF
        QString scratch; // TMPDIR
        QString told;    // what the message names
    };
    const QString full = disk.path() + "karty.pdf";
    const Case cases[] = {
        {"target on the full disk", disk.path(), elsewhere.path(), "Nie można zapisać pliku: " + full},
        {"scratch on the full disk", elsewhere.path(), disk.path(),
         "Nie można zapisać pliku tymczasowego w folderze: " + QFileInfo(disk.path()).canonicalFilePath()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.infos.clear();
        ScopedEnv tmp("TMPDIR", c.scratch);
        const QString pdf = c.folder + "karty.pdf";
        EXPECT_FALSE(PrintFlashcards({QString(), pdf}, set, settings, 1, 2, false));
        EXPECT_EQ(messages.infos, QStringList{c.told});
        EXPECT_EQ(readFileBytes(pdf), old);
        EXPECT_EQ(disk.files(), QStringList{"karty.pdf"});
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"karty.pdf"});
    }
}

// What a printed PDF cut anywhere looks like to the check: never complete.
TEST_F(Flashcards, OnlyAWholePdfCountsAsComplete)
{
    TempInstall dir;
    FlashcardSettings settings;
    const CardSet set = elevenCards(settings);
    const QString pdf = dir.path() + "karty.pdf";
    ASSERT_TRUE(PrintFlashcards({QString(), pdf}, set, settings, 1, 2, false));
    const QByteArray whole = readFileBytes(pdf);
    ASSERT_GT(whole.size(), 4096);
    EXPECT_TRUE(platform::isCompletePdf(whole));
    for (qsizetype cut : {qsizetype(0), qsizetype(5), qsizetype(4096), whole.size() / 2, whole.size() - 7})
        EXPECT_FALSE(platform::isCompletePdf(whole.left(cut))) << cut;
    // A lost write in the middle moves the table away from where the trailer says it is.
    QByteArray holed = whole;
    holed.remove(whole.size() / 3, 4096);
    EXPECT_FALSE(platform::isCompletePdf(holed));
}
