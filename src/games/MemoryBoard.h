#pragma once
// The memory game without its window: cards with foreign words of the games pool and cards
// with their Polish meanings, turned two at a time. Places are numbered 1..30 as on the board
// (6 columns, 5 rows); a round uses the places of its size.
#include "games/GamesPool.h"

#include <QString>
#include <QVector>

namespace games {

inline constexpr int MemoryPlaces = 30;
inline constexpr int MemoryColumns = 6;

class MemoryBoard
{
public:
    // 16 cards for mode 1, 20 for mode 2, 30 for mode 3.
    static int CardsOfMode(int mode);
    // The board places (1..30) a round of the mode lays its cards on: mode 1 the 4 x 4 block
    // at the top left, mode 2 four rows of five, mode 3 all.
    static QVector<int> PlacesOfMode(int mode);
    // The message of a finished round by its moves; empty for mode 2.
    static QString ClosingMessage(int mode, int moves, bool longText);

    // A new round: pairs drawn from the usable pool entries of at most 17 characters, each
    // taken from the pool. A pool with fewer such entries gives fewer pairs (and cards);
    // false when not a single pair could be drawn.
    bool start(GamesPool &pool, int mode, int language);

    int mode() const { return m_mode; }
    int cardCount() const { return m_pairs * 2; }
    int pairCount() const { return m_pairs; }
    // The places in use, in board order.
    const QVector<int> &places() const { return m_places; }
    // Text of a card index 1..2n: 1..n the words, n+1..2n their meanings.
    QString text(int textIndex) const { return m_texts.value(textIndex); }
    // The card index lying on a board place; 0 for a place not in use.
    int textAt(int place) const { return m_textAt.value(place); }
    bool isWordCard(int place) const { return textAt(place) >= 1 && textAt(place) <= m_pairs; }
    // The item of pair p (1..n).
    int itemOfPair(int pair) const { return m_items.value(pair); }
    int pairOf(int place) const;

    bool faceUp(int place) const { return m_faceUp.value(place); }
    bool taken(int place) const { return m_taken.value(place); }
    bool busy() const { return m_busy; }
    bool finished() const { return m_finished; }
    int moves() const { return m_moves; }
    // Counted when the second card of a pair is turned.
    int pairsFound() const { return m_found; }
    int firstCard() const { return m_first; }
    int secondCard() const { return m_second; }

    enum class Turn { Ignored, First, Second };
    // A click on a place: ignored while busy, after the end, on a taken or a face-up card.
    // The second card makes the round busy until resolve().
    Turn turn(int place);
    // Whether the two turned cards belong together (card indexes n apart).
    bool turnedArePair() const;

    struct Resolution
    {
        bool pair = false;
        int first = 0, second = 0;
        int pairIndex = 0;   // 1..n when a pair
        bool finished = false;
    };
    // After the pause: a pair leaves the board, two others turn face down again.
    Resolution resolve();

private:
    int m_mode = 1;
    int m_pairs = 0;
    QVector<int> m_places;
    QVector<QString> m_texts;  // 1-based
    QVector<int> m_items;      // 1-based by pair
    QVector<int> m_textAt;     // by place 0..30
    QVector<bool> m_faceUp, m_taken;
    int m_first = 0, m_second = 0;
    int m_moves = 0, m_found = 0;
    bool m_busy = false, m_finished = false;
};

} // namespace games
