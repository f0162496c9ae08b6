// The boards of the bonus exercises without their windows: placing, checking, scoring and the
// corrected board.
#include "core/Random.h"
#include "games/ArrangingBoard.h"
#include "games/BonusScore.h"
#include "games/BonusShuffle.h"
#include "games/DefinitionsBoard.h"
#include "games/PresentationAttempt.h"
#include "games/TableExerciseBoard.h"

#include <gtest/gtest.h>

using namespace bonus;

namespace {

TableData sixWords()
{
    TableData t;
    t.Columns = 2;
    t.Rows = 3;
    t.Headers = {"A", "B"};
    for (int i = 0; i < 6; ++i)
        t.Words.append({QStringLiteral("w%1").arg(i), i < 3 ? 1 : 2, QStringLiteral("e%1").arg(i)});
    return t;
}

} // namespace

TEST(TableExerciseBoard, TakenCellsRefuseUnplacedChipsCountWrongAndCorrectionFillsColumns)
{
    TableExerciseBoard b;
    b.reset(sixWords(), {0, 1, 2, 3, 4, 5});
    EXPECT_TRUE(b.place(0, 1, 1));
    EXPECT_FALSE(b.place(1, 1, 1)); // taken by chip 0
    EXPECT_TRUE(b.place(0, 1, 1));  // its own cell again
    EXPECT_TRUE(b.place(1, 2, 1));
    EXPECT_TRUE(b.place(3, 1, 2));
    EXPECT_FALSE(b.place(4, 4, 2)); // outside the table
    // Moving a chip frees its cell.
    EXPECT_TRUE(b.place(1, 3, 1));
    EXPECT_TRUE(b.cellFree(2, 1));
    EXPECT_TRUE(b.place(2, 2, 2)); // wrong column
    b.toBank(2);
    EXPECT_TRUE(b.cellFree(2, 2));
    EXPECT_TRUE(b.place(2, 2, 2));

    int right = 0, wrong = 0;
    b.evaluate(right, wrong);
    EXPECT_EQ(right, 3); // chips 0, 1, 3; chip 2 wrong, chips 4 and 5 in the bank
    EXPECT_EQ(wrong, 3);
    EXPECT_EQ(BonusScore(right, right + wrong), 50);
    EXPECT_FALSE(b.place(4, 3, 2)); // nothing moves after the check

    b.showCorrect();
    for (const TableChip &c : b.chips())
        EXPECT_EQ(c.Col, c.RightCol) << c.Text.toStdString();
    EXPECT_EQ(b.chip(2).Row, 2); // first free cell of column 1 from the top
}

TEST(TableExerciseBoard, AWordOfAColumnBeyondTheTableIsNeverRightAndStaysWhereItLies)
{
    TableData t = sixWords();
    t.Words[0].RightCol = 7;
    TableExerciseBoard b;
    b.reset(t, {0});
    EXPECT_TRUE(b.place(0, 1, 2));
    int right = 0, wrong = 0;
    b.evaluate(right, wrong);
    EXPECT_EQ(right, 0);
    EXPECT_TRUE(b.showCorrect().isEmpty());
    EXPECT_EQ(b.chip(0).Row, 1);
    EXPECT_EQ(b.chip(0).Col, 2);
    EXPECT_TRUE(b.cellFree(1, 2)); // given up all the same
}

TEST(TableExerciseBoard, CorrectionLeavesAChipWithNoFreeCellOfItsColumnWhereItLies)
{
    // Two rows, five words of column 1: only two fit.
    TableData t = sixWords();
    t.Rows = 2;
    for (TableWord &w : t.Words)
        w.RightCol = 1;
    t.Words[5].RightCol = 2;
    TableExerciseBoard b;
    b.reset(t, {0, 1, 2, 3, 4, 5});
    EXPECT_TRUE(b.place(0, 2, 1)); // right
    EXPECT_TRUE(b.place(1, 1, 2)); // wrong column
    EXPECT_TRUE(b.place(2, 2, 2)); // wrong column
    EXPECT_TRUE(b.place(5, 1, 1)); // wrong column, its own is free
    int right = 0, wrong = 0;
    b.evaluate(right, wrong);
    ASSERT_EQ(right, 1);

    // Chip 1 takes the cell chip 5 gave up; chip 5 goes to its column; chips 2, 3 and 4 find
    // column 1 full: 2 stays over the cell it gave up, 3 and 4 in the bank.
    EXPECT_EQ(b.showCorrect(), (QList<int>{1, 5}));
    struct Where { int chip, row, col; };
    for (const Where w : {Where{0, 2, 1}, Where{1, 1, 1}, Where{2, 2, 2}, Where{3, 0, 0}, Where{4, 0, 0}, Where{5, 1, 2}}) {
        EXPECT_EQ(b.chip(w.chip).Row, w.row) << w.chip;
        EXPECT_EQ(b.chip(w.chip).Col, w.col) << w.chip;
    }
    EXPECT_TRUE(b.cellFree(2, 2));
}

