// The word search's board with a seeded generator: every word inside the grid and intact
// where words cross, marking by the two ends in either order, misses, the end of a round and
// its message.
#include "road_support.h"

#include "core/Random.h"
#include "games/WordSearchBoard.h"

#include <gtest/gtest.h>

using namespace games;

namespace {

// Reads the grid along the entry's cells, so the letters the grid shows can be compared with the
// entry's word.
QString runText(const WordSearchBoard &b, const HiddenWordEntry &w)
{
    QString s;
    for (int i = 0; i < w.length(); ++i)
        s += b.letter(w.cell(i).x(), w.cell(i).y());
    return s;
}

// Sets only word and meaning, the two fields that buildFromWords is given here.
HiddenWordEntry candidate(const char *word, const char *meaning = "")
{
    HiddenWordEntry e;
    e.word = QString::fromUtf8(word);
    e.meaning = QString::fromUtf8(meaning);
    return e;
}

// A mark is two presses on the ends of a run; after the second press the mark waits for
// evaluate().
void mark(WordSearchBoard &b, QPoint a, QPoint z)
{
    b.press(a.x(), a.y());
    b.press(z.x(), z.y());
}

// The cell at length - 1 is the far end of the run.
QPoint lastCell(const HiddenWordEntry &w)
{
    return w.cell(w.length() - 1);
}

class WordSearch : public ::testing::Test
{
protected:
    void SetUp() override { roadtest::clearAll(); }
    void TearDown() override { roadtest::clearAll(); }
};

} // namespace

TEST_F(WordSearch, SeededRoundsKeepEveryWordInsideTheGridAndIntact)
{
    const char *words[] = {"window", "table", "chair", "apple", "orange", "bread", "butter", "kitchen",
                           "garden", "flower", "summer", "winter", "sister", "brother", "teacher", "cat"};
    GamesPool pool;
    for (const char *w : words)
        pool.add(roadtest::addUnit({w, "znaczenie"}));
    // For each of the 40 seeds, a build must place at least 10 of the 16 words and no more than
    // MaxHiddenWords. Every placed word is used up, so Usable equals 16 minus the number placed.
    for (int seed = 1; seed <= 40; ++seed) {
        core::seedRandom(seed);
        // PreparePool runs again for each seed because build uses up the units it draws.
        PreparePool(pool, PoolGame::WordSearch);
        WordSearchBoard b;
        b.build(pool, 1);
        ASSERT_GE(b.placedCount(), 10) << seed;
        EXPECT_LE(b.placedCount(), MaxHiddenWords);
        EXPECT_EQ(pool.Usable, 16 - b.placedCount()) << seed;
        for (const HiddenWordEntry &w : b.words()) {
            EXPECT_NE(w.word, u"CAT"); // three letters are never hidden
            const QPoint end = lastCell(w);
            EXPECT_GE(w.column, 1);
            EXPECT_GE(w.row, 1);
            // A run ends by RunLimit along its direction (y when down, x when across) and by
            // GridSize across it; columns and rows count from 1.
            EXPECT_LE(w.down ? end.y() : end.x(), RunLimit) << seed;
            EXPECT_LE(w.down ? end.x() : end.y(), GridSize) << seed;
            // Where two runs share a cell, the letter must serve both, so each run still spells
            // its own word.
            EXPECT_EQ(runText(b, w), w.word) << seed;
        }
    }
}

TEST_F(WordSearch, FoundMissedAndEitherOrder)
{
    core::seedRandom(5);
    WordSearchBoard b;
    b.buildFromWords({candidate("window", "okno"), candidate("table", "stół"), candidate("chair", "krzesło")}, 1);
    ASSERT_EQ(b.placedCount(), 3);
    const HiddenWordEntry w0 = b.words()[0], w1 = b.words()[1], w2 = b.words()[2];

    // Last letter first.
    mark(b, lastCell(w0), w0.cell(0));
    // Giving the last letter before the first still leaves a valid mark waiting.
    EXPECT_TRUE(b.markPending());
    // Presses while the mark waits change nothing.
    EXPECT_EQ(b.press(w1.cell(0).x(), w1.cell(0).y()), WordSearchBoard::Press::Ignored);
    // evaluate() returns the found word's index and its cells; those cells then show FaceFound.
    auto r = b.evaluate();
    EXPECT_EQ(r.word, 0);
    EXPECT_EQ(r.cells.size(), w0.length());
    EXPECT_TRUE(b.cellFound(w0.column, w0.row));
    EXPECT_EQ(b.face(w0.column, w0.row), FaceFound);
    EXPECT_EQ(b.foundCount(), 1);

    // The same word again is a miss, not the end of the round.
    mark(b, w0.cell(0), lastCell(w0));
    r = b.evaluate();
    // Marking a word that is already found returns -1 and counts as a miss, so the round goes on.
    EXPECT_EQ(r.word, -1);
    EXPECT_EQ(b.misses(), 1);
    EXPECT_EQ(b.foundCount(), 1);
    EXPECT_FALSE(b.finished());

    // Same tile twice, and two ends in neither one row nor one column.
    mark(b, w1.cell(0), w1.cell(0));
    EXPECT_EQ(b.evaluate().word, -1);
    mark(b, QPoint(1, 1), QPoint(2, 2));
    EXPECT_EQ(b.evaluate().word, -1);
    // The same tile twice and a diagonal both miss, giving three misses. attempts() counts all
    // four marks, including the one that found a word.
    EXPECT_EQ(b.misses(), 3);
    EXPECT_EQ(b.attempts(), 4);

    mark(b, w1.cell(0), lastCell(w1));
    EXPECT_EQ(b.evaluate().word, 1);
    mark(b, w2.cell(0), lastCell(w2));
    r = b.evaluate();
    EXPECT_EQ(r.word, 2);
    // roundFinished comes with the last word found; after that every press is ignored.
    EXPECT_TRUE(r.roundFinished);
    EXPECT_TRUE(b.finished());
    EXPECT_EQ(b.press(1, 1), WordSearchBoard::Press::Ignored);
    // Three found and three misses: P + 3 or more.
    EXPECT_EQ(b.closingMessage(5), u"Następnym razem będzie lepiej.");
}

