#pragma once
// Display names of the exercise kinds (1..18) and of the categories 80..82.
#include <QString>

namespace text {

// Kind 14 names the direction with ".." or "..." depending on the base's foreign language.
QString ExerciseKindName(int kind, int foreignLanguage);
// The same for the current base (dbparams::ForeignLanguage).
QString ExerciseKindName(int kind);

} // namespace text
