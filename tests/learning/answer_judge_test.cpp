/*
 * Checks the typed-answer judge and the list builders that feed it. Each table case builds the
 * expected text's written variants from two fixed substitution pairs, builds the accepted
 * alternatives from a slash-separated synonym string, and hands both to JudgeTypedAnswer under the
 * case flag being tested. Further tests pin how variants are enumerated and capped, how gap fields
 * are judged one by one with their own synonyms, which extra forms English verbs and German
 * plurals gain, and the cap on accepted answers.
 */
#include "learning/engine/AnswerJudge.h"

#include "core/TextRoutines.h"

#include <gtest/gtest.h>

using namespace exercise;

namespace {
QList<QPair<QString, QString>> variantPairs()
{
    return {{QStringLiteral("ß"), QStringLiteral("ss")}, {QStringLiteral("'m"), QStringLiteral(" am")}};
}

// One table row: the typed and expected texts, the synonym string, the exercise kind, and the
// right and accepted flags the verdict must carry.
struct Case { const char *name; const char *typed; const char *expected; const char *synonyms; int kind; bool right; bool accepted; };

// The row's kind goes both into the accepted-answer context and to the judge, so a kind 5 row has
// its alternatives built and judged as kind 5. The table expects kind 5 to reject a typed synonym.
TypedVerdict judge(const Case &c, Qt::CaseSensitivity cs)
{
    AcceptedAnswerContext ctx;
    ctx.kind = c.kind;
    const QString expected = QString::fromUtf8(c.expected);
    return JudgeTypedAnswer(QString::fromUtf8(c.typed), expected, BuildAnswerVariants(expected, variantPairs()),
                            BuildAcceptedAnswers(QString::fromUtf8(c.synonyms), ctx), c.kind, cs);
}
} // namespace

