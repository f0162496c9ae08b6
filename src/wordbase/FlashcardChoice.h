#pragma once
// TfrmUruchomFiszki "Flashcards": a category of the learner's words, narrowed by group and
// level for "dowolne losowo wybrane", and how many to draw from it; "Akceptuję" draws them and
// opens the flashcard settings, or for "wybierz z bazy..." opens the browser.
#include "learning/ItemDialogsFrame.h"

#include <QList>

class QComboBox;
class QListWidget;
class TALScrollBar;
class TAALabel;

class TfrmUruchomFiszki : public TExDialog
{
    Q_OBJECT
public:
    explicit TfrmUruchomFiszki(QWidget *parent = nullptr);

    QListWidget *ListBox1 = nullptr;
    QComboBox *cbGrupa = nullptr;
    QComboBox *cbPoziom = nullptr;
    TAALabel *lWylosuj = nullptr;   // "Wylosuj: (%d)"
    TALScrollBar *eDoLosowania = nullptr;
    TAALabel *L_Ile_wybrano = nullptr;
    TKvResButton *K_fiszki = nullptr; // "Akceptuję"

    QList<int> FlashcardPool;
    QList<int> FlashcardGroupCodes;

    void BuildPool();
    // "Akceptuję"; the number to draw is the scroll bar's position + 5.
    void Accept();
    // The older road: the whole pool in the older flashcard window.
    void btn_fiszkiClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void countChanged();
};

extern TfrmUruchomFiszki *frmUruchomFiszki;

// "Flashcards" of the main menu.
void ShowFlashcardChoice();
