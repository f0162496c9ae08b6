/*
 * Tests the multiple-choice builders. PlaceChoiceAnswers fills answer slots 1 to 4 from a
 * distractor pool, falls back to the base's texts through a 1-based lookup, and reports which slot
 * holds the right answer. ArticleChoice and the article helpers split German articles from nouns.
 * BuildSentenceChoice and BuildGapSentence turn sentences with angle-bracketed gaps into a choice
 * or a field layout. Random draws are seeded first, so each seed gives one fixed outcome.
 */
#include "core/Random.h"
#include "learning/engine/ChoiceBuilders.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace exercise;

namespace {

// Answers are indexed from 1 to 4, so slot 0 is never read.
QStringList filled(const ChoiceAnswers &c)
{
    QStringList l;
    for (int i = 1; i <= 4; ++i)
        if (!c.answers[i].isEmpty())
            l << c.answers[i];
    return l;
}

bool distinct(const QStringList &l)
{
    return QSet<QString>(l.begin(), l.end()).size() == l.size();
}

// Turns a list into the base's 1-based text lookup. Index 1 is the first text, and any index
// outside 1..size gives an empty string.
BaseTextFn baseOf(const QStringList &texts)
{
    return [texts](int i) { return i >= 1 && i <= texts.size() ? texts.at(i - 1) : QString(); };
}

} // namespace

TEST(ChoiceBuilders, FourDistinctAnswersWithTheRightOneWhereItSays)
{
    // The six base texts are distinct, enough to fill four slots even when the pool is short or
    // only repeats itself.
    const QStringList base = {"dom", "kot", "pies", "ptak", "ryba", "koń"};
    const struct { const char *name; QStringList pool; } cases[] = {
        {"pool of many", {"kot", "pies", "ptak", "ryba", "koń", "dom", "kot"}},
        {"pool of four distinct", {"kot", "pies", "ptak", "dom"}},
        {"pool of five with repeats", {"kot", "kot", "pies", "ptak", "dom"}},
        {"pool too small: whole base", {"kot"}},
        {"pool with only repeats: whole base", {"kot", "kot", "dom", "dom", "kot"}},
    };
    // Twenty-five seeds move the right answer between slots. Every run must still put "dom" in the
    // reported slot and fill four distinct texts.
    for (int seed = 1; seed <= 25; ++seed) {
        core::seedRandom(seed);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            const ChoiceAnswers a = PlaceChoiceAnswers(c.pool, QStringLiteral("dom"), int(base.size()), baseOf(base));
            ASSERT_GE(a.correct, 1);
            ASSERT_LE(a.correct, 4);
            EXPECT_EQ(a.answers[a.correct], QStringLiteral("dom"));
            EXPECT_EQ(filled(a).size(), 4);
            EXPECT_TRUE(distinct(filled(a)));
        }
    }
}

TEST(ChoiceBuilders, AlwaysEndsEvenWhenTheBaseHasTooFewTexts)
{
    core::seedRandom(7);
    // Besides the right answer, the base offers "dom" again and an empty text, so only "kot" can
    // be drawn. The builder has to stop with two filled slots rather than keep drawing.
    const QStringList base = {"dom", "dom", "kot", ""};
    const ChoiceAnswers a = PlaceChoiceAnswers({"dom", "dom", "dom", "dom"}, QStringLiteral("dom"), int(base.size()),
                                               baseOf(base));
    EXPECT_EQ(a.answers[a.correct], QStringLiteral("dom"));
    EXPECT_EQ(filled(a).size(), 2);  // only "kot" is left to draw
    EXPECT_TRUE(distinct(filled(a)));

    // A base of zero texts leaves the right answer as the only filled slot.
    const ChoiceAnswers empty = PlaceRandomAnswers(QStringLiteral("dom"), 0, baseOf({}));
    EXPECT_EQ(filled(empty), QStringList{"dom"});
}

