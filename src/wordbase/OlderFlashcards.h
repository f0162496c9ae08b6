#pragma once
// TFiszkiForm, the older flashcard window: the selection as cards or as a list on a page
// picture at 50 % or 100 %, with its own options, printed through the print dialog. It draws
// its pages with the flashcard pages' own drawing.
#include "wordbase/FlashcardCards.h"
#include "wordbase/FlashcardPages.h"
#include "wordbase/FlashcardSettings.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QLineEdit;
class QScrollBar;
class QSpinBox;
class TAALabel;
class TKVCheckBox;
class TKvBelka;
class TKvResButton;
class TPagePreview;

class TFiszkiForm : public QDialog
{
    Q_OBJECT
public:
    explicit TFiszkiForm(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    TKvBelka *Belka = nullptr;
    TPagePreview *PaintBox1 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    TAALabel *lDrukarka = nullptr;   // "Printer Width: ... pixels" / "Printer Height: ... pixels"
    TAALabel *lStron = nullptr;      // "All Pages: "
    QSpinBox *spKolumn = nullptr, *spWierszy = nullptr;
    TKVCheckBox *chLp = nullptr, *chRodzajnik = nullptr, *chZdania = nullptr, *chLinia = nullptr;
    TKVCheckBox *rbCzarne = nullptr, *rbSzare = nullptr;
    TKVCheckBox *rbPolAng = nullptr, *rbAngPol = nullptr;
    TKvResButton *b50 = nullptr, *b100 = nullptr, *bFiszki = nullptr, *bLista = nullptr;
    TKvResButton *bDrukujFiszki = nullptr, *bDrukujListe = nullptr;
    TKvResButton *bPierwsza = nullptr, *bPoprzednia = nullptr, *bNastepna = nullptr, *bOstatnia = nullptr;
    QLineEdit *eStrona = nullptr;
    TKvResButton *bWroc = nullptr, *bPomoc = nullptr;

    double Zoom = 0.5;
    int CurrentPage = 1;
    int PageCount = 0;
    flashcards::FlashcardSettings Settings;
    flashcards::CardSet Cards;
    QImage Page;   // the page at full size
    QImage Shown;  // scaled by the zoom

    void Rebuild();
    void GoToPage(int page);
    void PrintKind(int kind);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void readOptions();
    void drawPage();
};

extern TFiszkiForm *FiszkiForm;

// The older window over FlashcardItems, shown modally (made when missing).
void ShowOlderFlashcards();
