// The memory game's board: pairs in either order, the pause, the end of a round, the move
// thresholds of its message, and pools too small for a full board.
#include "road_support.h"

#include "core/Random.h"
#include "games/MemoryBoard.h"

#include <gtest/gtest.h>

using namespace games;

namespace {

// Each test starts and ends with roadtest::clearAll(), and SetUp seeds the generator, so the
// board's draw and shuffle repeat from run to run.
class Memory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        roadtest::clearAll();
        core::seedRandom(4);
    }
    void TearDown() override { roadtest::clearAll(); }

    // Builds a pool of n units, with the i-th unit's texts numbered i; the last field cycles
    // through 2, 3, 4, 1 via 1 + i % 4 (i=1 gives 2, i=4 gives 1). PreparePool readies the pool
    // for the memory game before any start.
    GamesPool poolOf(int n)
    {
        GamesPool p;
        for (int i = 1; i <= n; ++i)
            p.add(roadtest::addUnit({qPrintable(QStringLiteral("word%1").arg(i)), qPrintable(QStringLiteral("słowo%1").arg(i)),
                                     1, 1, 1, 1 + i % 4}));
        PreparePool(p, PoolGame::Memory);
        return p;
    }
    // The place holding card index t.
    static int placeOf(const MemoryBoard &b, int t)
    {
        // Scans every place on the board and returns 0 when none holds t; the mode 1 places listed
        // below start at 1, so 0 is never a real place there.
        for (int place : b.places())
            if (b.textAt(place) == t)
                return place;
        return 0;
    }
};

} // namespace

TEST_F(Memory, RoundsLayTheirCardsOnTheirPlaces)
{
    // Mode 1 places come in runs of four with gaps of two (5 and 6, 11 and 12, 17 and 18 are
    // skipped); modes 2 and 3 are checked only by their counts.
    EXPECT_EQ(MemoryBoard::PlacesOfMode(1), (QVector<int>{1, 2, 3, 4, 7, 8, 9, 10, 13, 14, 15, 16, 19, 20, 21, 22}));
    EXPECT_EQ(MemoryBoard::PlacesOfMode(2).size(), 20);
    EXPECT_EQ(MemoryBoard::PlacesOfMode(3).size(), 30);

    GamesPool pool = poolOf(40);
    MemoryBoard b;
    // Mode 3 on 40 units lays 30 cards, so 15 pairs, and 40 - 15 = 25 units stay usable: each
    // drawn pair uses up one unit of the pool.
    ASSERT_TRUE(b.start(pool, 3, 1));
    EXPECT_EQ(b.cardCount(), 30);
    EXPECT_EQ(pool.Usable, 25);
    QVector<int> seen;
    for (int place : b.places())
        seen.append(b.textAt(place));
    std::sort(seen.begin(), seen.end());
    // After sorting, the texts must read exactly 1 to 30, so each card index lies on one place and
    // none lies on two.
    for (int t = 1; t <= 30; ++t)
        EXPECT_EQ(seen[t - 1], t);
    // English words carry their part of speech; the meaning card its meaning.
    const int item = b.itemOfPair(1);
    // Cards 1 and 16 are the same pair: words take indices 1 to n and meanings n+1 to 2n, and here
    // n is 15.
    EXPECT_TRUE(b.text(1).startsWith(wordbase::ItemText[item] + " ("));
    EXPECT_EQ(b.text(16), wordbase::ItemMeaning[item]);

    // A second start on the same pool draws from what is left: 25 - 8 pairs leaves 17 usable.
    ASSERT_TRUE(b.start(pool, 1, 2)); // German: no part of speech
    EXPECT_EQ(b.cardCount(), 16);
    EXPECT_EQ(b.text(1), wordbase::ItemText[b.itemOfPair(1)]);
    EXPECT_EQ(pool.Usable, 17);
}