TEST(ChoiceBuilders, ArticleChoiceFromTheFirstThreeLetters)
{
    // The right slot follows the order der = 1, die = 2, das = 3, whatever the capitals of the
    // article.
    const struct { const char *text; int correct; const char *shown; } cases[] = {
        {"die Katze", 2, "Katze"}, {"Der Hund", 1, "Hund"}, {"das Haus", 3, "Haus"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const ChoiceAnswers a = ArticleChoice(QString::fromUtf8(c.text));
        EXPECT_EQ(a.correct, c.correct);
        EXPECT_EQ(filled(a), (QStringList{"der", "die", "das"}));
        EXPECT_EQ(WithoutArticle(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown));
    }
    // A word that merely begins with an article's letters has no article. A capitalised article
    // comes back in lower case.
    EXPECT_EQ(LeadingArticle(QStringLiteral("Dienst")), QString());
    EXPECT_EQ(LeadingArticle(QStringLiteral("DAS Auto")), QStringLiteral("das"));
}

TEST(ChoiceBuilders, SentenceChoiceWithOneOrTwoGaps)
{
    for (int seed = 1; seed <= 12; ++seed) {
        core::seedRandom(seed);
        const SentenceChoice one = BuildSentenceChoice(QStringLiteral("Ich <habe> Hunger."), QStringLiteral(" bin / ist "));
        // The gap becomes " ... " placed between the surrounding spaces, which leaves two spaces
        // on each side.
        EXPECT_EQ(one.sentence, QStringLiteral("Ich  ...  Hunger."));
        EXPECT_EQ(one.expected, QStringLiteral("habe"));
        ASSERT_GE(one.choice.correct, 1);
        ASSERT_LE(one.choice.correct, 3);
        EXPECT_EQ(one.choice.answers[one.choice.correct], QStringLiteral("habe"));
        // The hint " bin / ist " gives two trimmed options. With the right answer that fills slots
        // 1 to 3 and leaves slot 4 empty.
        EXPECT_TRUE(one.choice.answers[4].isEmpty());  // two hint options: three answers
        QStringList three = filled(one.choice);
        three.sort();
        EXPECT_EQ(three, (QStringList{"bin", "habe", "ist"}));

        const SentenceChoice two = BuildSentenceChoice(QStringLiteral("Er ist <nach> <Hause> gegangen."),
                                                       QStringLiteral("zu...Haus/in ... Haus/bei...Hause"));
        // Two gaps are joined as "nach ... Hause". Hint options written with or without spaces
        // around "..." all come out as "x ... y".
        EXPECT_EQ(two.expected, QStringLiteral("nach ... Hause"));
        EXPECT_EQ(two.choice.answers[two.choice.correct], QStringLiteral("nach ... Hause"));
        QStringList four = filled(two.choice);
        four.sort();
        EXPECT_EQ(four, (QStringList{"bei ... Hause", "in ... Haus", "nach ... Hause", "zu ... Haus"}));
    }
    // With no gap and no hint, the sentence is left unchanged and no expected answer is set.
    const SentenceChoice none = BuildSentenceChoice(QStringLiteral("Guten Morgen!"), QString());
    EXPECT_EQ(none.sentence, QStringLiteral("Guten Morgen!"));
    EXPECT_TRUE(none.expected.isEmpty());
}

TEST(ChoiceBuilders, GapSentenceLayoutHoldsAtMostThreeFields)
{
    // Four bracketed gaps appear but only three become fields, and "<g>" stays plain text with gap
    // 0. A bracket that holds a space, such as "<b c>", stays one segment.
    const GapSentence g = BuildGapSentence(QStringLiteral("A <b c> d <e> <f> <g> h"));
    EXPECT_EQ(g.gapCount(), 3);
    EXPECT_EQ(g.gapAnswers[1], QStringLiteral("b c"));
    EXPECT_EQ(g.gapAnswers[3], QStringLiteral("f"));
    QStringList words;
    QList<int> gaps;
    for (const GapSegment &s : g.segments) {
        words << s.text;
        gaps << s.gap;
    }
    EXPECT_EQ(words, (QStringList{"A", "b c", "d", "e", "f", "g", "h"}));
    EXPECT_EQ(gaps, (QList<int>{0, 1, 0, 2, 3, 0, 0}));
}
