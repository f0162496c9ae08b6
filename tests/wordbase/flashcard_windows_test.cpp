// The flashcard windows by clicks: the choice's pools and draw, the preview's paging and
// sides, the print dialog's range check and a PDF printed through it, and the older window.
#include "WordbaseFixture.h"
#include "ScopedEnv.h"

#include "controls/AALabel.h"
#include "controls/ALScrollBar.h"
#include "controls/KvCheckBox.h"
#include "controls/KvResButton.h"
#include "controls/PdfFileDialog.h"
#include "core/DatabaseParams.h"
#include "core/LearnerChange.h"
#include "learning/LessonRoadHooks.h"
#include "wordbase/FlashcardChoice.h"
#include "wordbase/FlashcardConfig.h"
#include "wordbase/FlashcardPreview.h"
#include "wordbase/FlashcardPrintDialog.h"
#include "wordbase/FlashcardPages.h"
#include "wordbase/FlashcardPrinting.h"
#include "wordbase/FlashcardSelection.h"
#include "wordbase/OlderFlashcards.h"

#include "TurnWheel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// Fixture for the window tests. SetUp adds entries 10 and 11 to the word base and creates the
// preview window, as the program does at its start. TearDown deletes every global window a test
// may have opened and puts back the saved road hooks. Tests open windows modally from a
// QTimer::singleShot(0) callback. That callback runs inside the window's own event loop, so it can
// check and click the window while the blocking call is still waiting.
class FlashcardWindows : public wbtest::WordbaseTest
{
protected:
    void SetUp() override
    {
        WordbaseTest::SetUp();
        // The hooks are global. They are saved here and restored in TearDown, and cleared so each
        // test starts with an empty set.
        saved = RoadHooks;
        RoadHooks = {};
        // Entries 10 and 11 get text "word10"/"word11" and codes 210 and 211, which brings the
        // base to eleven entries.
        for (int i = 10; i <= 11; ++i) {
            wordbase::ItemText[i] = QStringLiteral("word%1").arg(i);
            wordbase::ItemMeaning[i] = QStringLiteral("słowo%1").arg(i);
            wordbase::ItemType[i] = 1;
            wordbase::ItemLevel[i] = 2;
            wordbase::ItemCode[i] = 200 + i;
        }
        wordbase::ItemCount = 11;
        for (int i = 1; i <= 11; ++i)
            eleven.append(i);
        // The preview and the settings, as the program makes them at its start (a test that
        // starts from the settings makes its own).
        frmFiszki = new TfrmFiszki();
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so windows a test never opened are skipped.
        // Resetting the globals to null afterwards keeps later tests from reaching deleted
        // windows.
        for (QWidget *w : std::initializer_list<QWidget *>{frmFiszkiConfig, frmFiszki, FiszkiPrintForm, FiszkiForm,
                                                            frmUruchomFiszki})
            delete w;
        frmFiszkiConfig = nullptr;
        frmFiszki = nullptr;
        FiszkiPrintForm = nullptr;
        FiszkiForm = nullptr;
        frmUruchomFiszki = nullptr;
        RoadHooks = saved;
        WordbaseTest::TearDown();
    }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    LessonRoadHooks saved;
    QList<int> eleven;
};

