#pragma once
// The example sentences of a unit, for the exercise window's feedback and the examples
// browser: first the sentences linked to its code, then sentences of the base that contain
// its text as a whole word.
#include <QList>

namespace exercise {

constexpr int MaxExampleCandidates = 300;
constexpr int MaxExamplesUsed = 100;

// Item numbers of the example sentences of item `item` (each once, at most 100), over the
// word base and the connection table of the data core.
QList<int> ExampleSentences(int item, int foreignLanguage);

} // namespace exercise
