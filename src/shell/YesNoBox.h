#pragma once
// The yes/no question box; the answer is left in YesNoResult (1 "Tak", 0 otherwise).
#include "shell/MessageBoxBase.h"

extern quint8 YesNoResult;

class TForm29 : public MessageBoxBase
{
    Q_OBJECT
public:
    explicit TForm29(QWidget *parent = nullptr);
    TKvResButton *KvResButton1 = nullptr; // "Tak"
    TKvResButton *btn_Anuluj = nullptr;   // "Nie"
    TKvResButton *B_ok = nullptr;         // small close button

    void answer(quint8 result);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;
};

extern TForm29 *Form29;
