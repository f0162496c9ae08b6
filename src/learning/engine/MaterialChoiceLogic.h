#pragma once
// What the material choice counts and draws, without its window: the not-yet-learned units
// of a section by level, the own filter, the pool of a learning mode and the random draw of
// a new lesson into the lesson list. Reads the units and their records through the lesson
// store; the random generator is the program's one (seedable) generator.
#include "LessonStore.h"

#include <QList>
#include <QString>
#include <array>

namespace material {

constexpr int MaxLevelList = 4000;   // items per level list
constexpr int MaxPool = 4000;        // entries of the candidate pool and of the draw pool
constexpr int MaxDrawTries = 2000;   // tries of one pick before it is given up
constexpr int MaxUnitsPosition = 40; // the count slider: position 0..40 gives 10..50 units

// CountMaterial: the figures of a section (0 = every section).
struct MaterialCounts
{
    int sectionTotal = 0;
    int learning = 0;   // record with a code and a repetition number, not in the trash
    int inTrash = 0;
    int words = 0, sentences = 0, questionAnswer = 0, otherKinds = 0;  // still to learn
    std::array<QList<int>, 5> levelLists;  // 1..4: items still to learn, in item order
    QList<int> candidatePool;              // levels 1..4 joined, at most MaxPool

    bool wordsAvailable() const { return words + questionAnswer > 0; }   // "Nauka słówek"
    bool sentencesAvailable() const { return sentences >= 1; }          // "Nauka zdań"
};
MaterialCounts CountMaterial(const lesson::LessonStore &store, int chosenSection);

// "Uczysz się: <learning> z  <total>" (+ " w tym dziale" for a chosen section).
QString LearningLabelText(const MaterialCounts &counts, bool sectionChosen);
// "Do nauki: <all> (słówka: <words + QA>, zdania: <sentences>)".
QString ToLearnLabelText(const MaterialCounts &counts);

// The own filter: 0 means "any" in each field.
struct Filter
{
    int level = 0;         // 0..4
    int partOfSpeech = 0;  // 0..4, 6
    int kind = 0;          // ItemType 0..3
};
// A stored filter brought into the range of the radio groups (anything else is "any").
Filter ClampedFilter(int level, int partOfSpeech, int kind);

struct FilteredCount
{
    int passing = 0;       // units that pass, at most MaxPool
    int sectionTotal = 0;
    QList<int> pool;       // with build: the passing items, the first MaxPool of them
};
// Units of the section that pass the filter and have never been started (record code 0).
FilteredCount CountFiltered(const lesson::LessonStore &store, int chosenSection, const Filter &filter, bool build);
// "Liczba jednostek do nauki: %d (spośród %d)".
QString FilteredLabelText(const FilteredCount &count);

// The pool a learning mode draws from (0 standard, 1 own filter, 2 words with sentences).
struct PoolChoice
{
    QList<int> pool;
    bool includeSentences = false;
};
PoolChoice BuildPool(const lesson::LessonStore &store, int learningMode, bool sentences, const MaterialCounts &counts,
                     int chosenSection, const Filter &filter);

// The draw: `requested` units from `pool` (item numbers; entries of 0 are never taken). The
// whole pool when it is not larger than the request; else random picks without repetition
// from the first min(pool, 3 x requested) entries (modes 0 and 2, which favour the lower
// levels at the start of the pool) or from the whole pool (mode 1). A pick that finds no free
// entry in MaxDrawTries tries is skipped and counted.
struct DrawResult
{
    QList<int> items;      // item numbers in drawing order, at most 300
    int failedPicks = 0;
};
// A `range` above 0 replaces the mode's own range (never beyond the pool).
DrawResult DrawItems(const QList<int> &pool, int requested, int learningMode, int range = 0);

// The message of a pick given up.
QString DrawProblemText();
// The message when a draw found nothing to learn.
QString NothingToLearnText();

// The whole DrawLesson: the running exercise set to a drawn lesson, the draw, its codes in
// SessionItems / SessionCount (at most 300), new-material mode, in mode 2 OptProposeSentences,
// each failed pick reported, and, when something was drawn, the connected sentences added
// and the codes resolved into LessonItems. Returns the number of units drawn.
int DrawLesson(const lesson::LessonStore &store, const QList<int> &pool, int requested, int learningMode,
               int range = 0);

// The count slider's position and the section row as stored in the settings, clamped.
int ClampedUnitsPosition(int stored);
int ClampedSectionRow(int stored, int rowCount);

} // namespace material
