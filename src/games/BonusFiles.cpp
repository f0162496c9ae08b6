/*
 * Finds, reads and registers the bonus exercise files. Each kind has a folder under the base
 * directory and one of four global 1-based file lists, which ListBonusFiles refills.
 * ReadBonusLines and ParseBonusHeader turn a file's first three lines into its title, short text
 * and digit. CreateBonusProfile runs both for each kind and adds results::cw_info entries for
 * files not yet registered. EntryNameOf and FileOfEntry map between file names and entry names.
 */
#include "games/BonusFiles.h"

#include "core/Clock.h"
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/TextRoutines.h"
#include "core/UserMessages.h"
#include "core/Utf16File.h"
#include "core/AnsiTextFile.h"
#include "platform/FilePath.h"
#include "platform/TDateTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace bonus {

BonusFileList BonusPreFiles;
BonusFileList BonusTabFiles;
BonusFileList BonusUstFiles;
BonusFileList BonusDefFiles;

namespace {

// FolderOf indexes this array by the numeric value of BonusKind, so the rows must stay in that
// order.
constexpr BonusFolder Folders[] = {
    {BonusKind::Presentation, u"prezentacje", u"pre", u"pre_"},
    {BonusKind::Table, u"tabele", u"tab", u"tab_"},
    {BonusKind::Definitions, u"definicje", u"def", u"def_"},
    {BonusKind::Arranging, u"ustaw", u"ust", u"ust_"},
};

constexpr int MaxName = 50, MaxTitle = 120, MaxShortText = 12;

std::optional<int> numberAfter(const QString &line, int label)
{
    // A line exactly as long as the label reaches toInt with an empty value, which also fails.
    if (line.size() < label)
        return std::nullopt;
    bool ok = false;
    const int v = text::Trim(QStringView(line).mid(label)).toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

bool hasEntry(const QString &name, int kind)
{
    // cw_info is 1-based up to CwInfoCount, and an entry counts only when both its name and its
    // kind match.
    for (int i = 1; i <= results::CwInfoCount; ++i)
        if (results::cw_info[i].Name == name && results::cw_info[i].Kind == kind)
            return true;
    return false;
}

} // namespace

const BonusFolder &FolderOf(BonusKind kind)
{
    return Folders[static_cast<int>(kind)];
}

BonusFileList &ListOf(BonusKind kind)
{
    switch (kind) {
    case BonusKind::Presentation: return BonusPreFiles;
    case BonusKind::Table: return BonusTabFiles;
    case BonusKind::Definitions: return BonusDefFiles;
    // Arranging falls through to the ust list below, as does any value outside the four kinds.
    case BonusKind::Arranging: break;
    }
    return BonusUstFiles;
}

QString BonusFolderPath(BonusKind kind)
{
    return platform::joinFolder(paths::BaseDir, QStringLiteral("bonus\\") + QString::fromUtf16(FolderOf(kind).folder));
}

void ListBonusFiles(BonusKind kind)
{
    BonusFileList &list = ListOf(kind);
    for (int i = 1; i <= list.Count; ++i)
        list.Names[i].clear();
    list.Count = 0;
    if (paths::BaseDir.isEmpty())
        return;
    const QString suffix = QLatin1Char('.') + QString::fromUtf16(FolderOf(kind).extension);
    QStringList names;
    // Hidden files are included and the extension is matched in any case, so "Zoo.TAB" counts as a
    // table file.
    for (const QFileInfo &fi : QDir(BonusFolderPath(kind)).entryInfoList(QDir::Files | QDir::Hidden))
        if (fi.fileName().endsWith(suffix, Qt::CaseInsensitive))
            names.append(fi.fileName());
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // Names that are equal apart from case are ordered by a case-sensitive compare, so the
        // listing never depends on the folder's own order.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    for (const QString &n : names) {
        if (list.Count >= MaxBonusFiles) {
            // One message for the folder: a box per further file would keep the learner
            // clicking through hundreds of them.
            core::messages().info(QStringLiteral("Za dużo plików!"));
            break;
        }
        list.Names[++list.Count] = n;
    }
}