// Eleven cards, ten to a 2 x 5 page, make two pages. The second page holds only the eleventh card.
TEST_F(FlashcardWindows, PreviewPagesAndSides)
{
    frmFiszkiConfig = new TfrmFiszkiConfig();
    frmFiszkiConfig->setSelection(eleven);
    bool seen = false;
    // The flag shows the callback really ran. If ShowPreview returned without entering its loop,
    // the assertions inside would never be checked.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(frmFiszki && frmFiszki->isVisible());
        seen = true;
        EXPECT_EQ(frmFiszki->PageCount, 2);
        EXPECT_EQ(frmFiszki->lStron->Caption(), QStringLiteral("Wszystkich stron: 2"));
        // On page 1 the previous-page button is off. After moving to page 2, the last page, the
        // next-page button is off and the first-page button is on.
        EXPECT_FALSE(frmFiszki->bPoprzednia->isEnabled());
        click(frmFiszki->bNastepna);
        EXPECT_EQ(frmFiszki->CurrentPage, 2);
        EXPECT_FALSE(frmFiszki->bNastepna->isEnabled());
        EXPECT_TRUE(frmFiszki->bPierwsza->isEnabled());
        click(frmFiszki->bWersja);
        EXPECT_FALSE(frmFiszki->ShowForeignSide);
        EXPECT_EQ(frmFiszki->bWersja->Caption(), QStringLiteral("Wersja obca"));
        // The preview never mirrors: the back of the eleventh card stays top left.
        const QImage &page = frmFiszki->Bitmap;
        int ink = 0;
        // The area scanned is the first cell, half the page wide and a fifth of it high, shrunk by
        // 40 pixels on every side so that cell borders add no ink. More than 10 pixels darker than
        // grey 160 means text was drawn there.
        for (int y = 40; y < page.height() / 5 - 40; ++y)
            for (int x = 40; x < page.width() / 2 - 40; ++x)
                ink += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
        EXPECT_GT(ink, 10);
        frmFiszki->grab().save(wbtest::OutputFolder() + QStringLiteral("preview.png"));
        // The wheel over the page moves it as its scroll bar does, a few lines a notch.
        const QScrollBar *bar = frmFiszki->ScrollBar1;
        // The bar must reach past three notches, so the single notch below is not clamped at the
        // maximum.
        EXPECT_GT(bar->maximum(), 3 * TPagePreview::LineStep);
        const QImage before = frmFiszki->PaintBox1->grab().toImage();
        // One notch forward moves wheelScrollLines() lines. With Qt's default of 3, the bar lands
        // at 3 × LineStep. The paint box's offset follows the bar, and the repainted image differs
        // from the one grabbed before.
        EXPECT_TRUE(testsupport::TurnWheel(frmFiszki->PaintBox1, QPoint(300, 300), 1));
        EXPECT_EQ(bar->value(), QApplication::wheelScrollLines() * TPagePreview::LineStep);
        EXPECT_EQ(frmFiszki->PaintBox1->offset, bar->value());
        EXPECT_NE(frmFiszki->PaintBox1->grab().toImage(), before);
        testsupport::TurnWheel(frmFiszki->PaintBox1, QPoint(300, 300), -1);
        EXPECT_EQ(bar->value(), 0);
        // Closing the preview ends ShowPreview. The check after it expects the page bitmap to have
        // been released.
        click(frmFiszki->bWroc);
    });
    frmFiszkiConfig->ShowPreview();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(frmFiszki->Bitmap.isNull()) << "the pages leave with the preview";
}

// The preview of 4 x 8 cards with a real dictionary's meanings: every back shows its text
// fitted to its card, none cut through a line of letters.
TEST_F(FlashcardWindows, PreviewOfSmallCardsWithLongMeanings)
{
    QString meaning;
    // The meaning grows to at least 450 characters. Entry i takes its number plus the first 40 × i
    // of them, so the lengths run from 40 to 440.
    while (meaning.size() < 450)
        meaning += QStringLiteral("przypuszczalny, domniemany, prawdopodobny; ");
    for (int i = 1; i <= 11; ++i)
        wordbase::ItemMeaning[i] = QStringLiteral("%1. ").arg(i) + meaning.left(40 * i);
    frmFiszkiConfig = new TfrmFiszkiConfig();
    frmFiszkiConfig->setSelection(eleven);
    // A 4 x 8 page holds 32 cards, so all eleven are on page 1. CardCells for page 1 returns
    // eleven cells.
    frmFiszkiConfig->spKolumny->setValue(4);
    frmFiszkiConfig->spWiersze->setValue(8);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(frmFiszki && frmFiszki->isVisible());
        seen = true;
        click(frmFiszki->bWersja);  // the Polish backs
        EXPECT_FALSE(frmFiszki->ShowForeignSide);
        const flashcards::FlashcardSettings &s = frmFiszkiConfig->Settings;
        EXPECT_EQ(s.Columns, 4);
        EXPECT_EQ(s.Rows, 8);
        // For each cell the test refits the Polish back with the dialog's own settings. It checks
        // three things: the face is no taller than the text area, its font is at least 11 pixels,
        // and the cut flag matches a trailing ellipsis.
        for (const flashcards::CardCell &cell : flashcards::CardCells(1, 11, 4, 8, flashcards::DefaultPageSize, false)) {
            const QRectF area = flashcards::CardTextArea(cell.rect);
            const flashcards::CardFace face = flashcards::FitCardFace(s, frmFiszkiConfig->Cards.polish[cell.card], area.size());
            EXPECT_LE(face.height(), area.height()) << cell.card;
            EXPECT_GE(face.regular.pixelSize(), 11) << cell.card;
            EXPECT_EQ(face.cut, face.line.endsWith(QStringLiteral("…"))) << cell.card;
        }
        frmFiszki->grab().save(wbtest::OutputFolder() + QStringLiteral("preview_long_meanings.png"));
        click(frmFiszki->bWroc);
    });
    frmFiszkiConfig->ShowPreview();
    EXPECT_TRUE(seen);
}

