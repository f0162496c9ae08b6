#pragma once
// The memory game's window: the cards of a MemoryBoard over a picture that shows through
// where pairs have been taken, the moves and the pairs found, and the list of found words
// (a click on one plays its recording).
#include "games/GameScreen.h"
#include "games/MemoryBoard.h"
#include "controls/TextFit.h"

#include <QTimer>

#include <optional>
#include <QWidget>

class QLabel;
class TAALabel;
class TKvResButton;

class TMemoryCard : public QWidget
{
    Q_OBJECT
public:
    TMemoryCard(int place, QWidget *parent);
    int place() const { return m_place; }
    bool FaceUp = false;
    bool WordCard = true;
    QString Text;
    // The card's text as it is drawn: the font stepped down until it fits the card, cut
    // (and marked so) only when the smallest readable size is not enough.
    controls::FittedText Fitted() const;

signals:
    void clicked(int place);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;

private:
    QRect textArea() const;

    int m_place;
    mutable std::optional<QString> m_fittedFor;
    mutable std::optional<controls::FittedText> m_fitted;
};

class TMemoryForm : public TGameScreen
{
    Q_OBJECT
public:
    static constexpr int BoardLeft = 40, BoardTop = 130, CardWidth = 118, CardHeight = 82;
    static constexpr int SmallShiftX = 120, SmallShiftY = 48;
    static constexpr int PairPauseMs = 1000;

    explicit TMemoryForm(QWidget *parent = nullptr);
    ~TMemoryForm() override;

    QLabel *img_picture = nullptr;
    TMemoryCard *back[games::MemoryPlaces + 1] = {};   // back_1..back_30
    TAALabel *lbl_proby = nullptr;                     // moves
    TAALabel *lbl_znaleziono = nullptr;                // pairs found
    TAALabel *AALabel[16] = {};                        // AALabel1..15, the found words
    TKvResButton *btn_losuj = nullptr;                 // "Jeszcze raz"

    games::MemoryBoard board;

    // A new round of the mode (1: 16 cards, 2: 20, 3: 30) from the games pool; the window
    // is shown. With no words left to draw the learner is told and nothing opens.
    void StartRound(int mode);
    void CardClick(int place);
    // What the pause after a second card ends in (the timer calls it).
    void ResolveTurn();
    bool pausing() const { return m_pause.isActive(); }
    // The item whose found word label i (1..15) carries; 0 when none.
    int foundItem(int i) const { return m_foundItems.value(i); }
    void FoundWordClick(int i);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void placeCards();
    void refreshCards();
    void refreshCounts();
    void finishRound();

    QTimer m_pause;
    QVector<int> m_foundItems{0};
};

extern TMemoryForm *MemoryForm;
