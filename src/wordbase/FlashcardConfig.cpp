/*
 * Runs the flashcard settings dialog, which turns the chosen items into cards and then previews or
 * prints them. cbFiszki decides which option set is shown: card pages show columns, rows, the cut
 * line and translations, while list pages show column order, numbering and which languages to
 * show, and the two sets occupy the same places in the dialog. ApplyFlashcardSettings copies every
 * control into Settings and rebuilds Cards from FlashcardItems. Both "Podgląd" and "Drukuj" call
 * it first, so they always work from the current controls. The preview is given a callback that
 * prints through this dialog.
 */
#include "wordbase/FlashcardConfig.h"

#include "controls/AALabel.h"
#include "controls/KvCheckBox.h"
#include "controls/KvResButton.h"
#include "learning/RoadControls.h"
#include "wordbase/FlashcardPages.h"
#include "wordbase/FlashcardPreview.h"
#include "wordbase/FlashcardPrintDialog.h"
#include "wordbase/FlashcardPrinting.h"
#include "wordbase/FlashcardSelection.h"

#include <QFontDialog>
#include <QSpinBox>

TfrmFiszkiConfig *frmFiszkiConfig = nullptr;

TfrmFiszkiConfig::TfrmFiszkiConfig(QWidget *parent)
    : TExDialog(QSize(420, 366), QStringLiteral("Ustawienia flashcards"), QStringLiteral("Flashcards"), parent)
{
    setObjectName(QStringLiteral("frmFiszkiConfig"));
    helpPage = QStringLiteral("fiszki.html");
    // Starts from the default card font, which the font button can replace.
    Settings.CardFont = flashcards::DefaultCardFont();
    L_ile = itemdialogs::MakeDialogLabel(this, QString(), QRect(20, 44, 380, 18), 9, true);
    cbFiszki = road::MakeCheckBox(this, QStringLiteral("Drukuj flashcards"), QRect(20, 72, 180, 20), 1);
    cbLista = road::MakeCheckBox(this, QStringLiteral("Drukuj listę"), QRect(210, 72, 180, 20), 1);
    bCzcionka = itemdialogs::MakeDialogButton(this, QStringLiteral("Zmień ustawienia czcionki  "), 20, 102, 200);
    lCzcionka = itemdialogs::MakeDialogLabel(this, QStringLiteral("Czcionka: Tahoma, rozmiar 10"),
                                             QRect(230, 108, 180, 18));
    chRodzajnik = road::MakeCheckBox(this, QStringLiteral("Pokaż część mowy"), QRect(20, 144, 180, 20));
    cbZdania = road::MakeCheckBox(this, QStringLiteral("Drukuj zdania"), QRect(210, 144, 180, 20));

    lKolumny = itemdialogs::MakeDialogLabel(this, QStringLiteral("Kolumny: "), QRect(20, 184, 70, 18));
    spKolumny = new QSpinBox(this);
    spKolumny->setObjectName(QStringLiteral("spKolumny"));
    spKolumny->setGeometry(90, 182, 50, 22);
    spKolumny->setRange(2, 4);
    lWiersze = itemdialogs::MakeDialogLabel(this, QStringLiteral("Wiersze: "), QRect(210, 184, 70, 18));
    spWiersze = new QSpinBox(this);
    spWiersze->setObjectName(QStringLiteral("spWiersze"));
    spWiersze->setGeometry(280, 182, 50, 22);
    spWiersze->setRange(4, 8);
    chShowLinie = road::MakeCheckBox(this, QStringLiteral("Pokaż linię cięcia"), QRect(20, 216, 180, 20));
    cbTlumaczenia = road::MakeCheckBox(this, QStringLiteral("Drukuj tłumaczenia"), QRect(210, 216, 180, 20));

    cbKol2 = road::MakeCheckBox(this, QStringLiteral("Kolumny OBCE-POL"), QRect(20, 184, 180, 20), 2);
    cbKol1 = road::MakeCheckBox(this, QStringLiteral("Kolumny POL-OBCE "), QRect(210, 184, 180, 20), 2);
    cbLP = road::MakeCheckBox(this, QStringLiteral("Drukuj \"Lp\""), QRect(20, 216, 120, 20));
    KolPL = road::MakeCheckBox(this, QStringLiteral("Pokaż PL"), QRect(150, 216, 100, 20));
    KolANG = road::MakeCheckBox(this, QStringLiteral("Pokaż OBCE"), QRect(260, 216, 120, 20));

    K_fiszki = itemdialogs::MakeDialogButton(this, QStringLiteral("Podgląd"), 120, 316);
    btnDrukuj = itemdialogs::MakeDialogButton(this, QStringLiteral("Drukuj"), 220, 316);
    K_Anuluj = itemdialogs::MakeDialogButton(this, QStringLiteral("Anuluj"), 320, 316, 80);

    // Every option except the list page kind and the POL-OBCE order starts checked, so card pages
    // are the default.
    for (TKVCheckBox *box : {cbFiszki, chRodzajnik, cbZdania, chShowLinie, cbTlumaczenia, cbKol2, cbLP, KolPL, KolANG})
        box->setChecked(true);
    // The defaults of 2 columns by 5 rows give 10 cards per page, within the ranges 2..4 and 4..8
    // set above.
    spKolumny->setValue(2);
    spWiersze->setValue(5);
    connect(cbFiszki, &TKVCheckBox::clicked, this, &TfrmFiszkiConfig::pageKindChanged);
    connect(cbLista, &TKVCheckBox::clicked, this, &TfrmFiszkiConfig::pageKindChanged);
    connect(bCzcionka, &TKvResButton::clicked, this, [this] {
        bool ok = false;
        // Qt's own dialog: it speaks Polish with the program, a desktop's may not.
        QFont chosen = QFontDialog::getFont(&ok, Settings.CardFont, this, QStringLiteral("Czcionka"),
                                             QFontDialog::DontUseNativeDialog);
        if (!ok)
            return;
        // A font sized in pixels reports a point size of -1, and 12 points is then assumed. The
        // size is converted at 96 pixels per inch: 10 pt gives lround(13.33) = 13 px, and never
        // less than 6 px.
        const int points = chosen.pointSize() > 0 ? chosen.pointSize() : 12;
        chosen.setPixelSize(std::max(6, int(std::lround(points * 96.0 / 72.0))));
        Settings.CardFont = chosen;
        // The caption shows the point size, while the stored font carries the pixel size.
        lCzcionka->setCaption(QStringLiteral("Czcionka: %1, rozmiar %2").arg(chosen.family()).arg(points));
    });
    connect(K_fiszki, &TKvResButton::clicked, this, &TfrmFiszkiConfig::ShowPreview);
    connect(btnDrukuj, &TKvResButton::clicked, this, &TfrmFiszkiConfig::Print);
    connect(K_Anuluj, &TKvResButton::clicked, this, [this] { reject(); });
    pageKindChanged();
}