TEST(DefinitionsBoard, ARowHoldsOneTileATakenRowSendsItBackAndUnplacedTilesCountWrong)
{
    DefinitionsBoard b;
    b.reset({0, 3, 1, 5, 2, 4}); // word 1 on row 3, word 2 on row 1, ...
    EXPECT_EQ(b.rowWord(3), 1);
    EXPECT_TRUE(b.drop(1, 3));
    b.lift(2);
    EXPECT_FALSE(b.drop(2, 3)); // two tiles never share a row
    EXPECT_TRUE(b.drop(2, 1));
    // Lifting a placed tile and letting it fall on a taken row puts it back where it was.
    b.lift(2);
    EXPECT_TRUE(b.rowFree(1));
    EXPECT_FALSE(b.drop(2, 3));
    b.restore(2, 1);
    EXPECT_EQ(b.tileRow(2), 1);
    EXPECT_TRUE(b.drop(3, 5));
    EXPECT_TRUE(b.drop(4, 2));
    int right = 0, wrong = 0;
    b.evaluate(right, wrong);
    EXPECT_EQ(right, 4);
    EXPECT_EQ(wrong, 1); // word 5 was never placed
    EXPECT_EQ(BonusScore(right, right + wrong), 80);
    EXPECT_FALSE(b.drop(5, 4));
    b.showCorrect();
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(b.rowPlaced(r), b.rowWord(r));
}

TEST(ArrangingBoard, CrossedPairsUnansweredItemsAndThreeOfFour)
{
    ArrangingData crossed;
    crossed.Pairs = {{"one", "dwa", 2}, {"two", "jeden", 1}};
    ArrangingBoard b;
    b.reset(crossed, {0, 1, 2});
    b.connect(1, 2);
    int right = 0;
    EXPECT_EQ(b.check(right), 50); // item 2 left unconnected
    EXPECT_EQ(b.mark(1), 0);
    EXPECT_EQ(b.mark(2), -1);

    ArrangingData four;
    for (int i = 1; i <= 4; ++i)
        four.Pairs.append({QStringLiteral("l%1").arg(i), QStringLiteral("r%1").arg(i), i});
    b.reset(four, {0, 4, 3, 2, 1});
    EXPECT_EQ(b.leftText(1), "l4");
    for (int k = 1; k <= 4; ++k)
        b.connect(k, b.leftNumber(k));
    b.connect(4, 2); // the last one wrong
    EXPECT_EQ(b.check(right), 75);
    EXPECT_EQ(b.mark(4), 2);
    b.connect(4, 1);
    EXPECT_EQ(b.chosen(4), 2); // nothing changes after the check
}

TEST(ArrangingBoard, ShufflesAndPermutationsAreOrdersOfAllItems)
{
    core::seedRandom(7);
    for (int n : {0, 1, 2, 5, 13}) {
        for (const QVector<int> &order : {ShuffledOrder(n, n), RandomPermutation(n)}) {
            QVector<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i <= n; ++i)
                EXPECT_EQ(sorted[i], i);
        }
    }
}

TEST(PresentationAttempt, ScoresRightOverWordsPlusWrong)
{
    PresentationAttempt a;
    a.start(ModeMatching, 4);
    for (int w = 1; w <= 4; ++w)
        EXPECT_TRUE(a.answerRight(w));
    EXPECT_FALSE(a.answerRight(2)); // a word answered once is not counted again
    EXPECT_TRUE(a.allDone());
    EXPECT_EQ(a.finish(), 100);

    a.start(ModeMatching, 4);
    a.answerWrong();
    for (int w = 1; w <= 4; ++w)
        a.answerRight(w);
    a.answerWrong();
    EXPECT_EQ(a.finish(), 67);

    a.start(ModeTyping, 5); // checked early: 2 right, none wrong
    a.answerRight(3);
    a.answerRight(5);
    EXPECT_EQ(a.finish(), 40);

    a.start(ModePresentation, 3);
    EXPECT_EQ(a.right(), 3);
    a.start(ModeTyping, 0);
    EXPECT_EQ(a.finish(), 0);
}

TEST(PresentationAttempt, OffersAndRecognitionCursorSkipAnsweredWordsAndWrap)
{
    PresentationAttempt a;
    a.start(ModeTyping, 3);
    EXPECT_EQ(a.nextOpenWord(0), 1);
    a.answerRight(1);
    EXPECT_EQ(a.nextOpenWord(3), 2);
    a.answerRight(2);
    a.answerRight(3);
    EXPECT_EQ(a.nextOpenWord(1), 0);

    a.start(ModeRecognition, 3);
    a.setOrder({0, 2, 3, 1});
    EXPECT_EQ(a.currentWord(), 2);
    a.answerRight(3);
    EXPECT_TRUE(a.advance());
    EXPECT_EQ(a.currentWord(), 1); // 3 is answered: skipped
    a.answerRight(1);
    a.answerRight(2);
    EXPECT_FALSE(a.advance());
}
