#pragma once
// TForm36 "Edytuj": the fields of a course item, edited in place in the word base tables.
//
// Usage (exercise window, word-base browser): EditedItemIndex = item; Form36->exec();
// "Akceptuj" (or Enter in a field) stores the changed fields, sets CommentsChanged and
// ItemChanged[item]; a "=" in any field gives "Niedozwolony znak "="!" and keeps the dialog
// open. "Anuluj", the close button and Esc change nothing. A field opened with a text longer
// than its limit keeps the whole text.
#include "ItemDialogsFrame.h"

class QComboBox;
class TKvKlawiaturka;

extern int EditedItemIndex;

class TForm36 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm36(QWidget *parent = nullptr);

    QLineEdit *E_Ang = nullptr;
    QLineEdit *E_Pol = nullptr;
    QLineEdit *E_Synonimy = nullptr;
    QLineEdit *E_Komentarz = nullptr;
    QLineEdit *E_podpowiedz_R = nullptr;
    QLineEdit *E_podpowiedz_W = nullptr;
    QLineEdit *E_Zdanie = nullptr;
    QComboBox *CB_Typ_Cw = nullptr;
    TAALabel *L_Ang = nullptr;
    TAALabel *L_Pol = nullptr;
    TAALabel *L_Synonimy = nullptr;
    TAALabel *L_Komentarz = nullptr;
    TAALabel *L_podpowiedz_R = nullptr;
    TAALabel *L_podpowiedz_W = nullptr;
    TAALabel *L_Zdanie = nullptr;
    TAALabel *L_Typ = nullptr;
    TKvResButton *K_Akceptuj = nullptr;
    TKvResButton *K_Anuluj = nullptr;
    TKvResButton *K_Klawiatura = nullptr;
    TKvKlawiaturka *klawiaturka = nullptr;

    // "Akceptuj": false (and the dialog stays) when a field holds "=".
    bool accept_();

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;

private:
    void keyboardKey(int symbolIndex);
};

extern TForm36 *Form36;
