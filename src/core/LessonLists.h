#pragma once
// The working selection from which a lesson is built: unit codes chosen by a lesson starter,
// the saved word list, the connected example sentences, and the selection resolved into item
// numbers for the lesson plan.
#include <QString>

namespace lessonlists {

inline constexpr int MaxSessionItems = 300;

extern int SessionItems[MaxSessionItems + 1];
extern int SessionCount;
extern int LessonItems[MaxSessionItems + 1];
extern bool NewMaterialMode;
extern bool LessonReady;
// Set by the material choosers: example sentences are added to the words of the lesson.
extern bool IncludeSentences;
// The exercise kind the lesson plan runs; the loaders of selections reset it.
extern int LessonKindIndex;

void ClearLessonLists();

// Fills SessionItems from a word-list file: 10 header lines, then one code per line.
void LoadWordList(const QString &fileName);

// Adds the example sentences connected to the selected words (when the settings ask for them)
// and resolves SessionItems into LessonItems; codes not in the base are dropped, and both
// tables keep the same entries at the same positions.
void AddConnectedSentences();
// The same with the two settings given (OptLearningMode, OptProposeSentences).
void AddConnectedSentences(int learningMode, bool proposeSentences);

} // namespace lessonlists
