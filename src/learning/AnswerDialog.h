#pragma once
// TForm6 "Twoja odpowiedź": shows the learner's answer.
//
// Usage: Form6->l_odp->setCaption(givenAnswer); Form6->exec();
// Esc, Enter, "OK", the close button or the window losing the focus close it.
#include <QDialog>

class TAALabel;
class TKvMsgBoxWindow;
class TKvResButton;

class TForm6 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    TKvMsgBoxWindow *frame = nullptr;
    TAALabel *l_odp = nullptr;
    TKvResButton *K_OK = nullptr;
    TKvResButton *B_close = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
};

extern TForm6 *Form6;
