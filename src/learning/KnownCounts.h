#pragma once
// How much of the whole word base the learner has taken up or mastered, by level, part of
// speech and unit kind: the statistics behind the progress screen's summary and the sections
// chooser's statistics panel. Reads the word base and the repetition records of the data core.
#include <array>

namespace progress {

struct KnownPair
{
    int all = 0;
    int known = 0;
};

struct KnownCounts
{
    int knownTotal = 0;
    int unitTotal = 0;
    std::array<KnownPair, 5> byLevel{};         // 1..4
    std::array<KnownPair, 7> byPartOfSpeech{};  // 1..6
    std::array<KnownPair, 4> byType{};          // 1 word, 2 sentence, 3 question-answer
};

// Every unit 1..ItemCount counts in its level, part of speech and kind (values outside those
// ranges count only in the total). A unit is known when its record is in use and, with
// `mastered`, its interval is longer than OptMasteredIntervalDays; units in the trash count
// as they are.
KnownCounts CountKnown(bool mastered);

} // namespace progress
