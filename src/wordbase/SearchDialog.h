#pragma once
// TForm23 "Wyszukiwanie": the search text and the search options of the word-base browser.
// "Szukaj" (shown only while the text is not empty) stores them and closes; closing discards.
#include "learning/ItemDialogsFrame.h"

class TKVCheckBox;

namespace searchdialog {
extern QString SearchText;
// Kept only while the program runs (the other options are the learner's settings).
extern bool OptSearchWholePhrase;
// The two above as at the start: another learner has logged in.
void ForgetSearch();
} // namespace searchdialog

class TForm23 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;
    TKVCheckBox *CH_Jak_ang = nullptr;
    TKVCheckBox *CH_Jak_pol = nullptr;
    TKVCheckBox *CH_Jak_cale = nullptr;
    TKVCheckBox *CH_Jak_duze = nullptr;
    TKVCheckBox *cbWszystkieInOne = nullptr;
    TKVCheckBox *CheckBox1 = nullptr;
    TAALabel *Label5 = nullptr;
    TKvResButton *b_ok = nullptr;

    void szukaj();

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;

private:
    void applyFieldFont();
};

extern TForm23 *Form23;
