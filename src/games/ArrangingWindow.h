#pragma once
// The arranging exercise "UstawianieForm": two columns of texts; the learner connects each
// left text with a right text by drawing a line between their dots, then checks. The window
// shows the score; the exercise chooser's matching exercise keeps the results of these files.
#include "games/ArrangingBoard.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;
class TAALabel;
class TKvBelka;
class TKvProgress;
class TKvResButton;

// The drawing area of the two columns, their dots and the connecting lines.
class TArrangingArea : public QWidget
{
    Q_OBJECT
public:
    explicit TArrangingArea(QWidget *parent);

    void setBoard(bonus::ArrangingBoard *board);
    // Hit boxes in area coordinates (1-based items).
    QRect leftBox(int k) const { return m_leftBox.value(k); }
    QRect rightBox(int r) const { return m_rightBox.value(r); }
    int selected() const { return m_selected; }

    // Mouse down at a point of the area: selects a left item or connects to a right one.
    void pressAt(const QPoint &p);
    // The pointer moves over the area.
    void moveTo(const QPoint &p);
    // The pointer leaves the area: the selection and its line are dropped.
    void cancelSelection();
    void relayout();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPoint lineStart(int k) const;
    QPoint lineEndAt(int r) const;

    bonus::ArrangingBoard *m_board = nullptr;
    QList<QRect> m_leftBox, m_rightBox;
    QList<QPoint> m_leftText, m_rightText;
    int m_leftWidth = 0, m_rightWidth = 0, m_textHeight = 0;
    int m_selected = 0;
    QPoint m_pendingEnd;
    int m_flash = 0;
};

class TUstawianieForm : public QWidget
{
    Q_OBJECT
public:
    explicit TUstawianieForm(QWidget *parent = nullptr);
    ~TUstawianieForm() override;

    // Prepares the window for the entry's file (its prefix "ust_" dropped); the caller shows
    // it. A missing or damaged file clears the window, tells the learner and gives false.
    bool LoadArranging(const QString &EntryName);
    // "Sprawdź": marks every pair and shows the score.
    void btn_sprawdzClick();
    // "Jeszcze raz": the same file again, newly shuffled.
    void btn_jeszcze_razClick();

    const bonus::ArrangingBoard &board() const { return m_board; }
    int lastScore() const { return m_score; }
    // The hint of a result mark ("Your answer: ..." / "There was no answer.").
    QString markHint(int k) const;

    TArrangingArea *PaintBox1 = nullptr;
    TAALabel *lbl_polecenie = nullptr;
    TKvResButton *btn_sprawdz = nullptr;
    TKvResButton *btn_jeszcze_raz = nullptr;
    TKvResButton *btnWroc = nullptr;
    TKvProgress *panel_wynik = nullptr;
    TKvBelka *belka = nullptr;
    QList<QLabel *> wyk; // wyk_1..wyk_13 at 0..12

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool loadFile();
    void clear();

    QLabel *m_background = nullptr;
    QString m_path;
    bonus::ArrangingData m_data;
    bonus::ArrangingBoard m_board;
    int m_score = -1;
};

extern TUstawianieForm *UstawianieForm;
