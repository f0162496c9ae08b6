// The matching exercise's rules: accepted texts, connecting and reconnecting, the check, the
// correction, and the screen places of the cards.
#include "core/Random.h"
#include "games/MatchingBoard.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace games;

namespace {

int leftOf(const MatchingBoard &b, const QString &text)
{
    for (int i = 0; i < b.count(); ++i)
        if (b.card(i).left == text)
            return i;
    return -1;
}

int rightOf(const MatchingBoard &b, const QString &text)
{
    for (int i = 0; i < b.count(); ++i)
        if (b.card(i).right == text)
            return i;
    return -1;
}

} // namespace

TEST(Matching, CardsFromPairLines)
{
    MatchingCard c = CardFromPairLine(QStringLiteral("big = duży =large=huge"));
    EXPECT_EQ(c.left, u"big");
    EXPECT_EQ(c.right, u"duży");
    EXPECT_EQ(c.accepted, (QStringList{"big", "large", "huge"}));
    c = CardFromPairLine(QStringLiteral("a=b==c"));
    EXPECT_EQ(c.accepted, QStringList{"a"}); // the list ends at the first empty field
    c = CardFromPairLine(QStringLiteral("bez znaku"));
    EXPECT_TRUE(c.right.isEmpty());
    EXPECT_EQ(c.accepted, QStringList{"bez znaku"});
}

TEST(Matching, AcceptedTextsAreAListNotJoinedText)
{
    core::seedRandom(1);
    MatchingBoard b;
    b.deal({"cat=kot", "at=przy"});
    const int cat = leftOf(b, "cat"), at = leftOf(b, "at");
    EXPECT_FALSE(b.accepts(rightOf(b, "kot"), at));
    EXPECT_TRUE(b.accepts(rightOf(b, "kot"), cat));

    // An alternative of another pair counts as correct there too.
    b.deal({"big=duży=large", "large=wielki"});
    const int large = leftOf(b, "large");
    EXPECT_TRUE(b.accepts(rightOf(b, "duży"), large));
    EXPECT_TRUE(b.accepts(rightOf(b, "wielki"), large));
}

TEST(Matching, DealIsARandomOrderOfEveryNonEmptyPair)
{
    for (int seed = 1; seed <= 20; ++seed) {
        core::seedRandom(seed);
        MatchingBoard b;
        b.deal({"a=1", "", "b=2", "  ", "c=3"});
        ASSERT_EQ(b.count(), 3);
        QVector<int> left, right;
        for (int i = 0; i < 3; ++i) {
            left.append(b.leftRow(i));
            right.append(b.rightRow(i));
            EXPECT_EQ(b.card(i).right, QString::number(b.card(i).left[0].unicode() - 'a' + 1));
        }
        std::sort(left.begin(), left.end());
        std::sort(right.begin(), right.end());
        EXPECT_EQ(left, (QVector<int>{0, 1, 2}));
        EXPECT_EQ(right, (QVector<int>{0, 1, 2}));
    }
    MatchingBoard none;
    none.deal({});
    EXPECT_EQ(none.count(), 0);
    EXPECT_FALSE(none.check().valid);
    none.deal({"", ""});
    EXPECT_EQ(none.count(), 0);
    MatchingBoard one;
    one.deal({"x=y"});
    ASSERT_EQ(one.count(), 1);
    EXPECT_TRUE(one.pressLeft(0));
    EXPECT_TRUE(one.pressRight(0));
    EXPECT_EQ(one.check().percent, 100);
}

// An exercise shows no more pairs than the screen has rows for, drawn from all of its pairs
// (a file just under its size cap held 110,000, and the window made four widgets for each).
TEST(Matching, DealShowsAtMostTheRowsOfTheScreenDrawnFromEveryPair)
{
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("w%1=s%1").arg(i);
    QSet<QString> seen;
    for (int seed = 1; seed <= 20; ++seed) {
        core::seedRandom(seed);
        MatchingBoard b;
        b.deal(lines);
        ASSERT_EQ(b.count(), MaxMatchingPairs);
        QSet<QString> dealt;
        for (int i = 0; i < b.count(); ++i) {
            EXPECT_EQ(b.card(i).right, "s" + b.card(i).left.mid(1));
            dealt.insert(b.card(i).left);
        }
        EXPECT_EQ(dealt.size(), MaxMatchingPairs);
        seen += dealt;
    }
    EXPECT_GT(seen.size(), 30); // not always the first ones
    // The rows of that many pairs lie on the 768-pixel screen, above its buttons (from y 686).
    const MatchingLayout l = ComputeMatchingLayout(MaxMatchingPairs, 200, 20, 768);
    EXPECT_GE(l.leftCards.first().top(), 50);
    EXPECT_LT(l.leftCards.last().bottom(), 686);
}

