#pragma once
// The matching exercise without its window: the pairs of an exercise file dealt into a left
// and a right column in random order, the connections the learner draws from left balls to
// right cards, the check and the correction. Cards and balls are numbered 0..n-1 by the order
// they were dealt; rows are where they lie on the screen.
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace games {

struct MatchingCard
{
    QString left;          // text of the left card i
    QString right;         // text of the right card i
    QStringList accepted;  // left texts that the right card i takes
};

struct MatchingBall
{
    bool selected = false;
    bool connected = false;
    int right = -1;        // the right card it is connected to
    bool correct = false;
};

// Splits a pair definition into its card texts: field 1 left, field 2 right, field 1 and
// fields 3.. accepted (up to the first empty one). Fields are trimmed.
MatchingCard CardFromPairLine(const QString &line);

// The rows of 52 pixels that the 768-pixel screen holds above its buttons (the longest sample
// exercise has as many): an exercise shows no more pairs than this. A file just under its size
// cap held 110,000, and the window made four widgets for each.
inline constexpr int MaxMatchingPairs = 10;

class MatchingBoard
{
public:
    // Deals the pairs in random order (empty definitions are left out), at most
    // MaxMatchingPairs of them drawn from all, and lays the left and the right cards into rows,
    // each column in an order of its own.
    void deal(const QStringList &pairLines);

    int count() const { return int(m_cards.size()); }
    const MatchingCard &card(int i) const { return m_cards.at(i); }
    const MatchingBall &ball(int i) const { return m_balls.at(i); }
    int leftRow(int i) const { return m_leftRow.at(i); }
    int rightRow(int i) const { return m_rightRow.at(i); }
    int selectedBall() const { return m_selected; }
    bool scored() const { return m_scored; }
    // True while the right card j is the end of some connection (its ball is hidden).
    bool rightTaken(int j) const;

    // A press on the left ball i: it becomes the selected one; a connection it had is dropped.
    bool pressLeft(int i);
    // A press on the right ball or card j: the selected left ball is connected to it. Nothing
    // without a selected ball, or when j already ends another connection.
    bool pressRight(int j);
    // A press on the empty connector area: the selection is dropped.
    void clearSelection();

    struct Score
    {
        int right = 0, wrong = 0;
        int percent = 0;
        bool valid = false;   // false for an exercise without pairs
    };
    // "Sprawdź": counts correct connections; no connecting after this.
    Score check();
    // "Poprawne": every ball not correct is connected to the first right card that takes
    // its text.
    void correct();

    // Whether the right card j takes the text of the left card i.
    bool accepts(int j, int i) const;

private:
    QVector<MatchingCard> m_cards;
    QVector<MatchingBall> m_balls;
    QVector<int> m_leftRow, m_rightRow;
    int m_selected = -1;
    bool m_scored = false;
};

// Screen places of the exercise for n rows, card width w, ball width wb and the window's
// client height.
struct MatchingLayout
{
    QRect area;                 // the connector area (Obszar)
    QVector<QRect> leftCards;   // by row
    QVector<QRect> rightCards;  // by row
    QVector<QPoint> leftBalls;  // top-left by row
    QVector<QPoint> rightBalls; // top-left by row
};
MatchingLayout ComputeMatchingLayout(int n, int w, int wb, int clientHeight);
// Card width from the widest text: at least 100, plus room for the end pieces.
int MatchingCardWidth(int widestText);

} // namespace games
