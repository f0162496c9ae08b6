#pragma once
// The unit files: the course files of the base (b_sba_50.txt, b_zda_50.txt), the update files
// (b_sb_u1..4.txt, b_zd_u1..4.txt), the learner-made units (sbusr_u.txt), the learner's
// changed units (sb_z_u.<BaseId>de) and the item files of the earlier program version.
#include "core/UnitLine.h"
#include "platform/PageMemory.h"
#include "platform/SafeWrite.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QFile;

namespace wordbase {

// Loads the whole base into the tables, starting from empty tables (see the .cpp for the order).
void LoadDatabase();

// A course file (10 "="); the "<name>de" variant is read instead when it exists.
void LoadBaseItemFile(const QString &fileName);
// A course file read apart from the tables, on any thread: its lines that hold a unit or a
// damaged header, in file order, up to the 27,000 units a base holds; the units behind those
// are only counted. PlaceCourseFile then does with it what LoadBaseItemFile does with the file.
struct CourseLine
{
    UnitFields fields;
    bool ok = true;      // the header could be read
    bool isUnit = false; // its code is 1 or more
    QString damaged;     // the line, when the header is damaged
};
struct CourseFile
{
    QString fileName;   // as asked for
    QString readName;   // what was read: "<name>de" when it exists
    QDateTime modified; // of the file read, taken before reading it
    qint64 size = -1;   // -1: there was no file
    QByteArray key;     // the unscrambling key used
    // Megabytes that live only until the login: kept out of the general allocator's pools.
    std::vector<CourseLine, platform::PageAllocator<CourseLine>> lines;
    int unitsBeyond = 0;
};
CourseFile ReadCourseFile(const QString &fileName, const QByteArray &key);
// The file on disk is still the one read, and BaseFileKey is still the key.
bool CourseFileIsCurrent(const CourseFile &file);
// Moves the lines' fields into the tables behind ItemCount; what is left of `file` is only freed.
void PlaceCourseFile(CourseFile &&file);

// An update, user or changed-items file (11 "="). Replace 0 appends every line; Replace 1
// overwrites the item with the same code and marks it changed. `scrambled` is accepted for
// the callers' sake: the "de" variant, when present, is always the scrambled one.
void LoadItemFile(const QString &fileName, bool scrambled, int replace);
// An item file of the earlier program version (9 "=", marker "s" for question-answer).
void LoadOldItemFile(const QString &fileName);

// Rewrites <BaseDir>sbusr_u.txt with the learner-made units (sound kind 1).
platform::WriteResult SaveUserItems();
// Rewrites <UserDir>sb_z_u.<BaseId>de with the changed units, each line shifted by ScrambleLine.
platform::WriteResult SaveChangedItems();

// Lines of the changed-items file whose item is not in the base (any more). They are kept
// aside and written back unchanged, so the learner's changes are not lost with the next save.
extern QStringList UnplacedChangedLines;

// The path of item 1's recording for the recordings check of LoadDatabase; the sound service
// installs it. Empty function or empty result: no check.
extern std::function<QString(int)> RecordingPathForCheck;

// The lines of a UTF-16LE unit file's bytes, read by the rules of the line reader
// (text::ReadUnicodeLines), only faster: each line is a view into one copy of the text.
class UnicodeLineCursor
{
public:
    explicit UnicodeLineCursor(const QByteArray &bytes);
    // The rest of `file`, read into memory of its own that is handed back whole at the end.
    explicit UnicodeLineCursor(QFile &file);
    // The next line; the view lives until the next call. False at the end.
    bool next(QStringView &line);

private:
    QString m_all;
    platform::PageBuffer m_pages;
    QStringView m_text;
    QString m_withoutMarks;
    qsizetype m_pos = 0;
};
QStringList splitUnicodeLines(const QByteArray &bytes);

// Units that did not fit the tables at the last LoadDatabase (or loader run since): the
// loaders stop at 27,000 units and count what the rest of their files held. LoadDatabase
// tells the learner once, through ReportUnitsLeftOut.
extern int UnitsLeftOut;
void ReportUnitsLeftOut();

} // namespace wordbase
