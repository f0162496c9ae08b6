/*
 * Gathers the print options and starts printing. The constructor builds and wires the controls.
 * showEvent resets them on each showing: the printer list is refreshed, a PDF path is suggested
 * when none is set, and all pages with manual feed are chosen. Accept checks the range and the
 * target, then stores FromPage, ToPage, AutoFeed and Target and sets Result to 1.
 * PrintThroughDialog keeps a single dialog and sets PageTotal before exec, so showEvent's
 * validator and "do" field use the current total.
 */
#include "wordbase/FlashcardPrintDialog.h"

#include "controls/ComboBox.h"
#include "controls/GdiText.h"
#include "controls/KvCheckBox.h"
#include "controls/KvResButton.h"
#include "controls/PdfFileDialog.h"
#include "core/LearnerChange.h"
#include "core/TextRoutines.h"
#include "core/UserMessages.h"
#include "learning/RoadControls.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>

TFiszkiPrintForm *FiszkiPrintForm = nullptr;

namespace {

const QString PdfEntry = QStringLiteral("Plik PDF");

} // namespace

TFiszkiPrintForm::TFiszkiPrintForm(QWidget *parent)
    : TExDialog(QSize(380, 300), QStringLiteral("Ustawienia drukowania"), QStringLiteral("Drukowanie"), parent)
{
    setObjectName(QStringLiteral("FiszkiPrintForm"));
    helpPage = QStringLiteral("fiszki.html");
    itemdialogs::MakeDialogLabel(this, QStringLiteral("Drukarka:"), QRect(20, 46, 80, 18));
    cbDrukarka = new controls::ComboBox(this);
    cbDrukarka->setObjectName(QStringLiteral("cbDrukarka"));
    cbDrukarka->setGeometry(100, 44, 260, 22);
    ePlik = itemdialogs::MakeDialogEdit(this, QStringLiteral("ePlik"), QRect(100, 72, 224, 22));
    bPlik = itemdialogs::MakeDialogButton(this, QStringLiteral("..."), 330, 68, 30);

    rbWszystkie = road::MakeCheckBox(this, QStringLiteral("Wszystkie strony"), QRect(20, 110, 200, 20), 1);
    rbStrony = road::MakeCheckBox(this, QStringLiteral("Strony od            do"), QRect(20, 136, 200, 20), 1);
    // The page fields stand in the caption's gap and after its "do", where the caption's own
    // font puts them.
    const int captionLeft = rbStrony->x() + rbStrony->GfxUnChecked().width() + rbStrony->Spacing();
    const QFont captionFont = rbStrony->font();
    // The widths are measured in the check box's font. eOd spans from the end of "Strony od " to 4
    // pixels before "do", and eDo starts 6 pixels past the end of the whole caption.
    const int gapLeft = captionLeft + WideTextWidth(captionFont, QStringLiteral("Strony od "));
    const int doLeft = captionLeft + WideTextWidth(captionFont, QStringLiteral("Strony od            "));
    const int doRight = captionLeft + WideTextWidth(captionFont, rbStrony->Caption());
    eOd = itemdialogs::MakeDialogEdit(this, QStringLiteral("eOd"), QRect(gapLeft, 135, doLeft - 4 - gapLeft, 22));
    eDo = itemdialogs::MakeDialogEdit(this, QStringLiteral("eDo"), QRect(doRight + 6, 135, 40, 22));
    rbReczny = road::MakeCheckBox(this, QStringLiteral("Ręczny podajnik "), QRect(20, 176, 200, 20), 2);
    rbAuto = road::MakeCheckBox(this, QStringLiteral("Automatyczny podajnik "), QRect(20, 202, 200, 20), 2);
    bDrukuj = itemdialogs::MakeDialogButton(this, QStringLiteral("Drukuj"), 170, 250);
    bAnuluj = itemdialogs::MakeDialogButton(this, QStringLiteral("Anuluj"), 270, 250);

    // Only the PDF entry needs a file, so the path field and its button are shown just for it.
    connect(cbDrukarka, &QComboBox::currentIndexChanged, this, [this] {
        const bool pdf = cbDrukarka->currentText() == PdfEntry;
        ePlik->setVisible(pdf);
        bPlik->setVisible(pdf);
    });
    connect(bPlik, &TKvResButton::clicked, this, [this] {
        const QString file = controls::AskPdfFile(this, ePlik->text());
        if (!file.isEmpty())
            ePlik->setText(file);
    });
    // Typing a page number chooses the range without a click on its box.
    auto rangeTyped = [this] { rbStrony->setChecked(true); rbWszystkie->setChecked(false); };
    connect(eOd, &QLineEdit::textEdited, this, rangeTyped);
    connect(eDo, &QLineEdit::textEdited, this, rangeTyped);
    connect(bDrukuj, &TKvResButton::clicked, this, [this] { Accept(); });
    connect(bAnuluj, &TKvResButton::clicked, this, [this] { reject(); });
    // The file stays named as the learner left it, for them only.
    session::WhenLearnerChanges(this, [this] { ePlik->clear(); });
}