TEST_F(FlashcardWindows, PrintDialogChecksTheRangeAndPrintsToPdf)
{
    frmFiszkiConfig = new TfrmFiszkiConfig();
    frmFiszkiConfig->setSelection(eleven);
    const QString file = wbtest::OutputFolder() + QStringLiteral("window.pdf");
    // Old output is removed first, so the existence checks at the end prove that this print wrote
    // both files.
    QFile::remove(file);
    QFile::remove(flashcards::BacksPdfFile(file));
    QTimer::singleShot(0, [&] {
        TFiszkiPrintForm *d = FiszkiPrintForm;
        ASSERT_TRUE(d && d->isVisible());
        // The "to" field starts at the page count, 2.
        EXPECT_EQ(d->eDo->text(), "2");
        EXPECT_TRUE(d->rbWszystkie->Checked());
        EXPECT_TRUE(d->rbReczny->Checked());
        // The last printer entry is the PDF file target.
        d->cbDrukarka->setCurrentIndex(d->cbDrukarka->count() - 1);
        EXPECT_EQ(d->cbDrukarka->currentText(), QStringLiteral("Plik PDF"));
        d->ePlik->setText(file);
        d->eOd->setText("2");
        d->eDo->setText("1");
        // A range of 2 to 1 is rejected. The dialog stays open with exactly one error and prints
        // nothing.
        click(d->rbStrony);
        click(d->bDrukuj);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messages.errors, QStringList{QStringLiteral("Błędnie wprowadzony zakres stron!")});
        // A valid range with the automatic feeder chosen prints and closes the dialog. Print then
        // returns, and both the fronts file and its backs file exist.
        d->eOd->setText("1");
        d->eDo->setText("2");
        click(d->rbAuto);
        click(d->bDrukuj);
        EXPECT_FALSE(d->isVisible());
    });
    frmFiszkiConfig->Print();
    EXPECT_TRUE(messages.infos.isEmpty()) << "the automatic feeder turns the pages itself";
    EXPECT_EQ(messages.errors, QStringList{QStringLiteral("Błędnie wprowadzony zakres stron!")});
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo::exists(flashcards::BacksPdfFile(file)));
}

// The PDF file is offered in the learner's documents folder, not in the program's data folder;
// its field keeps the platform's Ctrl keys on a German course (Ctrl+A selects the path, it types
// no "ä" into it); the folder of a file printed to is offered the next time, also by the help.
TEST_F(FlashcardWindows, PrintDialogOffersThePdfInTheDocumentsFolder)
{
    const QString documents = inst.path() + QStringLiteral("Dokumenty");
    const QString elsewhere = inst.path() + QStringLiteral("wydruki");
    ASSERT_TRUE(QDir().mkpath(documents));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The documents folder comes from an XDG user-dirs file in a config folder made for this test.
    // XDG_CONFIG_HOME is pointed there, which is where QStandardPaths looks on Linux.
    ASSERT_TRUE(inst.writeFile(QStringLiteral("config/user-dirs.dirs"),
                               "XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n"));
    ScopedEnv config("XDG_CONFIG_HOME", inst.path() + QStringLiteral("config"));
    session::LearnerLoggingIn(paths::UserDir);
    dbparams::ForeignLanguage = 2;
    frmFiszkiConfig = new TfrmFiszkiConfig();
    frmFiszkiConfig->setSelection(eleven);
    QStringList offered;
    QString selected;
    // Each call schedules the dialog's actions and then opens it through Print. An empty target
    // marks the first run. That run also tries Ctrl+A in the file field and saves a screenshot,
    // then prints to "karty.pdf" in the other folder.
    const auto print = [&](const QString &to) {
        QTimer::singleShot(0, [&, to] {
            TFiszkiPrintForm *d = FiszkiPrintForm;
            ASSERT_TRUE(d && d->isVisible());
            d->cbDrukarka->setCurrentIndex(d->cbDrukarka->count() - 1);
            offered.append(d->ePlik->text());
            if (to.isEmpty()) {
                click(d->ePlik);
                QTest::keyClick(d->ePlik, Qt::Key_A, Qt::ControlModifier);
                selected = d->ePlik->selectedText();
                d->grab().save(wbtest::OutputFolder() + QStringLiteral("print_dialog_pdf_in_documents.png"));
            }
            d->ePlik->setText(to.isEmpty() ? elsewhere + QStringLiteral("/karty.pdf") : to);
            click(d->rbAuto);
            click(d->bDrukuj);
        });
        frmFiszkiConfig->Print();
    };
    print(QString());
    // A fresh dialog has nothing kept in its field. Its suggestion can therefore only come from
    // the folder remembered from the last print.
    delete FiszkiPrintForm;  // a new dialog: nothing kept in its field
    FiszkiPrintForm = nullptr;
    print(elsewhere + QStringLiteral("/karty2.pdf"));
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0], documents + QStringLiteral("/flashcards.pdf"));
    EXPECT_FALSE(offered[0].startsWith(paths::UserDir));
    EXPECT_EQ(selected, offered[0]);
    EXPECT_EQ(offered[1], elsewhere + QStringLiteral("/flashcards.pdf"));
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/karty.pdf")));
    // The help's suggestion uses the same remembered folder. After another learner logs in it
    // falls back to the documents folder, so the folder is kept per learner.
    EXPECT_EQ(controls::SuggestedPdfPath(QStringLiteral("pomoc.pdf")), elsewhere + QStringLiteral("/pomoc.pdf"));
    session::LearnerLoggingIn(paths::UserDir + QStringLiteral("inny/"));
    EXPECT_EQ(controls::SuggestedPdfPath(QStringLiteral("pomoc.pdf")), documents + QStringLiteral("/pomoc.pdf"));
}

