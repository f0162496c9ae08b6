#pragma once
// The lesson summary "Podsumowanie": the units practised in the lesson, with their repetition
// number and interval, the trash and its undoing, the copy to the clipboard and the print.
#include "CoreLessonStore.h"
#include "RepetitionUpdate.h"

#include <QDialog>
#include <QList>

class QListWidget;
class TAALabel;
class TKvDialogWindow;
class TKvResButton;

class TForm31 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm31(QWidget *parent = nullptr);
    ~TForm31() override;

    TKvDialogWindow *KvDialogWindow1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    TAALabel *label2 = nullptr;
    TKvResButton *K_Do_Kosza = nullptr;   // "Do kosza"
    TKvResButton *K_Przywroc = nullptr;   // "Przywróć"
    TKvResButton *K_do_schowka = nullptr; // "Do schowka"
    TKvResButton *K_wydruk = nullptr;     // "Wydruk"
    TKvResButton *b_zamknij = nullptr;    // close glyph

    // SummaryItems[1..n]: the item of each list row.
    QList<int> SummaryItems() const;
    const QList<repetition::SummaryRow> &summaryRows() const { return m_rows; }

    // Fills the list; false when no unit was practised (the window then does not stay open).
    bool FillList();
    void ListBox1Click();
    void K_Do_KoszaClick();
    void K_PrzywrocClick();
    void K_do_schowkaClick();
    void K_wydrukClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setTrash(bool inTrash);

    lesson::CoreLessonStore m_store;
    QList<repetition::SummaryRow> m_rows;
};

extern TForm31 *Form31;
