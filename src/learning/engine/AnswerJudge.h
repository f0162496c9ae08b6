#pragma once
// Judging typed answers: the written variants of the expected text, the alternatives from
// the item's synonyms, and the three gap fields of a gap sentence.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

namespace exercise {

constexpr int MaxAcceptedAnswers = 90;
constexpr int MaxAnswerVariants = 40;

struct AcceptedAnswerContext
{
    int kind = 0;
    int foreignLanguage = 1;
    int partOfSpeech = 4;
    QString itemText;
    QString itemPlural;
};

// The synonyms split at "/" and trimmed (empty parts dropped); English verbs in kind 6 also
// accept the text with "to " in front, German plurals in kind 8 with "die " in front.
QStringList BuildAcceptedAnswers(const QString &synonyms, const AcceptedAnswerContext &context);

// Expected with one or two occurrences of the variant pairs' left sides replaced.
QStringList BuildAnswerVariants(const QString &expected, const QList<QPair<QString, QString>> &pairs);

struct TypedVerdict
{
    QString given;          // the normalised answer (GivenAnswer)
    bool right = false;     // counts as right (main answer, variant or accepted alternative)
    bool accepted = false;  // right only through an accepted alternative
};

// A typed answer of kinds 5, 6 and 8. Alternatives never count in kind 5 (dictation); an
// empty answer is never right. `letterCase` is the base's: without it every letter, national
// ones and other scripts included, is compared without regard to its case.
TypedVerdict JudgeTypedAnswer(const QString &typed, const QString &expected, const QStringList &variants,
                              const QStringList &accepted, int kind, Qt::CaseSensitivity letterCase);

struct GapVerdict
{
    QString given;
    bool right = false;
    bool accepted = false;
    std::array<bool, 4> gapRight{}; // 1..3
};

// Kind 12: the fields against the expected gap texts; the synonyms of gap n are the n-th
// "#"-separated part of the item's synonyms. An empty expected gap counts as right.
GapVerdict JudgeGapAnswers(const std::array<QString, 4> &fields, const std::array<QString, 4> &expectedGaps,
                           const QString &itemSynonyms, const QList<QPair<QString, QString>> &variantPairs,
                           Qt::CaseSensitivity letterCase);

} // namespace exercise
