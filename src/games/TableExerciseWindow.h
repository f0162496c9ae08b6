#pragma once
// The table exercise "frmTabelka": word chips in a bank above a table of named columns; the
// learner drags each chip into a cell of its column and checks. The result is recorded under
// the exercise that was current when the table was loaded.
#include "games/TableExerciseBoard.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class BonusDrag;
class QLabel;
class TAALabel;
class TKvBelka;
class TKvProgress;
class TKvResButton;

// A cell of the table: only its caption is drawn (headers), centred 1 pixel from the top.
class TCellShape : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QString Caption;
    bool Free = true;

protected:
    void paintEvent(QPaintEvent *) override;
};

// A word chip: its picture and its text in 10-point Tahoma, centred 3 pixels from the top.
class TCellAlphaFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TCellAlphaFrame(QWidget *parent, int index);
    int Index;
    QImage Picture;
    QString Text;
    QString HintText;
    QPoint Home;

protected:
    void paintEvent(QPaintEvent *) override;
};

class TfrmTabelka : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmTabelka(QWidget *parent = nullptr);
    ~TfrmTabelka() override;

    // Fills the window from a ".tab" file and shows it (not modal). A missing or damaged file
    // clears the window and tells the learner; false then.
    bool LoadTable(const QString &Path);
    void EvaluateTable(int &Right, int &Wrong);
    void ClearTable();
    void ShowCorrectTable();

    // "Sprawdź" / "Jeszcze raz" (state 0 / 2) and "Poprawne".
    void btn_SprClick();
    void btnPoprawClick();

    const bonus::TableExerciseBoard &board() const { return m_board; }
    QList<TCellAlphaFrame *> chips() const { return m_chips; }
    // Where chips are dropped, and where one sits in a cell.
    QRect tableRect() const { return m_tableRect; }
    QRect cellHitRect(int row, int col) const; // 1-based
    QPoint chipPlaceInCell(int row, int col) const;
    int lastScore() const { return m_score; }

    QLabel *Tablica = nullptr;
    TAALabel *Polecenie = nullptr;
    TKvResButton *btn_Spr = nullptr;
    TKvResButton *btnPopraw = nullptr;
    TKvResButton *btnWroc = nullptr;
    TKvResButton *btnPomoc = nullptr;
    TKvProgress *Panel_wynik = nullptr;
    TKvBelka *belka = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool loadFile();
    void placeChipWidgets();
    void paintBoard();
    bool chipPressed(TCellAlphaFrame *chip, const QPoint &at);
    void chipReleased(TCellAlphaFrame *chip, const QPoint &windowPos);

    QLabel *m_background = nullptr;
    QImage m_backgroundImage;
    QString m_path;
    QString m_key;
    int m_type = 0;
    bonus::TableData m_data;
    bonus::TableExerciseBoard m_board;
    QList<TCellAlphaFrame *> m_chips;
    QList<QLabel *> m_status;
    QList<TCellShape *> m_headers;
    int m_columnWidth = 185;
    int m_x0 = 0;
    QRect m_tableRect;
    int m_state = 0;
    int m_score = -1;
    BonusDrag *m_drag = nullptr;
    QPoint m_dragStart;
};

extern TfrmTabelka *frmTabelka;
