#pragma once
// The side file <UserDir><BaseId>.pi: one line per repetition file written (the file itself
// and its backups) with the moment of writing, the number of records and the login number.
// Line form: name=yyyy-mm-dd hh:mm:ss=count= session= (no time at exactly midnight).
#include <QDateTime>
#include <QList>
#include <QString>

namespace repetitions {

constexpr int kSideFileCapacity = 10;

struct RepetitionInfoEntry
{
    QString name;
    QString dateText;
    int count = 0;
    int session = 0;
    bool operator==(const RepetitionInfoEntry &) const = default;
};

// The program's date-time text: "yyyy-MM-dd HH:mm:ss", the time left out at exactly midnight.
QString DateTimeText(const QDateTime &moment);

RepetitionInfoEntry ParseRepetitionInfoLine(const QString &line);
QString RepetitionInfoLine(const RepetitionInfoEntry &entry);

// What a side file of more than 10 lines gives: its first ten lines, or (the settings
// dialog's list of backups) each further line in place of the tenth.
enum class SideFileOverflow { KeepFirstTen, LaterOverwriteTenth };

// The entries of the side file (at most 10; blank lines are skipped).
QList<RepetitionInfoEntry> ReadRepetitionInfo(SideFileOverflow overflow = SideFileOverflow::KeepFirstTen);

// The entry named fileName (the last one of that name, or a new one) gets now, count and the
// current SessionCounter; the side file is rewritten.
bool UpdateRepetitionInfo(const QString &fileName, int count);
// A backup moved from oldName to newName: the old entry of newName is dropped and the entry
// of oldName takes its place under the new name.
bool UpdateBackupInfo(const QString &oldName, const QString &newName);

} // namespace repetitions
