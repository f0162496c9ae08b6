/*
 * Reads and rewrites the side file that lists, for each repetition file name, when it was written,
 * how many records it held and at which login. ReadRepetitionInfo parses at most ten non-blank
 * lines. UpdateRepetitionInfo and UpdateBackupInfo read the whole list, change one or two entries
 * and hand it to writeEntries, which rewrites the file. Both look up the last entry of a name, so
 * an earlier duplicate stays as it is.
 */
#include "core/RepetitionSideFile.h"

#include "core/AnsiTextFile.h"
#include "core/FieldSplit.h"
#include "core/Clock.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "core/UserSettings.h"
#include "core/WriteFailureReport.h"
#include "platform/FilePath.h"

#include <QFileInfo>

namespace repetitions {
namespace {

QString sideFilePath()
{
    // Without a learner folder, or when the base id is not a confined name, there is no path, and
    // nothing is read or written.
    if (paths::UserDir.isEmpty() || !platform::isConfinedName(paths::BaseId))
        return {};
    return platform::joinPath(paths::UserDir, QString(paths::BaseId + QStringLiteral(".pi")));
}

bool writeEntries(const QList<RepetitionInfoEntry> &entries)
{
    const QString path = sideFilePath();
    if (path.isEmpty())
        return false;
    QStringList lines;
    for (const RepetitionInfoEntry &e : entries) {
        // An entry whose name was cleared is how UpdateBackupInfo drops a line, so it is left out
        // of the rewritten file.
        if (!e.name.isEmpty())
            lines << RepetitionInfoLine(e);
    }
    return core::reportWriteFailure(text::WriteAnsiFile(path, lines), path).ok;
}

int lastNamed(const QList<RepetitionInfoEntry> &entries, const QString &name)
{
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (entries[i].name == name)
            return int(i);
    }
    return -1;
}

} // namespace

QString DateTimeText(const QDateTime &moment)
{
    const QString date = moment.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (moment.time().msecsSinceStartOfDay() == 0)
        return date;
    return date + u' ' + moment.time().toString(QStringLiteral("HH:mm:ss"));
}

RepetitionInfoEntry ParseRepetitionInfoLine(const QString &raw)
{
    const QString line = text::Trim(raw);
    // A field whose closing "=" is missing runs to the end of the line.
    const text::FieldSplit fields(line, u'=', 4);
    RepetitionInfoEntry e;
    e.name = text::Trim(fields.field(1).text);
    e.dateText = text::Trim(fields.field(2).text);
    e.count = text::StrToIntOrZero(fields.field(3).text);
    e.session = text::StrToIntOrZero(fields.field(4).text);
    return e;
}

QString RepetitionInfoLine(const RepetitionInfoEntry &e)
{
    return e.name + u'=' + e.dateText + u'=' + QString::number(e.count) + QStringLiteral("= ")
        + QString::number(e.session) + QStringLiteral("= ");
}

QList<RepetitionInfoEntry> ReadRepetitionInfo(SideFileOverflow overflow)
{
    QList<RepetitionInfoEntry> entries;
    const QString path = sideFilePath();
    QStringList lines;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !text::ReadAnsiFile(path, lines))
        return entries;
    for (const QString &line : lines) {
        // With KeepFirstTen, reading stops at ten entries. Otherwise each further non-blank line
        // overwrites the tenth entry, so the last line of a longer file ends up as the tenth.
        if (entries.size() >= kSideFileCapacity && overflow == SideFileOverflow::KeepFirstTen)
            break;
        if (text::Trim(line).isEmpty())
            continue;
        if (entries.size() >= kSideFileCapacity)
            entries.last() = ParseRepetitionInfoLine(line);
        else
            entries.append(ParseRepetitionInfoLine(line));
    }
    return entries;
}

bool UpdateRepetitionInfo(const QString &fileName, int count)
{
    QList<RepetitionInfoEntry> entries = ReadRepetitionInfo();
    int i = lastNamed(entries, fileName);
    // A name not listed yet gets a new entry at the end; with ten entries already there, the first
    // is dropped and the new one becomes the tenth.
    if (i < 0) {
        // At capacity the oldest line gives way, so the file never grows beyond ten lines.
        if (entries.size() >= kSideFileCapacity)
            entries.removeFirst();
        entries.append(RepetitionInfoEntry{});
        i = int(entries.size() - 1);
    }
    entries[i] = {fileName, DateTimeText(core::now()), count, settings::SessionCounter};
    return writeEntries(entries);
}

bool UpdateBackupInfo(const QString &oldName, const QString &newName)
{
    QList<RepetitionInfoEntry> entries = ReadRepetitionInfo();
    const int n = lastNamed(entries, newName);
    // The old entry of newName is cleared before the rename below, so that entry is not confused
    // with the renamed one. writeEntries then leaves the cleared entry out.
    if (n >= 0)
        entries[n].name.clear();
    const int o = lastNamed(entries, oldName);
    if (o >= 0)
        entries[o].name = newName;
    return writeEntries(entries);
}

} // namespace repetitions