std::optional<QStringList> ReadBonusLines(const QString &path, bool ansi)
{
    QFile f(path);
    // The size is checked before anything is read, so an oversized file is refused without being
    // loaded.
    if (path.isEmpty() || !QFileInfo(path).isFile() || f.size() > MaxBonusFileBytes || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    return ansi ? text::ReadAnsiLines(bytes) : text::ReadUnicodeLines(bytes);
}

QString UnreadableBonusFileMessage(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QStringLiteral("Nie można odnaleźć pliku: \"") + path + QLatin1Char('"');
    if (info.isFile() && info.size() > MaxBonusFileBytes)
        return OversizedExerciseFileMessage(path, MaxBonusFileBytes);
    return QStringLiteral("Nie można odczytać pliku ćwiczenia: ") + info.fileName();
}

QString OversizedExerciseFileMessage(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    // The file's size is rounded up to whole kilobytes, so 1025 bytes show as 2 KB, while the
    // limit is rounded down.
    return QStringLiteral("Plik ćwiczenia %1 jest za duży (%2 KB): plik ćwiczenia ma najwyżej %3 KB.")
        .arg(info.fileName())
        .arg((info.size() + 1023) / 1024)
        .arg(limit / 1024);
}

bool IsAnsiBonusFile(BonusKind kind, int language)
{
    // Only presentations in languages below 2 are read as ANSI; every other file is read as
    // Unicode.
    return kind == BonusKind::Presentation && language < 2;
}

std::optional<BonusHeader> ParseBonusHeader(const QStringList &lines, BonusKind kind)
{
    if (lines.size() < 3 || lines[0].size() < 5)
        return std::nullopt;
    BonusHeader h;
    h.Title = lines[0].mid(5);
    // A table's short text is free text after a 6-character label. Other kinds need a whole number
    // there, stored as its decimal string, so " 07" becomes "7".
    if (kind == BonusKind::Table) {
        if (lines[1].size() < 6)
            return std::nullopt;
        h.ShortText = text::Trim(QStringView(lines[1]).mid(6));
    } else {
        const std::optional<int> n = numberAfter(lines[1], 6);
        if (!n)
            return std::nullopt;
        h.ShortText = QString::number(*n);
    }
    const std::optional<int> digit = numberAfter(lines[2], 7);
    if (!digit)
        return std::nullopt;
    h.Digit = *digit;
    return h;
}

QString EntryNameOf(BonusKind kind, const QString &fileName)
{
    // Example: kind Table with "Zoo.TAB" gives "tab_zoo.tab". Names are ASCII-lowercased and cut
    // to 50 characters.
    return results::LowerAscii(QString::fromUtf16(FolderOf(kind).prefix) + fileName).left(MaxName);
}

QString FileOfEntry(BonusKind kind, const QString &entryName)
{
    const QString folder = BonusFolderPath(kind);
    // The quick try takes the file name from the entry name after its 4-character prefix, kept
    // inside the folder. Lowercasing and the 50-character cut can make this miss, so the scan
    // below covers that case.
    const QString direct = platform::confinedPath(folder, QStringView(entryName).mid(4));
    if (!direct.isEmpty() && QFileInfo(direct).isFile())
        return direct;
    // The entry was made from the listing: find the file whose entry name it is.
    const QString wanted = results::LowerAscii(entryName);
    for (const QFileInfo &fi : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        if (EntryNameOf(kind, fi.fileName()) == wanted)
            return fi.filePath();
    return QString();
}

int CreateBonusProfile()
{
    int added = 0;
    const platform::TDateTime now = platform::toTDateTime(core::now());
    for (BonusKind kind : RegistrationOrder) {
        ListBonusFiles(kind);
        const BonusFileList &list = ListOf(kind);
        for (int i = 1; i <= list.Count; ++i) {
            const QString path = platform::joinPath(BonusFolderPath(kind), list.Names[i]);
            const std::optional<QStringList> lines = ReadBonusLines(path, IsAnsiBonusFile(kind, dbparams::ForeignLanguage));
            std::optional<BonusHeader> header;
            if (lines)
                header = ParseBonusHeader(*lines, kind);
            if (!header) {
                core::messages().info(QStringLiteral("Błędny nagłówek pliku: ") + list.Names[i]);
                continue;
            }
            QList<int> kinds;
            // A presentation gets four entries, one for each listed kind; every other file gets
            // one.
            if (kind == BonusKind::Presentation)
                kinds = {60, 61, 62, 63};
            else
                kinds = {kind == BonusKind::Table ? KindTable : kind == BonusKind::Definitions ? KindDefinitions
                                                                                                : KindArranging};
            const QString name = EntryNameOf(kind, list.Names[i]);
            for (int k : kinds) {
                // Name and kind pairs that are already present are skipped, so running this again
                // adds only new files.
                if (hasEntry(name, k))
                    continue;
                // When the table is full, the function stops at once and returns the count added
                // so far.
                if (results::CwInfoCount >= results::max_cw_info)
                    return added;
                results::TCwInfo r;
                r.Name = name;
                r.Title = header->Title.left(MaxTitle);
                r.Kind = static_cast<quint8>(k);
                r.Level = 0;
                // The digit is clamped to 0 to 255 to fit quint8: 300 is stored as 255 and -1 as
                // 0.
                r.Digit = static_cast<quint8>(qBound(0, header->Digit, 255));
                r.ResultDate = now;
                r.ShortText = header->ShortText.left(MaxShortText);
                results::cw_info[++results::CwInfoCount] = r;
                ++added;
            }
        }
    }
    return added;
}

} // namespace bonus
