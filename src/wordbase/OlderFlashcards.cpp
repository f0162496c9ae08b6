/*
 * A frameless full-screen dialog that previews the flashcard selection as card pages or as a list
 * page, lets the learner change the layout and zoom, and prints. The constructor lays the widgets
 * out at fixed positions and wires every option control to Rebuild. showEvent resets the zoom,
 * page kind and font and prepares Cards from FlashcardItems before the first Rebuild. Rebuild
 * reads the options into Settings, recounts the pages and goes to the clamped current page, which
 * draws it. drawPage renders the full-size Page and scales it into Shown for the preview, and one
 * instance kept in FiszkiForm is reused on every call of ShowOlderFlashcards.
 */
#include "wordbase/OlderFlashcards.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/KvCheckBox.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "controls/WheelScrolling.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"
#include "platform/FilePath.h"
#include "wordbase/FlashcardPreview.h"
#include "wordbase/FlashcardPrintDialog.h"
#include "wordbase/FlashcardPrinting.h"
#include "wordbase/WindowBackground.h"
#include "wordbase/FlashcardSelection.h"

#include <QFileInfo>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>

// Made on the first ShowOlderFlashcards call and kept for later ones.
TFiszkiForm *FiszkiForm = nullptr;

namespace {

// The preview's area; the scroll bar sits 2 px to its right, 18 px wide and as tall as the box.
const QRect PageBox(300, 60, 684, 690);

} // namespace

