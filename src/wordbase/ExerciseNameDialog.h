#pragma once
// TForm15 "Parametry ćwiczenia": the name, thematic group and level under which the browser
// and the item editor save an exercise of the learner's own.
//
// Usage: Form15->exec(); then Form15->E_Nazwa->text() (empty: the learner refused),
// StrToIntOrZero(Form15->L_nazwa_kat->text()) the group code, Form15->CB_Poziom->currentIndex().
#include "learning/ItemDialogsFrame.h"

#include <QList>

class QComboBox;
class QLabel;

class TForm15 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);

    QLineEdit *E_Nazwa = nullptr;     // "Nazwa ćwiczenia:", at most 16 characters
    QComboBox *CB_Gr_Tem = nullptr;   // the groups whose flag is 1
    QComboBox *CB_Poziom = nullptr;   // "1".."4"
    QLabel *L_nazwa_kat = nullptr;    // hidden: the chosen group's code as text
    TKvResButton *K_OK = nullptr;
    TKvResButton *K_Zamknij = nullptr;

    // The trimmed name, or empty when the learner closed without "OK".
    QString chosenName() const;
    int chosenGroupCode() const;
    int chosenLevelIndex() const;

    // "OK": refused with its message while the name could not be saved, the dialog kept open.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;

private:
    void groupChosen();
    QList<int> m_groupCodes;
    int m_lastGroupCode = -1;
};

extern TForm15 *Form15;
