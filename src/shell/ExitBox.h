#pragma once
// The exit box; the answer is left in ExitDialogResult: 1 "Tak", 0 "Nie"/close/Esc,
// 2 "Zmien usera" (that button is never shown). Callers may borrow it with other texts for
// one showing; closing puts the standard texts back.
#include "shell/MessageBoxBase.h"

extern int ExitDialogResult;

class TForm24 : public MessageBoxBase
{
    Q_OBJECT
public:
    explicit TForm24(QWidget *parent = nullptr);
    TAALabel *AALabel1 = nullptr;        // the question (the base's Label1)
    TKvResButton *btn_Anuluj = nullptr; // "Tak"
    TKvResButton *btn_Utworz = nullptr; // "Nie"
    TKvResButton *B_close = nullptr;    // small close button
    TKvResButton *K_Wyloguj = nullptr;  // "Zmien usera", hidden

    void answer(int result);

    static const QString StandardText;
    static const QString StandardCaption;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;
    void hideEvent(QHideEvent *event) override;
};

extern TForm24 *Form24;
