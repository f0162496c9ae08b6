#pragma once
// The learner's settings and the base parameters that steer a lesson, gathered in one value
// so that the engine never reads a global behind the caller's back. The program fills it
// from the settings file and the base parameters when a lesson starts.
#include <QList>
#include <QPair>
#include <QString>
#include <array>

namespace lesson {

struct LessonOptions
{
    bool newMaterialMode = true;  // new material (true) or repetitions (false)
    int requiredCorrect = 1;      // RequiredCorrectAnswers
    // OptKindsEnabled[row][kind]: row 1 words, 2 sentences, 3 question-answer, 4 repetitions.
    std::array<std::array<bool, 21>, 5> kindsEnabled{};
    std::array<int, 21> kindFilter{};  // OptKindFilter[1..20]
    int decidingKindWords = 6;
    int decidingKindSentences = 12;
    double repetitionFactor = 1.3;     // OptRepetitionFactor
    int knowIntervalDays = 100;        // OptKnowIntervalDays
    bool breaksOnlyAtEnd = false;      // OptBreaksOnlyAtEnd

    int foreignLanguage = 1;           // 1 English, 2 German, ...
    bool basePluralExercises = false;
    bool caseSensitive = true;         // BaseCaseSensitive: typed answers compared with case
    QList<QPair<QString, QString>> answerVariants; // AnswerVariantFrom -> AnswerVariantTo

    // The defaults of a new learner: words kinds 1-6, sentence kinds 10-15, question-answer 17.
    static LessonOptions defaults();
};

} // namespace lesson
