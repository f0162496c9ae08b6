#pragma once
// The dialog "Powtórki": how many units are due today, how many to repeat now, and the start
// of the repetition lesson through the lesson plan.
#include "RepetitionsOfTheDayLogic.h"

#include <QDialog>

class QComboBox;
class TAALabel;
class TKvDialogWindow;
class TKvResButton;

class TfrmPowtorki : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPowtorki(QWidget *parent = nullptr);
    ~TfrmPowtorki() override;

    TKvDialogWindow *KvDialogWindow1 = nullptr;
    TAALabel *label1 = nullptr;
    TAALabel *L_Ile = nullptr;
    TAALabel *L_Ile_teraz = nullptr;
    QComboBox *CB_Ile_teraz = nullptr;
    TKvResButton *b_ok = nullptr;          // "Rozpocznij"
    TKvResButton *KvResButton3 = nullptr;  // "Anuluj"
    TKvResButton *KvResButton1 = nullptr;  // close glyph
    TKvResButton *K_import = nullptr;      // "Statystyka"

    // Counts the due units, fills LessonItems / SessionCount and the labels and count list.
    void FillRepetitionList();
    void b_okClick();
    void K_importClick();

    int dueCount() const { return m_due; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    int chosenCount() const;
    int m_due = 0;
    bool m_closing = false;
};

extern TfrmPowtorki *frmPowtorki;