TFiszkiForm::TFiszkiForm(QWidget *parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    road::SetUpFullScreenWindow(this, QStringLiteral("FiszkiForm"), QStringLiteral("FiszkiForm"), Image1, Belka);
    PaintBox1 = new TPagePreview(this);
    PaintBox1->setGeometry(PageBox);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setGeometry(PageBox.right() + 2, PageBox.top(), 18, PageBox.height());
    // The scroll value is the preview's vertical offset in pixels of the shown image, repainted on
    // each change.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) {
        PaintBox1->offset = v;
        PaintBox1->update();
    });
    // The wheel and the arrows move the page by lines of its text, not by single pixels.
    ScrollBar1->setSingleStep(TPagePreview::LineStep);
    // A page step moves by the preview's whole height, 690 px.
    ScrollBar1->setPageStep(PageBox.height());
    controls::ScrollWithWheel(PaintBox1, ScrollBar1);

    const QFont font = SkinFont(QStringLiteral("Tahoma"), 9);
    lDrukarka = road::MakeLabel(this, QRect(20, 62, 270, 34), font);
    lDrukarka->setWordWrap(true);
    road::MakeLabel(this, QRect(20, 104, 70, 18), font, QStringLiteral("Kolumn: "));
    spKolumn = new QSpinBox(this);
    spKolumn->setGeometry(90, 102, 50, 22);
    // Columns range from 2 to 4 and rows from 4 to 8; Settings takes them only through
    // readOptions.
    spKolumn->setRange(2, 4);
    road::MakeLabel(this, QRect(150, 104, 70, 18), font, QStringLiteral("Wierszy: "));
    spWierszy = new QSpinBox(this);
    spWierszy->setGeometry(220, 102, 50, 22);
    spWierszy->setRange(4, 8);
    chLp = road::MakeCheckBox(this, QStringLiteral("Drukuj \"Lp\""), QRect(20, 134, 260, 20));
    chRodzajnik = road::MakeCheckBox(this, QStringLiteral("Pokaż rodzajnik"), QRect(20, 156, 260, 20));
    chZdania = road::MakeCheckBox(this, QStringLiteral("Drukuj zdania"), QRect(20, 178, 260, 20));
    chLinia = road::MakeCheckBox(this, QStringLiteral("Pokaż linię odcięcia"), QRect(20, 200, 260, 20));
    road::MakeLabel(this, QRect(20, 228, 260, 18), font, QStringLiteral("Kolor linii: "));
    rbCzarne = road::MakeCheckBox(this, QStringLiteral("czarne"), QRect(20, 248, 120, 20), 1);
    rbSzare = road::MakeCheckBox(this, QStringLiteral("szare"), QRect(150, 248, 120, 20), 1);
    road::MakeLabel(this, QRect(20, 276, 260, 18), font, QStringLiteral("Kolejność kolumn: "));
    rbPolAng = road::MakeCheckBox(this, QStringLiteral("polskie - angielskie"), QRect(20, 296, 260, 20), 2);
    rbAngPol = road::MakeCheckBox(this, QStringLiteral("angielskie - polskie"), QRect(20, 318, 260, 20), 2);
    b50 = road::MakeButton(this, QStringLiteral(" 50%"), QRect(20, 356, 126, 32));
    b100 = road::MakeButton(this, QStringLiteral("100%"), QRect(154, 356, 126, 32));
    bFiszki = road::MakeButton(this, QStringLiteral("Flashcards"), QRect(20, 396, 126, 32));
    bLista = road::MakeButton(this, QStringLiteral("Lista"), QRect(154, 396, 126, 32));
    bDrukujFiszki = road::MakeButton(this, QStringLiteral("Drukuj "), QRect(20, 436, 126, 32));
    bDrukujListe = road::MakeButton(this, QStringLiteral("Drukuj "), QRect(154, 436, 126, 32));
    bPierwsza = road::MakeButton(this, QStringLiteral("<<"), QRect(20, 490, 44, 32));
    bPoprzednia = road::MakeButton(this, QStringLiteral("<"), QRect(68, 490, 44, 32));
    eStrona = new QLineEdit(this);
    eStrona->setGeometry(118, 495, 50, 22);
    bNastepna = road::MakeButton(this, QStringLiteral(">"), QRect(174, 490, 44, 32));
    bOstatnia = road::MakeButton(this, QStringLiteral(">>"), QRect(222, 490, 44, 32));
    lStron = road::MakeLabel(this, QRect(20, 530, 260, 18), font);
    bPomoc = road::MakeButton(this, QStringLiteral("Pomoc"), QRect(20, 686, 126, 32));
    bWroc = road::MakeButton(this, QStringLiteral("Wroc"), QRect(154, 686, 126, 32));

    // Defaults: sentences, cut line, black line, Polish-English order and part of speech on, "Lp"
    // off.
    for (TKVCheckBox *box : {chZdania, chLinia, rbCzarne, rbPolAng, chRodzajnik})
        box->setChecked(true);
    // Set before the valueChanged connections below, so these starting values do not call Rebuild
    // before showEvent has prepared Cards.
    spKolumn->setValue(2);
    spWierszy->setValue(5);
    // Every option change recounts the pages and redraws through Rebuild.
    for (TKVCheckBox *box : {chLp, chRodzajnik, chZdania, chLinia, rbCzarne, rbSzare, rbPolAng, rbAngPol})
        connect(box, &TKVCheckBox::clicked, this, &TFiszkiForm::Rebuild);
    connect(spKolumn, &QSpinBox::valueChanged, this, &TFiszkiForm::Rebuild);
    connect(spWierszy, &QSpinBox::valueChanged, this, &TFiszkiForm::Rebuild);
    // Zoom changes only redraw: the page count depends on the logical page size, not on the zoom.
    connect(b50, &TKvResButton::clicked, this, [this] { Zoom = 0.5; drawPage(); });
    connect(b100, &TKvResButton::clicked, this, [this] { Zoom = 1.0; drawPage(); });
    // PageKind 1 draws card pages and 2 the list; drawPage treats any value but 2 as cards.
    connect(bFiszki, &TKvResButton::clicked, this, [this] { Settings.PageKind = 1; Rebuild(); });
    connect(bLista, &TKvResButton::clicked, this, [this] { Settings.PageKind = 2; Rebuild(); });
    connect(bDrukujFiszki, &TKvResButton::clicked, this, [this] { PrintKind(1); });
    connect(bDrukujListe, &TKvResButton::clicked, this, [this] { PrintKind(2); });
    connect(bPierwsza, &TKvResButton::clicked, this, [this] { GoToPage(1); });
    // GoToPage clamps, so "<" on page 1 and ">" on the last page stay where they are.
    connect(bPoprzednia, &TKvResButton::clicked, this, [this] { GoToPage(CurrentPage - 1); });
    connect(bNastepna, &TKvResButton::clicked, this, [this] { GoToPage(CurrentPage + 1); });
    connect(bOstatnia, &TKvResButton::clicked, this, [this] { GoToPage(PageCount); });
    // A typed text that reads as 0 is clamped to page 1.
    connect(eStrona, &QLineEdit::returnPressed, this, [this] { GoToPage(text::StrToIntOrZero(eStrona->text())); });
    connect(bWroc, &TKvResButton::clicked, this, [this] { reject(); });
    // The band's close button leaves the program, after the exit box.
    auto *close = controls::NewCloseButton(this, controls::WindowBand::FullScreen);
    road::ConnectWindowButtons(this, bPomoc, nullptr, close, QStringLiteral("fiszki.html"));
    // The skin module is applied only when its handle is set.
    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

