#pragma once
// TForm30 "Rodzaje": which exercise kinds an item gets in repetitions (its RepetitionFlags).
//
// Usage (exercise window, words only): KindsDialogItem = item; Form30->exec();
// "OK" stores every row's tick as the item's flag of that kind; Esc and the close button
// change nothing. The item's type (read from KindsDialogItem, the item on screen) picks the
// row of enabled kinds; a question-answer item gets an empty list.
#include "ItemDialogsFrame.h"
#include "ItemDialogsLogic.h"

class QListWidget;

extern int KindsDialogItem;

class TForm30 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm30(QWidget *parent = nullptr);

    TAALabel *Label1 = nullptr;
    TAALabel *Label2 = nullptr;
    QListWidget *ListBox1 = nullptr;
    TKvResButton *K_OK = nullptr;

    // The rows as they stand (ticks as shown).
    QList<itemdialogs::KindRow> rows() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;

private:
    void ok();
};

extern TForm30 *Form30;
