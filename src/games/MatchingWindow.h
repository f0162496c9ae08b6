#pragma once
// The matching exercise's window: left cards joined to right cards by drawn lines. The rules
// live in MatchingBoard; this window lays the cards out, draws the connector area with its
// tabs and lines, and passes the learner's presses on.
#include "controls/EZLines.h"
#include "controls/TextFit.h"
#include "games/GameScreen.h"
#include "games/MatchingBoard.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <optional>

class TAALabel;
class TKvProgress;
class TKvResButton;
class TfrmLaczenie;

// A card: its face (the background under it and the paper pieces) drawn once, the text over it.
class TLaczenieAlphaFrame : public QWidget
{
    Q_OBJECT
public:
    TLaczenieAlphaFrame(bool left, int index, QWidget *parent);
    bool isLeft() const { return m_left; }
    int index() const { return m_index; }
    QString Text;
    QImage Picture;
    // The text as the card shows it: on one or two lines, set smaller where it must be, cut
    // with a mark where even that does not hold it.
    controls::FittedText Fitted() const;

signals:
    void pressed(int index);
    void entered(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void enterEvent(QEnterEvent *) override;

private:
    QRect textBox() const;

    bool m_left;
    int m_index;
    mutable std::optional<controls::FittedText> m_fitted;
    mutable QString m_fittedFor;
    mutable QSize m_fittedBox;
};

// A ball: a transparent click target over a tab of the connector area.
class TStateImage : public QWidget
{
    Q_OBJECT
public:
    TStateImage(bool left, int index, QWidget *parent);
    bool isLeft() const { return m_left; }
    int index() const { return m_index; }

signals:
    void pressed(int index);
    void moved(int index);

protected:
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;

private:
    bool m_left;
    int m_index;
};

// The connector area between the columns.
class TObszar : public QWidget
{
    Q_OBJECT
public:
    explicit TObszar(TfrmLaczenie *owner);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;

private:
    TfrmLaczenie *m_owner;
};

class TfrmLaczenie : public TGameScreen
{
    Q_OBJECT
public:
    explicit TfrmLaczenie(QWidget *parent = nullptr);
    ~TfrmLaczenie() override;

    TAALabel *Polecenie = nullptr;
    TObszar *Obszar = nullptr;
    TKvProgress *Panel_wynik = nullptr;
    TKvResButton *btn_Spr = nullptr;     // "Sprawdź" (Tag 0) / "Jeszcze raz" (Tag 1)
    TKvResButton *btnPopraw = nullptr;   // "Poprawne"
    QList<TLaczenieAlphaFrame *> LeftCards, RightCards;
    QList<TStateImage *> LeftBalls, RightBalls;

    games::MatchingBoard board;
    QStringList PairLines;   // the file's pair definitions, in file order
    QString FileName;
    QString Multimedia;
    int CardWidth = 0;
    bool Dragging = false;
    QPoint LineStart, LineEnd;  // rubber band, in connector-area coordinates
    int LastScore = -1;

    // Starts the exercise in the file; nothing happens when it does not exist.
    void StartExercise(const QString &fileName);
    // Reads the file: the instruction and the pair definitions up to a fault, if any.
    void LoadExerciseXml();
    void BuildCards();

    void LeftBallPress(int i);
    void RightPress(int j);
    void BandTo(int j);
    void AreaPress(Qt::MouseButton button);
    void AreaMove(const QPoint &p);
    void btn_SprClick();
    void btnPoprawClick();

    // Centre of a ball in connector-area coordinates.
    QPoint BallCentre(bool left, int index) const;
    // The connector area as painted: background, tabs and the connection lines.
    QImage AreaPicture();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void resetScreen();
    void freeCards();
    void layOutCards();
    void refreshBalls();

    QImage m_background;   // 1024 x 718 under the title bar
    TEZLine m_line;
};

extern TfrmLaczenie *frmLaczenie;

