#pragma once
// A file of repetition records judged before it replaces anything: the login's repetition file,
// a backup the learner restores, another account's file to import. Bytes that are not records
// (a file overwritten with something else, random bytes) must never become the learner's table.
#include "core/RepetitionRecords.h"

#include <QByteArray>
#include <QString>

namespace repetitions {

// No writer puts more than one record per item into a file; anything far larger is not one.
constexpr qint64 kMaxRepetitionFileSize = qint64(kCapacity) * kRecordSize * 4;

enum class RepetitionSourceState {
    Records,    // whole records, most of them plausible (an empty file is no such file)
    Missing,    // no such file
    Unreadable, // there, but it could not be read whole
    TooLarge,   // larger than kMaxRepetitionFileSize
    Empty,      // 0 bytes: a valid file of a learner without repetitions
    Damaged,    // bytes that are not records
};

struct RepetitionSource
{
    RepetitionSourceState state = RepetitionSourceState::Missing;
    QByteArray bytes; // the whole file for Records and Damaged
    int records() const { return int(bytes.size() / kRecordSize); }
};

// True for a record as a writer leaves it: an item code above 0 (no writer writes another) and
// two dates a calendar can hold. Nothing else is judged: the reserved bytes carry whatever an
// earlier program left there, and the states, counters and factor of older files vary.
bool IsPlausibleRecord(const TRepetitionRec &record);

// Damaged: bytes too short to hold one record, or whole records of which fewer than half are
// plausible. A random record passes with a chance of about one in eight, a real file's records
// always do; a cut last record or a few spoilt ones leave a file readable, as it always was.
bool IsDamagedRepetitionData(const QByteArray &bytes);

RepetitionSource ReadRepetitionSource(const QString &path);

// The item of the current word base a record belongs to; 0 for a record that is not plausible
// or whose unit the base does not hold (or holds beyond the table).
int ItemOfRecord(const TRepetitionRec &record);

// True when some record of the source belongs to an item of the current word base. A few
// random records pass as plausible now and then, and a file that passes only so would leave
// the learner an empty table: a source that names no unit of the base replaces nothing.
bool GivesRecordOfThisBase(const RepetitionSource &source);

// What is wrong with a file in that state, to follow "Plik ... <name> " in a message
// ("jest pusty", "jest uszkodzony: nie zawiera zapisów powtórek", ...); empty for Records.
QString RepetitionSourceProblem(RepetitionSourceState state);

// The same for a source of records none of which GivesRecordOfThisBase: when every record
// looks as a writer leaves it, the file is sound and its units are simply not in this base (a
// backup whose units were deleted since, another base's file); otherwise the few records that
// pass are taken for spoilt bytes.
QString NoUnitOfThisBaseProblem(const RepetitionSource &source);

} // namespace repetitions