TEST_F(WordSearch, CrossingWordsCanBothBeFound)
{
    // Searching seeds for a round where the two words share a cell.
    for (int seed = 1; seed < 5000; ++seed) {
        core::seedRandom(seed);
        WordSearchBoard b;
        b.buildFromWords({candidate("banana"), candidate("cabana")}, 1);
        // Only a down run and an across run can cross, so seeds that place two runs in the same
        // direction are skipped.
        if (b.placedCount() != 2 || b.words()[0].down == b.words()[1].down)
            continue;
        const HiddenWordEntry a = b.words()[0], c = b.words()[1];
        bool cross = false;
        for (int i = 0; i < a.length(); ++i)
            for (int k = 0; k < c.length(); ++k)
                cross = cross || a.cell(i) == c.cell(k);
        if (!cross)
            continue;
        EXPECT_EQ(runText(b, a), a.word);
        EXPECT_EQ(runText(b, c), c.word);
        mark(b, a.cell(0), lastCell(a));
        EXPECT_EQ(b.evaluate().word, 0);
        // The second word is marked from its far end, so a crossing and the reversed order are
        // checked together.
        mark(b, lastCell(c), c.cell(0));
        const auto r = b.evaluate();
        EXPECT_EQ(r.word, 1);
        EXPECT_TRUE(r.roundFinished);
        // No misses and 25 usable units give the top message plus the sentence inviting a new
        // draw.
        EXPECT_EQ(b.closingMessage(25), u"Gratulacje! Świetny wynik! Wybierz przycisk \"losuj\" i spróbuj z nowym zestawem słów!");
        return;
    }
    // If none of the 4999 seeds crosses the words, the test fails instead of passing without
    // checking anything.
    FAIL() << "no seed crossed the two words";
}

TEST_F(WordSearch, RevealMarksWordsNotFoundAndFiller)
{
    core::seedRandom(11);
    WordSearchBoard b;
    b.buildFromWords({candidate("window"), candidate("table")}, 1);
    const HiddenWordEntry w0 = b.words()[0], w1 = b.words()[1];
    mark(b, w0.cell(0), lastCell(w0));
    b.evaluate();
    // reveal() ends the round: a found word keeps FaceFound, the cells of words not found show
    // FaceWrong, and the other cells show FaceFiller.
    b.reveal();
    EXPECT_TRUE(b.finished());
    EXPECT_EQ(b.face(w0.column, w0.row), FaceFound);
    // A cell of w1 that the found w0 crosses stays found, so only w1's other cells are checked for
    // FaceWrong.
    for (int i = 0; i < w1.length(); ++i)
        if (!b.cellFound(w1.cell(i).x(), w1.cell(i).y())) {
            EXPECT_EQ(b.face(w1.cell(i).x(), w1.cell(i).y()), FaceWrong);
        }
    EXPECT_EQ(b.face(15, 15), FaceFiller); // column 15 never holds a word
    // wordOfCell() gives the index of the word holding a cell, and -1 for a filler cell.
    EXPECT_EQ(b.wordOfCell(lastCell(w1).x(), lastCell(w1).y()), 1);
    EXPECT_EQ(b.wordOfCell(15, 15), -1);
}

