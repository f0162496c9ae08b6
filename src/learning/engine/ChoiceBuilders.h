#pragma once
// The answers of the choice kinds: four texts of which one is right (kinds 1, 2, 4), the
// article of a German noun (kind 7) and the options of a sentence gap (kind 10). Also the
// layout data of the gap sentence of kind 12. Random draws go through core::randomInt.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace exercise {

// Answers 1..4 (index 0 unused); an empty answer is not offered.
struct ChoiceAnswers
{
    std::array<QString, 5> answers;
    int correct = 0; // CorrectChoice, 1..4
};

// Text of base item i (1..count) on the side asked for: the foreign text or the meaning.
using BaseTextFn = std::function<QString(int item)>;

// Draws the other answers from the whole base; every answer differs from the others. When
// the base cannot give enough different texts, the remaining answers stay empty.
ChoiceAnswers PlaceRandomAnswers(const QString &expected, int baseCount, const BaseTextFn &baseText);

// Draws the other answers from `pool`; with fewer than three usable different candidates it
// falls back to PlaceRandomAnswers, so the draw always ends.
ChoiceAnswers PlaceChoiceAnswers(const QStringList &pool, const QString &expected, int baseCount,
                                 const BaseTextFn &baseText);

// Kind 7: "der", "die", "das" (the fourth empty); the right one from the item's first three
// characters, lower-cased.
ChoiceAnswers ArticleChoice(const QString &itemText);
// The article that the text starts with, lower-cased ("der", "die", "das"), or empty when it
// does not start with one of them followed by a blank ("Dienst" has no article).
QString LeadingArticle(const QString &itemText);
// The noun without its article, as kind 7 shows it.
QString WithoutArticle(const QString &itemText);

// Kind 10.
struct SentenceChoice
{
    QString sentence;  // the item text, each gap shown as " ... "
    QString expected;  // gap 1, or gap 1 + " ... " + gap 2; empty without a gap
    ChoiceAnswers choice;
};
SentenceChoice BuildSentenceChoice(const QString &itemText, const QString &sentHint);
// The shown sentence and the expected answer of kind 10 alone (no options, no draw).
SentenceChoice SentenceGaps(const QString &itemText);

// Kind 12: the sentence cut into words and gap fields (at most three fields).
struct GapSegment
{
    QString text;      // a word, or the expected text of a gap
    int gap = 0;       // 1..3 for a gap field, 0 for a word
};
struct GapSentence
{
    QList<GapSegment> segments;
    std::array<QString, 4> gapAnswers; // expected text of gaps 1..3 (index 0 unused)
    int gapCount() const;
};
GapSentence BuildGapSentence(const QString &itemText);

} // namespace exercise
