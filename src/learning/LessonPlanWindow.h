#pragma once
// The lesson plan window "Nauka słówek": the exercise kinds of the lesson with the units
// still to do in each; runs the chosen kind in the exercise window or the timed introduction,
// and on closing brings the repetition records forward, shows the summary and saves them.
#include "CoreLessonStore.h"
#include "LessonPlan.h"

#include <QDialog>

class QListWidget;
class TAALabel;
class TKVCheckBox;
class TKvDialogWindow;
class TKvResButton;

class TForm8 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);
    ~TForm8() override;

    TKvDialogWindow *KvDialogWindow1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    TKvResButton *B_Ok = nullptr;           // "Rozpocznij naukę"
    TKvResButton *K_Prezentacja = nullptr;  // "Wprowadzenie  "
    TKVCheckBox *CB_Bez_powtorki = nullptr; // "Nie wyznaczaj powtórek  "
    TAALabel *l_stat = nullptr;
    TKvResButton *KvResButton1 = nullptr;   // close glyph

    // Builds the exercise table of the lesson list (LessonItems / SessionCount).
    void Wypeln_Tab_Cw();
    // Rebuilds the rows from the table; closes the window when the plan is empty.
    void Ustaw_cw();
    void B_OkClick();
    void K_PrezentacjaClick();
    void ListBox1Click();

    // The rows on screen (tests).
    const lesson::PlanRows &rows() const { return m_state.rows; }
    // What the last closing did (tests).
    lesson::PlanClosing lastClosing() const { return m_lastClosing; }
    // Set when an exercise kind was run from the plan; its starters clear it before showing it.
    bool ExerciseWasRun = false;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void FormClose();
    void runKind(int kind);

    lesson::CoreLessonStore m_store;
    lesson::PlanState m_state;
    lesson::PlanClosing m_lastClosing;
    bool m_closing = false;
    bool m_running = false;
};

extern TForm8 *Form8;
