#pragma once
// What the word-base browser lists: the whole base, the units that pass the six filter boxes,
// or the units that a search text finds; and the description of one unit. No window here, so
// the browser, its tests and its benchmark run the same code.
#include <QString>

#include <vector>

namespace browser {

// Item 0 of every box means "no condition".
struct FilterChoice
{
    int level = 0;        // CB_Poziom: 1..4
    int partOfSpeech = 0; // CB_Rodzaj: 1 noun .. 6 adverb
    int unitKind = 0;     // CB_Jakie_Cw: 1 word, 2 sentence, 3 question-answer
    int other = 0;        // CB_Filtr_2: 1 own, 2 in trash, 3 repetitions > 5, 4 > 10, 5 interval > 10, 6 changed
    int groupCode = 0;    // the code behind the chosen entry of CB_Gr_Tem; 0 for "Wszystkie"
    int learned = 0;      // CB_Uczone: 1 learned (a repetition record), 2 not
};

struct SearchOptions
{
    bool foreign = true;
    bool polish = true;
    bool wholeWords = false;
    bool caseSensitive = false;
    bool wholePhrase = false;
};

// Every unit, 1..ItemCount.
void ListAll(std::vector<int> &grid);
bool PassesFilter(int index, const FilterChoice &choice);
void ApplyFilter(const FilterChoice &choice, std::vector<int> &grid);
// The units found by `text` (trimmed); nothing for an empty text. With wholePhrase the text is
// one phrase that a side holds (or, with wholeWords, equals), the letters A to Z folded when
// not case-sensitive; without it every blank-separated word must be found on a searched side,
// every letter folded when not case-sensitive. Texts are compared as Unicode, so a phrase in
// any script finds exactly the units that hold it.
void Search(const QString &text, const SearchOptions &options, std::vector<int> &grid);

// The part of speech in the unit description: "Rzeczownik", ... "Przysłówek"; empty for others.
QString PartOfSpeechWord(int partOfSpeech);

struct UnitDescription
{
    QString text;
    bool showReset = false;   // "Zeruj": the unit has been repeated
    bool showRestore = false; // "Przywróć": ... and lies in the trash
};
// DescribeUnit(Index): the Polish side, the part of speech, kind, level, code and group, the
// repetition line of a learned unit and its comment. Empty outside 1..ItemCount.
UnitDescription DescribeUnit(int index);

} // namespace browser
