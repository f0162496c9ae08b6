/*
 * Loads a base's pop-up material at login into fixed, 1-based global tables. LoadPopups clears
 * everything, then for each slot k reads the descriptor b<k>.txt from BaseDir (name, kind, data
 * file, interval). It then appends, by kind, the lines of that data file to one of four shared
 * entry tables: two two-column tables, a four-column sentence table and a one-column fact table.
 * Data files are read through a path confined to BaseDir and trimmed, and lines of five characters
 * or fewer are skipped. Once a table reaches its maximum, further lines are dropped.
 */
#include "core/Popups.h"

#include "core/AnsiTextFile.h"
#include "core/FieldSplit.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "platform/FilePath.h"

#include <QFileInfo>

namespace popups {

// Per-slot descriptor tables, used at 1..MaxPopups; ClearPopups also resets slot 0.
bool PopupPresent[MaxPopups + 1];
QString PopupNames[MaxPopups + 1];
quint8 PopupKind[MaxPopups + 1];
QString PopupDataFile[MaxPopups + 1];
int PopupInterval[MaxPopups + 1];
int PopupEntryCount[MaxPopups + 1];

// Entry tables filled from index 1 up to their count, with index 0 left empty; all pop-ups of the
// same kind write into the same table.
QString PopupZd1A[MaxZdEntries + 1];
QString PopupZd1B[MaxZdEntries + 1];
int PopupZd1Count = 0;
QString PopupZd2A[MaxZdEntries + 1];
QString PopupZd2B[MaxZdEntries + 1];
int PopupZd2Count = 0;
QString PopupSentA[MaxSentEntries + 1];
QString PopupSentB[MaxSentEntries + 1];
QString PopupSentC[MaxSentEntries + 1];
QString PopupSentD[MaxSentEntries + 1];
int PopupSentCount = 0;
QString PopupFactA[MaxSentEntries + 1];
int PopupFactCount = 0;

QString BackgroundPictures[MaxBackgroundPictures + 1];
int BackgroundPictureCount = 0;

namespace {

// The data lines of a pop-up file, trimmed, without the short ones.
QStringList dataLines(const QString &fileName)
{
    QStringList kept;
    const QString path = platform::confinedPath(paths::BaseDir, fileName);
    // When confinedPath gives an empty path, nothing is read and the pop-up gets no entries.
    if (path.isEmpty())
        return kept;
    QStringList lines;
    text::ReadAnsiFile(path, lines);
    for (const QString &raw : lines) {
        const QString line = text::Trim(raw);
        if (line.size() > 5)
            kept.append(line);
    }
    return kept;
}

// Field k (1-based): the text before the k-th "=", after the (k-1)-th; a field whose closing
// "=" is missing runs to the end of the line, one past the last field is empty.
QString field(const QString &line, int k)
{
    return text::Trim(text::FieldSplit(line, u'=').field(k).text);
}

void loadZd(const QString &fileName, QString *tableA, QString *tableB, int &count)
{
    for (const QString &line : dataLines(fileName)) {
        // A full table drops the rest of this file and every later file of the same kind.
        if (count >= MaxZdEntries)
            break;
        if (!line.contains(QLatin1Char('=')))
            continue;
        QString b = field(line, 4);
        if (b.isEmpty()) {
            // What follows the fourth "=", all of it but the last character.
            const text::TextField rest = text::FieldSplit(line, u'=', 4).field(5);
            if (rest.found)
                b = rest.text.chopped(qMin<qsizetype>(1, rest.text.size())).toString();
        }
        // The count rises before the write, so the first entry lands at index 1.
        ++count;
        tableA[count] = field(line, 1);
        tableB[count] = b;
    }
}

} // namespace

void ClearPopups()
{
    for (int k = 0; k <= MaxPopups; ++k) {
        PopupPresent[k] = false;
        PopupNames[k].clear();
        PopupKind[k] = 0;
        PopupDataFile[k].clear();
        PopupInterval[k] = 0;
        PopupEntryCount[k] = 0;
    }
    for (int i = 0; i <= MaxZdEntries; ++i) {
        PopupZd1A[i].clear();
        PopupZd1B[i].clear();
        PopupZd2A[i].clear();
        PopupZd2B[i].clear();
    }
    for (int i = 0; i <= MaxSentEntries; ++i) {
        PopupSentA[i].clear();
        PopupSentB[i].clear();
        PopupSentC[i].clear();
        PopupSentD[i].clear();
        PopupFactA[i].clear();
    }
    PopupZd1Count = PopupZd2Count = PopupSentCount = PopupFactCount = 0;
}

void LoadPopupDescriptor(int k)
{
    const QString path = platform::joinPath(paths::BaseDir, QString(QLatin1Char('b') + QString::number(k) + QStringLiteral(".txt")));
    QStringList lines;
    const bool exists = text::ReadAnsiFile(path, lines);
    // A missing descriptor leaves PopupPresent[k] false, as ClearPopups set it, so LoadPopups
    // skips the slot.
    if (!exists) {
        PopupNames[k].clear();
        return;
    }
    PopupPresent[k] = true;
    QString value[5];
    QString last;
    // A line missing from the descriptor repeats the one before it: a two-line file "Name", "zd1"
    // also gives "zd1" as data file and interval.
    for (int n = 1; n <= 4; ++n) {
        if (n - 1 < lines.size())
            last = text::Trim(lines[n - 1]);
        value[n] = last;
    }
    PopupNames[k] = value[1];
    // An unrecognised kind leaves PopupKind[k] as ClearPopups left it.
    const QString kind = value[2].toLower();
    if (kind == QLatin1String("sent1"))
        PopupKind[k] = KindSent1;
    else if (kind == QLatin1String("zd1"))
        PopupKind[k] = KindZd1;
    else if (kind == QLatin1String("zd2"))
        PopupKind[k] = KindZd2;
    else if (kind == QLatin1String("wiesz"))
        PopupKind[k] = KindWiesz;
    PopupDataFile[k] = value[3];
    // The interval is never below 1: a value read as 0 or less becomes 1.
    PopupInterval[k] = qMax(1, text::StrToIntOrZero(value[4]));
}

void LoadPopupSentences(const QString &fileName)
{
    loadZd(fileName, PopupZd1A, PopupZd1B, PopupZd1Count);
}

void LoadPopupSentences2(const QString &fileName)
{
    loadZd(fileName, PopupZd2A, PopupZd2B, PopupZd2Count);
}

void LoadPopupSent(const QString &fileName)
{
    for (const QString &line : dataLines(fileName)) {
        if (PopupSentCount >= MaxSentEntries)
            break;
        ++PopupSentCount;
        PopupSentA[PopupSentCount] = field(line, 1);
        PopupSentB[PopupSentCount] = field(line, 2);
        PopupSentC[PopupSentCount] = field(line, 3);
        PopupSentD[PopupSentCount] = field(line, 4);
    }
}

void LoadPopupFacts(const QString &fileName)
{
    for (const QString &line : dataLines(fileName)) {
        if (PopupFactCount >= MaxSentEntries)
            break;
        PopupFactA[++PopupFactCount] = field(line, 1);
    }
}

void ClearBackgroundPictures()
{
    // Only the count is reset; the picture names stay in the table until overwritten.
    BackgroundPictureCount = 0;
}

void LoadPopups()
{
    // Each login starts the tables afresh, so a second login does not add to the first's.
    ClearPopups();
    for (int k = 1; k <= MaxPopups; ++k) {
        LoadPopupDescriptor(k);
        if (!PopupPresent[k])
            continue;
        switch (PopupKind[k]) {
        case KindSent1:
            LoadPopupSent(PopupDataFile[k]);
            // The count is the shared table's running total, so when two pop-ups have the same
            // kind, the later one's count includes the earlier one's entries.
            PopupEntryCount[k] = PopupSentCount;
            break;
        case KindZd1:
            LoadPopupSentences(PopupDataFile[k]);
            PopupEntryCount[k] = PopupZd1Count;
            break;
        case KindZd2:
            LoadPopupSentences2(PopupDataFile[k]);
            PopupEntryCount[k] = PopupZd2Count;
            break;
        case KindWiesz:
            LoadPopupFacts(PopupDataFile[k]);
            PopupEntryCount[k] = PopupFactCount;
            break;
        default:
            break;
        }
    }
}

} // namespace popups
