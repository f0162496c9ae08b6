#pragma once
// One unit per line: a 12-character header (group, sound kind, code, level, part of speech)
// and the text, then "="-separated fields. This file reads such a line into an entry of the
// word base tables and writes an entry back as a line.
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace wordbase {

// How many "=" a file format has, and what its marker field means.
enum class UnitLineFormat {
    Base,    // course files: 10 "=", no hint W
    Update,  // update, user and changed-items files: 11 "="
    Old,     // item files of the earlier program version: 9 "=", marker "s"
};

// The item code of a line (characters 5-9); 0 when it is not a number.
int UnitLineCode(QStringView line);

// What a line holds for one entry of the tables, read apart from them, so that a file can be
// read on another thread and its units put into the tables later.
struct UnitFields
{
    int group = 0;
    quint8 soundKind = 0;
    int code = 0;
    int level = 0;
    int partOfSpeech = 0;
    int type = 0;
    int isQs = 0;
    QString text;
    QString meaning;
    QString plural;
    QString sentSynonyms;
    QString synonyms;
    QString comment;
    QString sound;
    QString sound2;
    QString hintR;
    QString sentHint;
    QString meaning2;
    QString hintW;
};

// Reads `line` into `fields`. Returns false when the group, sound kind, code, level or part of
// speech could not be converted; the fields that could be read are kept.
bool ParseUnitLine(QStringView line, UnitLineFormat format, UnitFields &fields);
// Puts read fields into table entry `index` (ItemChanged := 0, no comment of the learner) and
// raises NextUserItemCode to the code. The earlier version's lines leave the sentence hint
// and the search key of the entry as they are.
void StoreUnitFields(UnitFields &&fields, int index, UnitLineFormat format);

// Reads `line` into table entry `index` (all fields of the entry are set, ItemChanged := 0).
// Returns false when the group, sound kind, code, level or part of speech could not be converted;
// the entry then keeps the fields that could be read. NextUserItemCode is raised to the code.
bool ReadUnitLine(QStringView line, int index, UnitLineFormat format);

// Where a line is written.
enum class UnitLineTarget {
    UserItems,     // sbusr_u.txt: sound kind always "1", word marker "= n = = "
    ChangedItems,  // sb_z_u.<base>de: sound kind as held, word marker "= n = ="
};

// True when the entry's header values fit their widths (group 2 digits, code 5, one digit
// for sound kind, level and part of speech), so that a written line reads back the same.
bool UnitHeaderFits(int index, UnitLineTarget target);

// The line of entry `index` with its 11 "=".
QString FormatUnitLine(int index, UnitLineTarget target);

} // namespace wordbase