TEST_F(FlashcardWindows, ChoiceDrawsTheWholePoolOrRefusesASmallOne)
{
    frmUruchomFiszki = new TfrmUruchomFiszki();
    frmFiszkiConfig = new TfrmFiszkiConfig();
    frmUruchomFiszki->show();
    // The pool of row 0 holds ten of the eleven entries. Entry 5 is missing from the draw checked
    // below.
    EXPECT_EQ(frmUruchomFiszki->L_Ile_wybrano->Caption(), QStringLiteral("Wszystkie w kategorii: 10"));
    EXPECT_EQ(frmUruchomFiszki->lWylosuj->Caption(), QStringLiteral("Wylosuj: (10)"));
    EXPECT_TRUE(frmUruchomFiszki->K_fiszki->isEnabled());

    // Row 2's pool is empty, which turns off both the start button and the group box. Row 5 has
    // entries but shows no draw field.
    frmUruchomFiszki->ListBox1->setCurrentRow(2); // nothing repeated today
    EXPECT_FALSE(frmUruchomFiszki->K_fiszki->isEnabled());
    EXPECT_FALSE(frmUruchomFiszki->cbGrupa->isEnabled());
    frmUruchomFiszki->ListBox1->setCurrentRow(5);
    EXPECT_TRUE(frmUruchomFiszki->K_fiszki->isEnabled());
    EXPECT_FALSE(frmUruchomFiszki->eDoLosowania->isVisible());

    frmUruchomFiszki->ListBox1->setCurrentRow(0);
    // The items are preset, so the check below can tell that the click replaced them with a new
    // draw.
    flashcards::FlashcardItems = {1, 2, 3};
    QString label;
    // The callback reads the count label of the settings window opened by the click, then cancels
    // it.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(frmFiszkiConfig && frmFiszkiConfig->isVisible());
        label = frmFiszkiConfig->L_ile->Caption();
        click(frmFiszkiConfig->K_Anuluj);
    });
    click(frmUruchomFiszki->K_fiszki);
    EXPECT_EQ(label, QStringLiteral("Wybranych elementów: 10"));
    // Sorted, the draw equals the whole pool of ten: every entry once, none repeated.
    QList<int> drawn = flashcards::FlashcardItems;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
}

TEST_F(FlashcardWindows, OlderWindowShowsCardsAndList)
{
    flashcards::FlashcardItems = eleven;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(FiszkiForm && FiszkiForm->isVisible());
        seen = true;
        EXPECT_EQ(FiszkiForm->lStron->Caption(), QStringLiteral("All Pages: 2"));
        // The older window first shows the page at half its width. The list button switches to the
        // list, which fits on one page. The 100 button shows the page at full size.
        EXPECT_EQ(FiszkiForm->Shown.width(), FiszkiForm->Page.width() / 2);
        click(FiszkiForm->bLista);
        EXPECT_EQ(FiszkiForm->lStron->Caption(), QStringLiteral("All Pages: 1"));
        click(FiszkiForm->b100);
        EXPECT_EQ(FiszkiForm->Shown.size(), FiszkiForm->Page.size());
        // At full size the page scrolls, by the wheel over it too.
        EXPECT_TRUE(testsupport::TurnWheel(FiszkiForm->PaintBox1, QPoint(300, 300), 2));
        // Two notches forward move the bar by two times wheelScrollLines() times LineStep.
        EXPECT_EQ(FiszkiForm->ScrollBar1->value(), 2 * QApplication::wheelScrollLines() * TPagePreview::LineStep);
        EXPECT_EQ(FiszkiForm->PaintBox1->offset, FiszkiForm->ScrollBar1->value());
        FiszkiForm->grab().save(wbtest::OutputFolder() + QStringLiteral("older.png"));
        click(FiszkiForm->bWroc);
    });
    ShowOlderFlashcards();
    EXPECT_TRUE(seen);
}

} // namespace
