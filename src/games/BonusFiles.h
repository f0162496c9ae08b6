#pragma once
// The bonus exercises of a word base: four folders of text files under "bonus\", their
// listing, the common three-line header, and the results-table entries they get at a
// learner's first login.
#include <QString>
#include <QStringList>
#include <optional>

namespace bonus {

enum class BonusKind { Presentation, Table, Definitions, Arranging };

struct BonusFolder
{
    BonusKind kind;
    const char16_t *folder;   // under BaseDir + "bonus/"
    const char16_t *extension;
    const char16_t *prefix;   // of the results-table entry
};

// In the order of registration: presentations, tables, definitions, arranging files.
const BonusFolder &FolderOf(BonusKind kind);
inline constexpr BonusKind RegistrationOrder[] = {BonusKind::Presentation, BonusKind::Table,
                                                  BonusKind::Definitions, BonusKind::Arranging};

// Room for names in each list.
inline constexpr int MaxBonusFiles = 100;
// Bonus files are small texts; anything larger is not one of them.
inline constexpr qint64 MaxBonusFileBytes = 1024 * 1024;

// BonusPreFiles, BonusTabFiles, BonusUstFiles, BonusDefFiles: 1-based, count in [0].
struct BonusFileList
{
    int Count = 0;
    QString Names[MaxBonusFiles + 1];
};
extern BonusFileList BonusPreFiles;
extern BonusFileList BonusTabFiles;
extern BonusFileList BonusUstFiles;
extern BonusFileList BonusDefFiles;
BonusFileList &ListOf(BonusKind kind);

// BaseDir + "bonus/<folder>/" (letter case of the disk).
QString BonusFolderPath(BonusKind kind);
// Fills the kind's list with the files "*.<ext>" of its folder (not folders), sorted by name
// without regard to case. Beyond 100 names "Za dużo plików!" is shown once and the rest left
// out. A missing folder gives an empty list.
void ListBonusFiles(BonusKind kind);

// The lines of a bonus file: UTF-16LE, or code page 1250 when `ansi`. Nothing when the file
// is missing, unreadable or too large.
std::optional<QStringList> ReadBonusLines(const QString &path, bool ansi);
// What the learner is told when ReadBonusLines gave nothing for `path`: the file is missing
// ("Nie można odnaleźć pliku"), too large for a bonus file, or cannot be read.
QString UnreadableBonusFileMessage(const QString &path);
// An exercise file over the size its kind allows (`limit` bytes): what it is and how large.
QString OversizedExerciseFileMessage(const QString &path, qint64 limit);
// Presentations of an English base are ANSI text; every other bonus file is UTF-16.
bool IsAnsiBonusFile(BonusKind kind, int language);

struct BonusHeader
{
    QString Title;     // line 1 after 5 label characters, unchanged
    QString ShortText; // line 2 after 6: its number as decimal text (a table's: the text)
    int Digit = 0;     // line 3 after 7
};
// The header of the first three lines; nothing when a line is missing or holds no number.
std::optional<BonusHeader> ParseBonusHeader(const QStringList &lines, BonusKind kind);

// The results-table name of a file: prefix + file name, letters lowered, cut to the field.
QString EntryNameOf(BonusKind kind, const QString &fileName);
// The file an entry name stands for (its prefix dropped). A name cut short by the record
// field, or lowered, is found again among the folder's files. Empty when there is none, or
// when the name could leave the folder.
QString FileOfEntry(BonusKind kind, const QString &entryName);

// Adds the entries of every bonus file to the results table: four per presentation (kinds
// 60..63), one per table (42), definitions file (100) and arranging file (99). An entry
// already in the table is not added again; a file with a damaged header is reported and left
// out; nothing is added beyond the table's capacity. Returns the number of records added.
int CreateBonusProfile();

// The results-table kinds.
inline constexpr int KindTable = 42;
inline constexpr int KindPresentationFirst = 60; // 60..63: one per scored mode
inline constexpr int KindArranging = 99;
inline constexpr int KindDefinitions = 100;

} // namespace bonus