TEST(Matching, ConnectingReconnectingAndTakenCards)
{
    core::seedRandom(3);
    MatchingBoard b;
    b.deal({"cat=kot", "dog=pies", "cow=krowa"});
    const int cat = leftOf(b, "cat"), dog = leftOf(b, "dog");
    const int kot = rightOf(b, "kot"), pies = rightOf(b, "pies");

    EXPECT_FALSE(b.pressRight(kot)); // nothing selected
    EXPECT_TRUE(b.pressLeft(cat));
    EXPECT_TRUE(b.ball(cat).selected);
    EXPECT_TRUE(b.pressRight(kot));
    EXPECT_TRUE(b.ball(cat).connected);
    EXPECT_TRUE(b.ball(cat).correct);
    EXPECT_TRUE(b.rightTaken(kot));

    // A taken card cannot end a second connection.
    EXPECT_TRUE(b.pressLeft(dog));
    EXPECT_FALSE(b.pressRight(kot));
    EXPECT_TRUE(b.ball(dog).selected);
    EXPECT_TRUE(b.pressRight(pies));

    // Pressing a connected ball again drops its line, its card and its verdict.
    EXPECT_TRUE(b.pressLeft(cat));
    EXPECT_FALSE(b.ball(cat).connected);
    EXPECT_FALSE(b.ball(cat).correct);
    EXPECT_FALSE(b.rightTaken(kot));
    // A press on the empty area drops the selection.
    b.clearSelection();
    EXPECT_EQ(b.selectedBall(), -1);
    EXPECT_FALSE(b.ball(cat).selected);

    const MatchingBoard::Score s = b.check();
    EXPECT_EQ(s.right, 1);
    EXPECT_EQ(s.wrong, 2);
    EXPECT_EQ(s.percent, 33);
    EXPECT_TRUE(b.scored());
    EXPECT_FALSE(b.pressLeft(cat)); // no connecting after the check
}

TEST(Matching, ScoresAndCorrection)
{
    core::seedRandom(8);
    MatchingBoard b;
    b.deal({"one=jeden", "two=dwa", "three=trzy", "four=cztery"});
    // All right.
    for (int i = 0; i < 4; ++i) {
        b.pressLeft(i);
        b.pressRight(i);
    }
    EXPECT_EQ(b.check().percent, 100);

    // Two right, two crossed: 50; the correction joins every ball to its own card.
    b.deal({"one=jeden", "two=dwa", "three=trzy", "four=cztery"});
    b.pressLeft(0);
    b.pressRight(0);
    b.pressLeft(1);
    b.pressRight(1);
    b.pressLeft(2);
    b.pressRight(3);
    const MatchingBoard::Score s = b.check();
    EXPECT_EQ(s.percent, 50);
    b.correct();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(b.ball(i).connected);
        EXPECT_TRUE(b.ball(i).correct);
        EXPECT_EQ(b.ball(i).right, i);
    }

    // 2 of 3 right: 67 (rounded); 1 of 8: 12.5 -> 12 (halves to even).
    b.deal({"a=1", "b=2", "c=3"});
    b.pressLeft(0);
    b.pressRight(0);
    b.pressLeft(1);
    b.pressRight(1);
    EXPECT_EQ(b.check().percent, 67);
    b.deal({"a=1", "b=2", "c=3", "d=4", "e=5", "f=6", "g=7", "h=8"});
    b.pressLeft(0);
    b.pressRight(0);
    EXPECT_EQ(b.check().percent, 12);
}

TEST(Matching, LayoutFollowsTheCardWidthAndRows)
{
    EXPECT_EQ(MatchingCardWidth(40), 155);
    EXPECT_EQ(MatchingCardWidth(180), 235);
    const MatchingLayout l = ComputeMatchingLayout(3, 155, 20, 768);
    // T = 2*155 + 254 + 40 = 604; H = 3*44 + 24 + 16 = 172; left0 = 58; top0 = 384 - 86 + 35 = 333.
    EXPECT_EQ(l.area, QRect(58 + 12 + 155 + 50, 345, 170, 148));
    EXPECT_EQ(l.leftCards[1], QRect(l.area.left() - 155, 345 + 52, 155, 44));
    EXPECT_EQ(l.rightCards[2], QRect(l.area.right() + 1, 345 + 104, 155, 44));
    EXPECT_EQ(l.leftBalls[0], QPoint(58 + 62 + 155 + 5, 360));
    EXPECT_EQ(l.rightBalls[0], QPoint(58 + 604 - 62 - 155 - 5 - 20, 360));
}