void TFiszkiForm::showEvent(QShowEvent *event)
{
    // The header band is filled again on each show.
    if (RoadHooks.fillHeaderBar)
        RoadHooks.fillHeaderBar(Belka);
    LoadWindowBackground(Image1, QStringLiteral("gfx\\bg.png"));
    // The label shows the logical page size, the same size used for counting and drawing the
    // pages.
    const QSize page = flashcards::LogicalPageSize();
    lDrukarka->setCaption(QStringLiteral("Printer Width: %1 pixels\nPrinter Height: %2 pixels")
                              .arg(page.width())
                              .arg(page.height()));
    // Each show returns to 50 %, card pages and the default font; CurrentPage is kept and clamped
    // by Rebuild.
    Zoom = 0.5;
    Settings.PageKind = 1;
    Settings.CardFont = SkinFont(QStringLiteral("Verdana"), 12);
    // setPixelSize replaces the 12-point size, so cards are drawn at 16 px.
    Settings.CardFont.setPixelSize(16);
    // Cards are prepared afresh on every show, so a reused window follows the current selection.
    Cards = flashcards::PrepareCards(flashcards::FlashcardItems);
    Rebuild();
    QDialog::showEvent(event);
}

void TFiszkiForm::readOptions()
{
    Settings.Columns = spKolumn->value();
    Settings.Rows = spWierszy->value();
    Settings.PrintNumbers = chLp->Checked();
    Settings.ShowPartOfSpeech = chRodzajnik->Checked();
    Settings.PrintSentences = chZdania->Checked();
    Settings.ShowCutLine = chLinia->Checked();
    // Grey only when "szare" is checked; with neither box checked the line is black.
    Settings.CutLineColour = rbSzare->Checked() ? QColor(0x99, 0x99, 0x99) : QColor(Qt::black);
    // Order 2 only when "angielskie - polskie" is checked, else 1.
    Settings.ColumnOrder = rbAngPol->Checked() ? 2 : 1;
    // Translations are always printed from this window.
    Settings.PrintTranslations = true;
}

void TFiszkiForm::Rebuild()
{
    readOptions();
    PageCount = flashcards::PageCount(Cards, Settings, flashcards::LogicalPageSize());
    lStron->setCaption(QStringLiteral("All Pages: ") + QString::number(PageCount));
    // The field accepts pages 1..PageCount, and 1..1 when there are no pages.
    eStrona->setValidator(new QIntValidator(1, std::max(1, PageCount), eStrona));
    // Re-clamps the kept page: on page 7 of 7, options that leave 5 pages move it to page 5.
    GoToPage(CurrentPage);
}

void TFiszkiForm::GoToPage(int page)
{
    // For example page 0 becomes 1, and page 9 of 6 becomes 6.
    CurrentPage = std::clamp(page, 1, std::max(1, PageCount));
    eStrona->setText(QString::number(CurrentPage));
    drawPage();
}

void TFiszkiForm::drawPage()
{
    const QSize size = flashcards::LogicalPageSize();
    Page = QImage(size, QImage::Format_RGB32);
    QPainter p(&Page);
    if (Settings.PageKind == 2)
        flashcards::DrawListPage(p, size, Cards, Settings, flashcards::LayoutList(Cards, Settings, size), CurrentPage);
    else
        flashcards::DrawCardsPage(p, size, Cards, Settings, CurrentPage, true, true);
    p.end();
    // At 100 % Shown shares Page; at 50 % each side is halved, e.g. a 1000×1400 page shows as
    // 500×700.
    Shown = Zoom == 1.0 ? Page : Page.scaled(Page.size() * Zoom, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    PaintBox1->setPage(&Shown);
    // The range is how far the shown image runs past the preview's height, 0 when it fits; each
    // draw returns to the top.
    ScrollBar1->setRange(0, std::max(0, Shown.height() - PaintBox1->height()));
    ScrollBar1->setValue(0);
    // The scroll bar is shown only at 100 %.
    ScrollBar1->setVisible(Zoom == 1.0);
}

void TFiszkiForm::PrintKind(int kind)
{
    // The kind is set and rebuilt first, so PageCount and Settings passed to the print dialog
    // match the chosen kind.
    Settings.PageKind = kind;
    Rebuild();
    PrintThroughDialog(Cards, Settings, PageCount, QStringLiteral("Proszę przełożyć kartki papieru na drugą stronę."));
}

void TFiszkiForm::done(int result)
{
    // The preview holds a pointer to Shown; it is detached before both images are emptied, and the
    // window keeps them empty until the next show.
    PaintBox1->setPage(nullptr);
    Page = QImage();
    Shown = QImage();
    QDialog::done(result);
}

void TFiszkiForm::keyPressEvent(QKeyEvent *event)
{
    // Esc closes the window and the help key opens fiszki.html; other keys go on to QDialog.
    if (!road::HandleEscAndHelp(event, [this] { reject(); }, QStringLiteral("fiszki.html")))
        QDialog::keyPressEvent(event);
}

void ShowOlderFlashcards()
{
    // Made without a parent on the first call and reused after; exec shows it modally.
    if (!FiszkiForm)
        FiszkiForm = new TFiszkiForm();
    FiszkiForm->exec();
}
