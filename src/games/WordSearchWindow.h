#pragma once
// "Znajdź wyrazy pośród rozsypanych literek:": the word search's window. The board lives in
// WordSearchBoard; the 225 tiles show its letters and faces and pass presses to it; a mark
// is judged 800 ms after its second press.
#include "games/GameScreen.h"
#include "games/WordSearchBoard.h"

#include <QFont>
#include <QFrame>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class TAALabel;
class TKvResButton;

// How the round's letters are drawn on the tiles: the letter font made as small as it must be
// for the tallest accent and the lowest tail among them to show within a tile (the tiles stand
// side by side, one cell each, none over another), and the baseline that centres them.
struct TileLettering
{
    QFont font;
    int baseline = 0;
};
TileLettering FitTileLetters(const QString &letters, const QSize &tile);

// One letter tile of the grid.
class TKostka : public QWidget
{
    Q_OBJECT
public:
    TKostka(int column, int row, QWidget *parent);
    const TileLettering *lettering = nullptr;
    QChar Znak;
    games::TileFace Face = games::FaceNormal;
    bool Selected = false, Wrong = false, NotUsed = false;
    int column() const { return m_column; }
    int row() const { return m_row; }

signals:
    void pressed(int column, int row);
    void hovered(int column, int row);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void enterEvent(QEnterEvent *) override;

private:
    int m_column, m_row;
};

// The grid frame under the tiles: it draws the letter grid itself (seen where no tile lies, in
// the holes) and a press on it marks its cell like a tile.
class TGridFrame : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;
    static constexpr int Margin = 6;
    const games::WordSearchBoard *board = nullptr;
    const TileLettering *lettering = nullptr;

signals:
    void cellPressed(int column, int row);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
};

// The panel of all the round's meanings ("Pokaż tłumaczenia").
class TMeaningsPanel : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    const games::WordSearchBoard *board = nullptr;
    // Where the lines stand, and the lines as listed (each cut at 20 letters).
    QRect textRoom() const;
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent *) override;
};

class TPseudo_Form : public TGameScreen
{
    Q_OBJECT
public:
    static constexpr int GridLeft = 48, GridTop = 112, CellWidth = 29, CellHeight = 26;
    static constexpr int EvaluationDelayMs = 800;
    static constexpr int FrameEvaluationDelayMs = 400;

    explicit TPseudo_Form(QWidget *parent = nullptr);
    ~TPseudo_Form() override;

    TGridFrame *DxRamka = nullptr;
    TKostka *Tiles[games::GridSize + 1][games::GridSize + 1] = {};
    TAALabel *lbl_znaleziono = nullptr;          // words still to find
    TAALabel *lbl_proby = nullptr;               // attempts
    TAALabel *lbl_Znalezione = nullptr;          // "Znalezione:"
    TAALabel *lbl_Nieznaleziono = nullptr;
    TAALabel *tlum[games::MaxHiddenWords * 2 + 1] = {}; // tlum1..
    QFrame *pb = nullptr;                        // frames a word's run on hover after the end
    QFrame *FoundFrames[games::MaxHiddenWords + 1] = {}; // words found through the grid frame
    TMeaningsPanel *pb_tlum = nullptr;
    TKvResButton *btn_ok = nullptr;              // "Sprawdź"
    TKvResButton *btn_losuj = nullptr;           // "Jeszcze raz"
    TKvResButton *btn_tlum = nullptr;            // "Pokaż tłumaczenia"

    games::WordSearchBoard board;

    // A new round from the games pool, then the window is shown; when no word of the pool
    // can be hidden the learner is told and nothing opens.
    void NewRound();
    // A press on a tile (what a click does).
    void TilePress(int column, int row);
    // A press on the grid frame's cell: judged after 400 ms, a found word framed.
    void FramePress(int column, int row);
    // The pending mark judged at once (what the timer does).
    void EvaluateMark();
    bool evaluationPending() const { return m_evaluate.isActive(); }
    int evaluationDelay() const { return m_evaluate.interval(); }
    int foundFramesUsed() const { return m_framesUsed; }
    void btn_okClick();
    void btn_tlumClick();
    void TileHover(int column, int row);
    int meaningLabelsUsed() const { return m_labelsUsed; }
    const TileLettering &lettering() const { return m_lettering; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshTiles();
    void refreshCounts();
    void addMeaningLabel(const QString &meaning);
    void finishRound();
    void press(int column, int row, bool onFrame);

    QTimer m_evaluate;
    TileLettering m_lettering;
    bool m_markOnFrame = false;
    int m_labelsUsed = 0;
    int m_framesUsed = 0;
};

extern TPseudo_Form *Pseudo_Form;
