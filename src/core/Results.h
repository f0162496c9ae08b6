#pragma once
// The results table: one 208-byte record per exercise (course packages, bonus exercises, the
// learner's own exercises) and per (kind, level) result, stored in <UserDir><BaseId>.
#include "core/TextRoutines.h"
#include "platform/SafeWrite.h"
#include "platform/TDateTime.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>

namespace results {

inline constexpr int max_cw_info = 7000;
inline constexpr int CwInfoRecordSize = 208;

struct TCwInfo
{
    QString Name;      // key, lower case; empty = free slot (at most 50 ANSI characters)
    QString Title;     // at most 120
    quint8 Kind = 0;
    quint8 Level = 0;
    quint8 Digit = 0;
    platform::TDateTime ResultDate = 0.0;
    quint8 Score = 0;
    qint32 TimesDone = 0;
    quint8 Completed = 0;
    QString ShortText; // at most 12
    // The record's bytes as last read: alignment bytes and the bytes behind each string's
    // length are written back as they came, so a read-write round trip keeps the file.
    std::array<quint8, CwInfoRecordSize> Raw{};
};

// The record as stored: fields little-endian at their offsets, the rest from Raw.
QByteArray EncodeCwInfo(const TCwInfo &record);
// Fills a record from 208 bytes (Raw keeps them all).
TCwInfo DecodeCwInfo(const char *bytes);

extern TCwInfo cw_info[max_cw_info + 1];
extern int CwInfoCount;
extern bool CwInfoSpecial[max_cw_info + 1];

// The running exercise, set by every lesson starter; the exercise windows record their
// result under it.
extern QString CurrentExerciseKey;
extern int CurrentExerciseLevel;
extern int CurrentExerciseType;
extern QString CurrentExerciseTitle;

// Names are compared with their ASCII letters lowered.
using text::LowerAscii;

void ClearCwInfo();
// Loads <UserDir><BaseId>; with Report the wait window shows the reading.
void LoadProfile(bool report);
// Writes <UserDir> + fileName: course and bonus records first, then own exercises ("2...").
platform::WriteResult SaveProfile(const QString &fileName);

// Records a result of the exercise `name` (kind, level). Returns false when nothing was
// recorded: the name is not in the table, or the table has no room left.
bool RecordExerciseResult(int score, const QString &name, quint8 kind, quint8 level, quint8 completed);

// "Ostatnio: <date> <kind name> <average> %[!] " of the last result of `name`, or empty.
void ExerciseHistoryText(const QString &name, const QString &extra, QString &text);
QString ExerciseHistoryText(const QString &name);
// The history text of every exercise that has a result, by its name in the table, counted in
// one pass: for a list of all exercises instead of a pass per exercise.
QHash<QString, QString> ExerciseHistoryTexts();

} // namespace results