TEST(AnswerJudge, TypedAnswerAgainstExpectedVariantsAndAlternatives)
{
    // With the base's case flag set.
    const Case cases[] = {
        {"exact", "Haus", "Haus", "", 6, true, false},
        {"letter case matters", "Haus", "haus", "", 6, false, false},
        {"letter case matters in a variant", "STRASSE", "Straße", "", 6, false, false},
        {"letter case matters in an alternative", "Home", "house", "home", 6, false, false},
        {"spacing is normalised", "  I ,  am   here .", "I, am here.", "", 6, true, false},
        {"trailing backslash dropped", "Haus\\", "Haus", "", 6, true, false},
        {"single backslash kept", "\\", "\\", "", 6, true, false},
        {"written variant", "Strasse", "Straße", "", 6, true, false},
        {"two variants at once", "I am gross", "I'm groß", "", 6, true, false},
        {"alternative from the synonyms", "home", "house", "home / building", 6, true, true},
        {"dictation takes no alternative", "home", "house", "home", 5, false, false},
        {"empty answer never right", "", "", "", 6, false, false},
        {"blank answer never right", "   ", "house", "home//", 6, false, false},
        {"empty synonym parts match nothing", "", "house", "/ /", 6, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // `right` is set for any match, but `accepted` only when the match came from an
        // alternative. Exact text and written variants leave `accepted` false.
        const TypedVerdict v = judge(c, Qt::CaseSensitive);
        EXPECT_EQ(v.right, c.right);
        EXPECT_EQ(v.accepted, c.accepted);
    }
}

// A base whose case flag is clear: letters of every script meet their other case, in the
// expected text, its written variants and the alternatives alike; nothing else is relaxed.
TEST(AnswerJudge, WithoutTheCaseFlagLettersMatchInEitherCase)
{
    // These rows differ from the expected text only in letter case, across Latin, Polish, Cyrillic
    // and umlauted letters. The last two rows show that a different letter or a missing accent
    // still fails.
    const Case cases[] = {
        {"capital typed", "Bathroom", "bathroom", "", 6, true, false},
        {"capital expected", "haus", "Haus", "", 6, true, false},
        {"Polish letters", "ŻÓŁW ĆMA", "żółw ćma", "", 6, true, false},
        {"Cyrillic", "Школа", "школа", "", 6, true, false},
        {"German umlaut in a variant", "GROSSE HÄUSER", "große Häuser", "", 6, true, false},
        {"alternative", "HOME", "house", "home / building", 6, true, true},
        {"dictation still takes no alternative", "HOME", "house", "home", 5, false, false},
        {"other letters still differ", "Haus", "Hans", "", 6, false, false},
        {"accents still count", "zolw", "żółw", "", 6, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TypedVerdict v = judge(c, Qt::CaseInsensitive);
        EXPECT_EQ(v.right, c.right);
        EXPECT_EQ(v.accepted, c.accepted);
        // The verdict's given text is the normalised typed text, not a case-folded one, so the
        // learner's capitals are kept.
        EXPECT_EQ(v.given, text::NormalizeAnswer(QString::fromUtf8(c.typed)));  // kept as typed
    }
    // Slots 0 and 3 have no expected text, and the gap test below shows such a gap counts as
    // right. Only slots 1 and 2 decide these checks.
    const std::array<QString, 4> gaps = {QString(), "nach", "Hause", QString()};
    EXPECT_TRUE(JudgeGapAnswers({"", "Nach", "HAUSE", ""}, gaps, QString(), {}, Qt::CaseInsensitive).right);
    // "#Heim" offers "Heim" as a synonym, and it is accepted in field 2 here. The gap test below
    // shows the same synonym is refused in field 1.
    EXPECT_TRUE(JudgeGapAnswers({"", "nach", "heim", ""}, gaps, QStringLiteral("#Heim"), {}, Qt::CaseInsensitive).accepted);
    // The same capitals fail under the case flag, so the relaxing comes from the judge's case
    // setting and not from the data.
    EXPECT_FALSE(JudgeGapAnswers({"", "Nach", "Hause", ""}, gaps, QString(), {}, Qt::CaseSensitive).right);
}

TEST(AnswerJudge, EnglishVerbsAcceptToAndGermanPluralsAcceptDie)
{
    AcceptedAnswerContext verb;
    verb.kind = 6;
    verb.foreignLanguage = 1;
    verb.partOfSpeech = 3;
    verb.itemText = QStringLiteral("go");
    EXPECT_EQ(BuildAcceptedAnswers(QStringLiteral("walk/To leave"), verb),
              (QStringList{"walk", "To leave", "go", "to walk", "to go"}));
    const TypedVerdict toGo = JudgeTypedAnswer(QStringLiteral("to go"), QStringLiteral("go"), {},
                                               BuildAcceptedAnswers(QString(), verb), 6, Qt::CaseSensitive);
    EXPECT_TRUE(toGo.right);
    EXPECT_TRUE(toGo.accepted);

    // Language 2 adds nothing for a verb, so an empty synonym string gives an empty list.
    verb.foreignLanguage = 2;  // not for other languages
    EXPECT_EQ(BuildAcceptedAnswers(QString(), verb), QStringList{});

    AcceptedAnswerContext plural;
    plural.kind = 8;
    plural.foreignLanguage = 2;
    // For kind 8 the plural is offered with "die " in front, so "die Häuser" is accepted although
    // the expected text is only "Häuser".
    plural.itemPlural = QStringLiteral("Häuser");
    const TypedVerdict diePlural = JudgeTypedAnswer(QStringLiteral("die Häuser"), QStringLiteral("Häuser"), {},
                                                    BuildAcceptedAnswers(QString(), plural), 8, Qt::CaseSensitive);
    EXPECT_TRUE(diePlural.accepted);
}

TEST(AnswerJudge, VariantsReplaceFirstAndSecondOccurrences)
{
    // The third pair has an empty source and must produce no variants. Every expected variant only
    // turns a into A or b into B.
    const QList<QPair<QString, QString>> pairs = {{"a", "A"}, {"b", "B"}, {"", "x"}};
    // "a" at 0: itself replaced; then "a" again after it (second only, both); "b" after it
    // (second only, both); then "b" at 2 on its own, and "a" after it.
    EXPECT_EQ(BuildAnswerVariants(QStringLiteral("a b a"), pairs),
              (QStringList{"A b a", "a b A", "A b A", "a B a", "A B a", "a B a", "a b A", "a B A"}));
}

TEST(AnswerJudge, VariantListIsCappedAtForty)
{
    QList<QPair<QString, QString>> pairs;
    // Thirty replacements for each of the two "x" give at least sixty single replacements, well
    // past MaxAnswerVariants, so the list must stop at the cap.
    for (int i = 0; i < 30; ++i)
        pairs.append({QStringLiteral("x"), QString::number(i)});
    EXPECT_EQ(BuildAnswerVariants(QStringLiteral("x x"), pairs).size(), MaxAnswerVariants);
}

TEST(AnswerJudge, GapsAreJudgedOneByOneWithTheirOwnSynonyms)
{
    const std::array<QString, 4> expected = {QString(), "nach", "Hause", QString()};
    struct Case { const char *name; std::array<QString, 4> fields; bool right; bool accepted; const char *given; };
    const Case cases[] = {
        {"both right", {"", " nach ", "Hause", ""}, true, false, "nach; Hause"},
        {"second wrong", {"", "nach", "Haus", ""}, false, false, "nach; Haus"},
        {"synonym of gap 2", {"", "nach", "Heim", ""}, true, true, "nach; Heim"},
        {"synonym of the wrong gap", {"", "Heim", "Hause", ""}, false, false, "Heim; Hause"},
        {"empty fields", {"", "", "", ""}, false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every row shares "#Heim/Zuhause". "Heim" is accepted in field 2 but not in field 1, so
        // these synonyms belong to one gap only.
        const GapVerdict v = JudgeGapAnswers(c.fields, expected, QStringLiteral("#Heim/Zuhause"), {}, Qt::CaseSensitive);
        EXPECT_EQ(v.right, c.right);
        EXPECT_EQ(v.accepted, c.accepted);
        // The given text joins the non-empty fields, trimmed, with "; ". For example, " nach "
        // becomes "nach", and all-empty fields give an empty string.
        EXPECT_EQ(v.given, QString::fromUtf8(c.given));
    }
    // A gap without expected text counts as right.
    const GapVerdict one = JudgeGapAnswers({"", "habe", "", ""}, {QString(), "habe", QString(), QString()}, QString(), {},
                                           Qt::CaseSensitive);
    // This is right although fields 0, 2 and 3 are empty, because only field 1 has expected text.
    EXPECT_TRUE(one.right);
}

TEST(AnswerJudge, AcceptedAnswersStopAtNinety)
{
    QStringList parts;
    // Each of the 89 parts already begins with "to", so none gains another form. Adding the item
    // text "go" makes 90, the cap.
    for (int i = 1; i <= 89; ++i)
        parts << QStringLiteral("to w%1").arg(i);
    AcceptedAnswerContext verb;
    verb.kind = 6;
    verb.foreignLanguage = 1;
    verb.partOfSpeech = 3;
    verb.itemText = QStringLiteral("go");
    const QStringList list = BuildAcceptedAnswers(parts.join(QLatin1Char('/')), verb);
    ASSERT_EQ(list.size(), MaxAcceptedAnswers);
    EXPECT_EQ(list.last(), QStringLiteral("go"));  // "to go" would be the 91st

    parts << QStringLiteral("extra") << QStringLiteral("more");
    AcceptedAnswerContext plain;
    plain.kind = 5;
    // For kind 5, 91 plain parts are cut to the same cap.
    EXPECT_EQ(BuildAcceptedAnswers(parts.join(QLatin1Char('/')), plain).size(), MaxAcceptedAnswers);
}
