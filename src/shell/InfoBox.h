#pragma once
// The information box: a text and "OK".
#include "shell/MessageBoxBase.h"

class TForm20 : public MessageBoxBase
{
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);
    TKvResButton *btn_Anuluj = nullptr; // "OK"
    TKvResButton *B_ok = nullptr;       // small close button

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

extern TForm20 *Form20;