void TFiszkiPrintForm::showEvent(QShowEvent *event)
{
    // A close by anything but "Drukuj" leaves -1, which the caller reads as cancel.
    Result = -1;
    cbDrukarka->clear();
    cbDrukarka->addItems(flashcards::InstalledPrinters());
    // The PDF entry is always last. With no printers installed it is the entry chosen at index 0.
    cbDrukarka->addItem(PdfEntry);
    cbDrukarka->setCurrentIndex(0);
    if (ePlik->text().isEmpty())
        ePlik->setText(controls::SuggestedPdfPath(QStringLiteral("flashcards.pdf")));
    rbWszystkie->setChecked(true);
    rbStrony->setChecked(false);
    // Any page number of the document, "10" included.
    auto *validator = new QIntValidator(1, std::max(1, PageTotal), this);
    eOd->setValidator(validator);
    eDo->setValidator(validator);
    eOd->setText(QStringLiteral("1"));
    eDo->setText(QString::number(PageTotal));
    rbReczny->setChecked(true);
    rbAuto->setChecked(false);
    TExDialog::showEvent(event);
}

void PrintThroughDialog(const flashcards::CardSet &cards, const flashcards::FlashcardSettings &settings, int pageTotal,
                        const QString &turnMessage)
{
    // With no pages there is nothing to print, so the dialog does not open.
    if (pageTotal < 1)
        return;
    if (!FiszkiPrintForm)
        FiszkiPrintForm = new TFiszkiPrintForm();
    FiszkiPrintForm->PageTotal = pageTotal;
    FiszkiPrintForm->exec();
    // Only Accept sets Result to 1. "Anuluj", Esc and closing the window all leave the -1 that
    // showEvent set.
    if (FiszkiPrintForm->Result != 1)
        return;
    flashcards::PrintFlashcards(FiszkiPrintForm->Target, cards, settings, FiszkiPrintForm->FromPage,
                                FiszkiPrintForm->ToPage, FiszkiPrintForm->AutoFeed, turnMessage);
}

bool TFiszkiPrintForm::Accept()
{
    int from = 1, to = PageTotal;
    // With "Wszystkie strony" checked the fields are ignored and every page prints. For a range
    // with PageTotal 5, the pairs 3..2 and 2..7 are refused, and so is any text read as 0.
    if (rbStrony->Checked()) {
        from = text::StrToIntOrZero(eOd->text());
        to = text::StrToIntOrZero(eDo->text());
        if (from < 1 || to < from || to > PageTotal) {
            core::messages().error(QStringLiteral("Błędnie wprowadzony zakres stron!"));
            return false;
        }
    }
    // Clearing the target first leaves exactly one of pdfFile or printerName set.
    Target = {};
    if (cbDrukarka->currentText() == PdfEntry) {
        Target.pdfFile = text::Trim(ePlik->text());
        if (Target.pdfFile.isEmpty()) {
            core::messages().info(QStringLiteral("Podaj nazwę pliku PDF."));
            return false;
        }
        controls::RememberPdfFolder(Target.pdfFile);
    } else {
        Target.printerName = cbDrukarka->currentText();
    }
    FromPage = from;
    ToPage = to;
    // The feed is automatic only when its box is checked. With neither box checked it is manual.
    AutoFeed = rbAuto->Checked();
    Result = 1;
    // accept ends exec, and only after every field has been stored.
    accept();
    return true;
}