TEST_F(WordSearch, HiddenWordsArticlesAndLength)
{
    // With 4 and 5 as the second argument, a leading article is dropped, including one joined by
    // an apostrophe. With 1 the whole text is kept and put in capitals.
    EXPECT_EQ(HiddenWord(QStringLiteral("los perros"), 4), u"PERROS");
    EXPECT_EQ(HiddenWord(QStringLiteral("la casa"), 4), u"CASA");
    EXPECT_EQ(HiddenWord(QStringLiteral("l'amico"), 5), u"AMICO");
    EXPECT_EQ(HiddenWord(QStringLiteral("gli amici"), 5), u"AMICI");
    EXPECT_EQ(HiddenWord(QStringLiteral("la casa"), 1), u"LA CASA");
    // Every letter as the base writes it: capitals keep their accents ("Й" is not "И").
    EXPECT_EQ(HiddenWord(QStringLiteral("das Frühstück"), 2), u"DAS FRÜHSTÜCK");
    EXPECT_EQ(HiddenWord(QStringLiteral("die Schülerin"), 2), u"DIE SCHÜLERIN");
    EXPECT_EQ(HiddenWord(QStringLiteral("хороший"), 6), u"ХОРОШИЙ");
    EXPECT_EQ(HiddenWord(QStringLiteral("el niño"), 4), u"NIÑO");
    // Upper case never lengthens the word, so its run stays inside the grid.
    EXPECT_EQ(HiddenWord(QStringLiteral("Straße"), 2), u"STRAßE");
    // The final "ß" stays one character in capitals, so the 13-letter text keeps its length of 13.
    EXPECT_EQ(HiddenWord(QStringLiteral("Fußballspielß"), 2).size(), 13);
    core::seedRandom(3);
    WordSearchBoard b;
    // The empty candidate is not placed, so exactly one word is.
    b.buildFromWords({candidate("Fußballspielß"), candidate("")}, 2);
    ASSERT_EQ(b.placedCount(), 1);
    EXPECT_LE(b.words()[0].down ? lastCell(b.words()[0]).y() : lastCell(b.words()[0]).x(), RunLimit);
}

TEST_F(WordSearch, SmallOrEmptyPoolsNeverHang)
{
    GamesPool pool;
    WordSearchBoard b;
    core::seedRandom(1);
    // An empty pool builds a round with no words at all.
    b.build(pool, 1);
    EXPECT_EQ(b.placedCount(), 0);
    // A mark on an empty round is a miss, never its end.
    b.press(1, 1);
    b.press(3, 1);
    EXPECT_FALSE(b.evaluate().roundFinished);
    EXPECT_FALSE(b.finished());
    pool.add(roadtest::addUnit({"dog", "pies"}));      // too short to hide
    pool.add(roadtest::addUnit({"house", "dom"}));
    PreparePool(pool, PoolGame::WordSearch);
    b.build(pool, 1);
    // "dog" has three letters and is not hidden, so HOUSE is the only word placed.
    EXPECT_EQ(b.placedCount(), 1);
    EXPECT_EQ(b.words()[0].word, u"HOUSE");
    b.build(pool, 1); // nothing usable is left
    // build() replaces the previous round, so the count drops back to 0.
    EXPECT_EQ(b.placedCount(), 0);
}

TEST_F(WordSearch, RussianRoundsHideCyrillicAmongCyrillic)
{
    const char *words[] = {"собака", "кошка", "дом", "окно", "стол", "молоко", "хлеб", "вода"};
    GamesPool pool;
    for (const char *w : words)
        pool.add(roadtest::addUnit({w, "x"}));
    core::seedRandom(9);
    PreparePool(pool, PoolGame::WordSearch);
    WordSearchBoard b;
    b.build(pool, 6);
    // Seven of the eight words are placed; the one left out, "дом", has only three letters.
    EXPECT_EQ(b.placedCount(), 7);
    for (int c = 1; c <= GridSize; ++c)
        for (int r = 1; r <= GridSize; ++r) {
            const QChar ch = b.letter(c, r);
            // Every cell is either a space or a capital letter from U+0410 to U+042F, so the
            // filler comes from the same alphabet as the words.
            EXPECT_TRUE(ch == u' ' || (ch.unicode() >= 0x0410 && ch.unicode() <= 0x042F)) << c << " " << r;
        }
}

TEST_F(WordSearch, ClosingMessages)
{
    struct Case
    {
        int misses;
        int usable;
        const char *text;
    } cases[] = {
        {0, 20, "Gratulacje! Świetny wynik! Wybierz przycisk \"losuj\" i spróbuj z nowym zestawem słów!"},
        {0, 19, "Gratulacje! Świetny wynik!"},
        {1, 19, "Całkiem nieźle!"},
        {2, 30, "Całkiem nieźle! Wybierz przycisk \"losuj\" i spróbuj z nowym zestawem słów!"},
        {3, 19, "Następnym razem będzie lepiej."},
    };
    for (const Case &k : cases) {
        // The same seed for each case puts "window" in the same place. Each miss is a mark from
        // (14,1) to (15,1), a two-cell span that cannot cover the six-letter word.
        core::seedRandom(2);
        WordSearchBoard b;
        b.buildFromWords({candidate("window")}, 1);
        const HiddenWordEntry w = b.words()[0];
        for (int m = 0; m < k.misses; ++m) {
            mark(b, QPoint(14, 1), QPoint(15, 1));
            b.evaluate();
        }
        mark(b, w.cell(0), lastCell(w));
        ASSERT_TRUE(b.evaluate().roundFinished);
        // No misses gives the top message, one or two misses the middle one, and three or more the
        // lowest. A usable count of 20 or 30 adds the second sentence; 19 does not.
        EXPECT_EQ(b.closingMessage(k.usable), QString::fromUtf8(k.text)) << k.misses;
    }
}
