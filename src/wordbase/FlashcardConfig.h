#pragma once
// TfrmFiszkiConfig "Ustawienia flashcards": the page kind and its options for the flashcard
// selection; "Podgląd" opens the preview, "Drukuj" prints through the print dialog.
#include "learning/ItemDialogsFrame.h"
#include "wordbase/FlashcardCards.h"
#include "wordbase/FlashcardSettings.h"

#include <QList>

class QSpinBox;
class TAALabel;
class TKVCheckBox;

class TfrmFiszkiConfig : public TExDialog
{
    Q_OBJECT
public:
    explicit TfrmFiszkiConfig(QWidget *parent = nullptr);

    TAALabel *L_ile = nullptr;          // "Wybranych elementów: %d"
    TKVCheckBox *cbFiszki = nullptr, *cbLista = nullptr;
    TKvResButton *bCzcionka = nullptr;  // "Zmień ustawienia czcionki  "
    TAALabel *lCzcionka = nullptr;
    TKVCheckBox *chRodzajnik = nullptr, *cbZdania = nullptr;
    TAALabel *lKolumny = nullptr, *lWiersze = nullptr;
    QSpinBox *spKolumny = nullptr, *spWiersze = nullptr;
    TKVCheckBox *chShowLinie = nullptr, *cbTlumaczenia = nullptr;
    TKVCheckBox *cbKol2 = nullptr, *cbKol1 = nullptr, *cbLP = nullptr, *KolPL = nullptr, *KolANG = nullptr;
    TKvResButton *K_fiszki = nullptr;   // "Podgląd"
    TKvResButton *btnDrukuj = nullptr;  // "Drukuj"
    TKvResButton *K_Anuluj = nullptr;   // "Anuluj"

    // The selection to print (FlashcardItems).
    void setSelection(const QList<int> &items);
    // The controls into the settings, then PrepareCards.
    void ApplyFlashcardSettings();
    // The print flow: page count, the print dialog, the fronts, the backs.
    void Print();
    void ShowPreview();

    flashcards::FlashcardSettings Settings;
    flashcards::CardSet Cards;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pageKindChanged();
};

extern TfrmFiszkiConfig *frmFiszkiConfig;

// FlashcardItems := items; the settings window with its count label, shown modally.
void ShowFlashcardSettings(const QList<int> &items);