void TfrmFiszkiConfig::pageKindChanged()
{
    const bool cards = cbFiszki->Checked();
    // The card-only controls are visible exactly when cbFiszki is checked, and the list controls
    // otherwise.
    for (QWidget *w : std::initializer_list<QWidget *>{lKolumny, spKolumny, lWiersze, spWiersze, chShowLinie,
                                                        cbTlumaczenia})
        w->setVisible(cards);
    for (QWidget *w : std::initializer_list<QWidget *>{cbKol2, cbKol1, cbLP, KolPL, KolANG})
        w->setVisible(!cards);
}

void TfrmFiszkiConfig::setSelection(const QList<int> &items)
{
    flashcards::FlashcardItems = items;
    L_ile->setCaption(QStringLiteral("Wybranych elementów: %1").arg(items.size()));
}

void TfrmFiszkiConfig::showEvent(QShowEvent *event)
{
    // The visibility is reapplied on every show, so it matches the check boxes as they stand.
    pageKindChanged();
    TExDialog::showEvent(event);
}

void TfrmFiszkiConfig::ApplyFlashcardSettings()
{
    // PageKind is read from cbLista alone: 2 means list pages, 1 means card pages.
    Settings.PageKind = cbLista->Checked() ? 2 : 1;
    Settings.ShowPartOfSpeech = chRodzajnik->Checked();
    Settings.PrintSentences = cbZdania->Checked();
    Settings.Columns = spKolumny->value();
    Settings.Rows = spWiersze->value();
    Settings.ShowCutLine = chShowLinie->Checked();
    Settings.PrintTranslations = cbTlumaczenia->Checked();
    // ColumnOrder is 2 when cbKol1 is checked, else 1. LayoutList and DrawListPage put the foreign
    // side in the left half for 2.
    Settings.ColumnOrder = cbKol1->Checked() ? 2 : 1;
    Settings.PrintNumbers = cbLP->Checked();
    Settings.ShowPolish = KolPL->Checked();
    Settings.ShowForeign = KolANG->Checked();
    // PrepareCards may itself truncate FlashcardItems to MaxCards.
    Cards = flashcards::PrepareCards(flashcards::FlashcardItems);
}

void TfrmFiszkiConfig::ShowPreview()
{
    ApplyFlashcardSettings();
    // Settings and Cards are updated even when no preview window exists.
    if (!frmFiszki)
        return;
    frmFiszki->setPages(Cards, Settings);
    // The preview's print request runs this dialog's Print, which reads the controls again before
    // printing.
    frmFiszki->printRequested = [this] { Print(); };
    frmFiszki->exec();
    // The pages are released once the modal preview closes.
    frmFiszki->releasePages();
}

void TfrmFiszkiConfig::Print()
{
    ApplyFlashcardSettings();
    // The page count uses the logical page size for the current page kind. The last argument is
    // the message shown between printing the fronts and the backs.
    PrintThroughDialog(Cards, Settings, flashcards::PageCount(Cards, Settings, flashcards::LogicalPageSize()),
                       QStringLiteral("Prosze przełożyć strony!"));
}

void ShowFlashcardSettings(const QList<int> &items)
{
    if (!frmFiszkiConfig)
        return;
    // The selection is set before exec, so the count label is current when the dialog appears.
    frmFiszkiConfig->setSelection(items);
    frmFiszkiConfig->exec();
}
