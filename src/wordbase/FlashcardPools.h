#pragma once
// The categories of the flashcard choice and the random draw from them. Only words are ever
// taken: no sentences and no "zdanie/zwrot" units.
#include <QList>

namespace flashcards {

enum Category {
    AnyWords = 0,     // "dowolne losowo wybrane" (group and level apply)
    LastWeek = 1,     // "z ostatniego tygodnia"
    Today = 2,        // "dziś powtarzane"
    TenRepetitions = 3, // "o co najmniej 10 powtórkach" (more than 10)
    Difficult = 4,    // "trudne"
    FromBase = 5,     // "wybierz z bazy...": no pool, the browser chooses
};

// The units of a category in table order; groupCode 0 and level 0 mean any. `today` is a day
// number (TDateTime without the time).
QList<int> BuildPool(int category, int groupCode, int level, int today);
// `count` distinct units of the pool in random order (a partial Fisher-Yates shuffle through
// the program's random generator). The caller has checked count <= pool size.
QList<int> DrawFromPool(const QList<int> &pool, int count);

} // namespace flashcards