TEST_F(Memory, PairsInEitherOrderTheWaitAndTheEnd)
{
    GamesPool pool = poolOf(16);
    MemoryBoard b;
    ASSERT_TRUE(b.start(pool, 1, 1));
    const int n = b.pairCount();
    ASSERT_EQ(n, 8);

    // Meaning first, then its word.
    EXPECT_EQ(b.turn(placeOf(b, 1 + n)), MemoryBoard::Turn::First);
    // Turning the card that is already face up does not count as the second card.
    EXPECT_EQ(b.turn(placeOf(b, 1 + n)), MemoryBoard::Turn::Ignored); // the same card
    EXPECT_EQ(b.turn(placeOf(b, 1)), MemoryBoard::Turn::Second);
    // The match is counted as soon as the second card turns, but the board stays busy until
    // resolve() is called.
    EXPECT_TRUE(b.busy());
    EXPECT_EQ(b.pairsFound(), 1);
    // While the board is busy every turn is ignored, so the caller must call resolve() between
    // moves.
    EXPECT_EQ(b.turn(placeOf(b, 2)), MemoryBoard::Turn::Ignored); // busy
    auto r = b.resolve();
    EXPECT_TRUE(r.pair);
    EXPECT_EQ(r.pairIndex, 1);
    EXPECT_TRUE(b.taken(placeOf(b, 1)));
    EXPECT_EQ(b.turn(placeOf(b, 1)), MemoryBoard::Turn::Ignored); // off the board

    // Two words are no pair and turn back.
    b.turn(placeOf(b, 2));
    // Cards 2 and 3 are both words (indices up to n), so they can never form a pair.
    b.turn(placeOf(b, 3));
    r = b.resolve();
    EXPECT_FALSE(r.pair);
    EXPECT_FALSE(b.faceUp(placeOf(b, 2)));
    // Moves counts pairs of turns: one move for the match and one for the miss.
    EXPECT_EQ(b.moves(), 2);

    // Pairs 2 to 8 take one move each, so the total is 2 + 7 = 9 moves.
    for (int p = 2; p <= n; ++p) {
        b.turn(placeOf(b, p));
        b.turn(placeOf(b, p + n));
        r = b.resolve();
        EXPECT_TRUE(r.pair);
    }
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(b.finished());
    EXPECT_EQ(b.moves(), 9);
    // Nine moves in mode 1 is within the 15-move top result. Sixteen units minus 8 pairs leaves
    // Usable at 8, which is not above 15, so no second sentence is added.
    EXPECT_EQ(MemoryBoard::ClosingMessage(1, b.moves(), pool.Usable > 15), u"Gratulacje! Świetny wynik!");
}

// In mode 1, up to 15 moves gives the top message, 16 to 25 the middle one and 26 or more the
// lowest. In mode 3 each threshold is 20 higher (35 and 45). When the third argument is true, the
// `again` sentence is appended.
TEST_F(Memory, MoveThresholds)
{
    const QString again = QStringLiteral(" Wybierz przycisk \"losuj\" i spróbuj z nowym zestawem słów!");
    struct Case
    {
        int mode, moves;
        const char *text;
    } cases[] = {
        {1, 15, "Gratulacje! Świetny wynik!"}, {1, 16, "Całkiem nieźle!"}, {1, 25, "Całkiem nieźle!"},
        {1, 26, "Następnym razem będzie lepiej."}, {3, 35, "Gratulacje! Świetny wynik!"},
        {3, 36, "Całkiem nieźle!"}, {3, 45, "Całkiem nieźle!"}, {3, 46, "Następnym razem będzie lepiej."},
        {3, 40000, "Następnym razem będzie lepiej."},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(MemoryBoard::ClosingMessage(k.mode, k.moves, false), QString::fromUtf8(k.text)) << k.moves;
        EXPECT_EQ(MemoryBoard::ClosingMessage(k.mode, k.moves, true), QString::fromUtf8(k.text) + again);
    }
    // Mode 2 at 10 moves yields an empty message, even with the third argument true.
    EXPECT_TRUE(MemoryBoard::ClosingMessage(2, 10, true).isEmpty());
}

TEST_F(Memory, SmallPoolsGiveFewerPairsAndNeverHang)
{
    GamesPool pool = poolOf(5);
    MemoryBoard b;
    // With only 5 units, mode 3 still starts, using all 5 pairs: 10 places and nothing left
    // usable.
    ASSERT_TRUE(b.start(pool, 3, 1));
    EXPECT_EQ(b.pairCount(), 5);
    EXPECT_EQ(b.places().size(), 10);
    EXPECT_EQ(pool.Usable, 0);
    // On an emptied pool start() fails and leaves the board with no pairs.
    EXPECT_FALSE(b.start(pool, 1, 1));
    EXPECT_EQ(b.pairCount(), 0);

    // Texts longer than 17 characters are not drawn.
    GamesPool longOnes;
    longOnes.add(roadtest::addUnit({"an eighteen letter", "x"}));
    longOnes.add(roadtest::addUnit({"seventeen letters", "y"}));
    PreparePool(longOnes, PoolGame::Memory);
    // "seventeen letters" has 17 characters and is drawn; the 18-character text is not, so only
    // one pair is laid.
    ASSERT_TRUE(b.start(longOnes, 1, 2));
    EXPECT_EQ(b.pairCount(), 1);
    EXPECT_EQ(b.text(1), u"seventeen letters");
}
