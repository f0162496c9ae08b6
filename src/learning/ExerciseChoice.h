#pragma once
// The choice of exercise: the full-screen list of the course's, the bonus and the learner's
// own exercises, grouped by thematic group, with each one's type, level, whether it was done,
// the date and score of its last result. A click starts the exercise by its type code.
#include "ExerciseTree.h"

#include <QDialog>
#include <QImage>

class QLabel;
class TALScrollBar;
class TAALabel;
class TKvBelka;
class TKvResButton;
class TfrmWyborCwiczenia;

// The paint box of the rows: paints through its window and hands the mouse to it.
class TExerciseRows : public QWidget
{
    Q_OBJECT
public:
    explicit TExerciseRows(TfrmWyborCwiczenia *owner);
    int Tag = 0;  // the row under the mouse (1-based on screen), 0 = none
    int lastMouseY = 0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    TfrmWyborCwiczenia *m_owner;
};

class TfrmWyborCwiczenia : public QDialog
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 24;
    static constexpr int VisibleRowCount = 23;

    explicit TfrmWyborCwiczenia(QWidget *parent = nullptr);
    ~TfrmWyborCwiczenia() override;

    QLabel *Image1 = nullptr;
    TKvBelka *Belka = nullptr;
    TExerciseRows *Lista = nullptr;
    TALScrollBar *SB = nullptr;
    TKvResButton *KvResButton1 = nullptr;  // "Wróć"
    TKvResButton *KvResButton3 = nullptr;  // minimise
    TKvResButton *KvResButton4 = nullptr;  // leave the program
    TKvResButton *KvResButton6 = nullptr;  // "Pomoc"

    // Set by the word-base browser before it shows the list; cleared when the list closes.
    bool OwnExercisesOnly = false;

    // Starts the exercise of row `row` on screen (1-based among the visible rows).
    void RunExercise(int row);
    // Asks, then deletes the learner's own exercise of row `row` on screen.
    void DeleteExercise(int row);
    // Builds the tree and the rows again.
    void FormShow();

    const QList<exchoice::TDrzewoNode *> &rows() const { return m_rows; }
    int firstVisibleRow() const { return m_first; }
    // The node of a row on screen (1-based), null when there is none.
    exchoice::TDrzewoNode *visibleNode(int row) const;

    // Used by the paint box.
    void ListaPaint(QPainter &p);
    void ListaMouseMove(int y);
    void ListaMouseLeave();
    void ListaDblClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private:
    void SBChange();
    void FormActivate();
    void drawRow(QPainter &p, const exchoice::TDrzewoNode &node, int y, bool hover) const;

    exchoice::TDrzewo m_tree;
    QList<exchoice::TDrzewoNode *> m_rows;
    int m_first = 0;
    exchoice::TDrzewoNode *m_launched = nullptr;
    QImage m_background;
};

extern TfrmWyborCwiczenia *frmWyborCwiczenia;

// "Ćwiczenia dodatkowe" of the main window: the exercise list (made by the creation list)
// shown modally.
void OpenExerciseChoice();
// Starts decoding the exercise list's background on a worker, for an opening to come.
void DecodeExerciseListAhead();
