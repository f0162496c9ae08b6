#pragma once
// TFiszkiPrintForm "Drukowanie": where to print (an installed printer or a PDF file), which
// pages, and whether the printer turns the sheets itself. Result 1 print, -1 cancel.
#include "learning/ItemDialogsFrame.h"
#include "wordbase/FlashcardPrinting.h"

class QComboBox;
class QLineEdit;
class TKVCheckBox;

class TFiszkiPrintForm : public TExDialog
{
    Q_OBJECT
public:
    explicit TFiszkiPrintForm(QWidget *parent = nullptr);

    QComboBox *cbDrukarka = nullptr;    // the printers, then "Plik PDF"
    QLineEdit *ePlik = nullptr;         // the PDF file
    TKvResButton *bPlik = nullptr;      // "..." picks it
    TKVCheckBox *rbWszystkie = nullptr; // "Wszystkie strony"
    TKVCheckBox *rbStrony = nullptr;    // "Strony od            do"
    QLineEdit *eOd = nullptr, *eDo = nullptr;
    TKVCheckBox *rbReczny = nullptr;    // "Ręczny podajnik "
    TKVCheckBox *rbAuto = nullptr;      // "Automatyczny podajnik "
    TKvResButton *bDrukuj = nullptr, *bAnuluj = nullptr;

    int PageTotal = 1;
    int FromPage = 1, ToPage = 1;
    bool AutoFeed = false;
    int Result = -1;
    flashcards::PrintTarget Target;

    // "Drukuj": false (the dialog stays) for a range outside 1..PageTotal or backwards, or a
    // PDF target without a file.
    bool Accept();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFiszkiPrintForm *FiszkiPrintForm;

// The print dialog for `pageTotal` pages (made when missing); on "Drukuj" the chosen pages
// printed (PrintFlashcards), the backs after `turnMessage`.
void PrintThroughDialog(const flashcards::CardSet &cards, const flashcards::FlashcardSettings &settings, int pageTotal,
                        const QString &turnMessage);
