#pragma once
// The word base in memory: parallel 1-based tables of up to 27,000 units (words, example
// sentences, question-answer items), indexed by item number 1..ItemCount. Every screen reads
// and writes these tables directly; the loaders and writers live in UnitFiles.h.
#include <QString>
#include <QtGlobal>

namespace wordbase {

inline constexpr int MaxItems = 27000;

// Unit kinds held in ItemType.
inline constexpr int TypeWord = 1;
inline constexpr int TypeSentence = 2;
inline constexpr int TypeQuestionAnswer = 3;

extern int ItemCount;
extern int WordItemCount;
extern int NextUserItemCode;

extern int ItemGroup[MaxItems + 1];
extern quint8 ItemSoundKind[MaxItems + 1];
extern int ItemCode[MaxItems + 1];
extern int ItemLevel[MaxItems + 1];
extern int ItemPartOfSpeech[MaxItems + 1];
extern QString ItemText[MaxItems + 1];
extern QString ItemMeaning[MaxItems + 1];
extern QString ItemPlural[MaxItems + 1];
extern QString ItemSentSynonyms[MaxItems + 1];
extern QString ItemSynonyms[MaxItems + 1];
extern QString ItemComment[MaxItems + 1];
extern QString ItemSound[MaxItems + 1];
extern QString ItemSound2[MaxItems + 1];
extern QString ItemHintR[MaxItems + 1];
extern QString ItemSentHint[MaxItems + 1];
extern QString ItemMeaning2[MaxItems + 1];
extern QString ItemHintW[MaxItems + 1];
extern int ItemType[MaxItems + 1];
extern int ItemIsQs[MaxItems + 1];
extern int ItemChanged[MaxItems + 1];
extern QString ItemSearchKey[MaxItems + 1];
extern QString ItemUserComment[MaxItems + 1];
extern int ItemUserCommentType[MaxItems + 1];

// Set when an item or its comment changed and the learner's changed units need saving.
extern int CommentsChanged;

// Empties every entry of the tables and the counts (a new login starts from here).
void ClearWordBase();
// Empties one entry (all fields, all flags).
void ClearItem(int index);

// The first item number whose ItemCode is `code`, or -1. Answered from an index of the
// codes, never by a scan: whoever changes the code of a unit already counted in ItemCount
// does it through SetItemCode (one unit) or calls InvalidateItemIndex (many, as the loaders
// do). Units appended behind ItemCount are indexed when the count grows.
int FindWordIndex(int code);
// ItemCode[index] := code, the index kept current.
void SetItemCode(int index, int code);
// The codes of the tables changed wholesale: the index is rebuilt at the next lookup.
void InvalidateItemIndex();
// Moves whenever the tables are emptied or their codes invalidated (every login, every
// loader): indexes that other modules keep over the tables are rebuilt when it has moved.
int TablesGeneration();

// NextUserItemCode := 1 + the highest of UserCodeFrom and every code strictly between
// UserCodeFrom and UserCodeTo (at most 100000, the files hold five digits). When the top of
// the range is taken, the lowest free code of the range; when there is none, false and
// NextUserItemCode := 0, so no code is ever handed out twice.
bool NextFreeUserWordCode();
// True when `code` lies strictly inside the user range (below 100000) and no item, nor a
// changed-item line kept aside, holds it.
bool UserCodeIsFree(int code);

// ItemSearchKey of the sentence items (WordItemCount+1 .. ItemCount).
void BuildSentenceSearchKeys();

// The category line of an item: mode 30 the group name alone, 1 "Gr. tem.: " + group name +
// " " + part of speech text, 3 "Gr. tem.: " + group name; empty beyond ItemCount.
QString ItemCategoryText(int index, int mode);
// "(rzeczownik)", "(przymiotnik)", "(czasownik)", "(przysłówek)" or empty.
QString PartOfSpeechText(int partOfSpeech);

} // namespace wordbase
