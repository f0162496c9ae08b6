/*
 * Lists the bases under a program folder's db/ directory, sorted by folder name, each paired with
 * the first line of its skol_s.txt decoded from code page 1250.
 */
#include "shell/BaseList.h"

#include "platform/Cp1250.h"
#include "platform/FilePath.h"

#include <QDir>
#include <QFile>

namespace shell {
namespace {

// The first line of a base's skol_s.txt (code page 1250), or empty.
QString baseDisplayName(const QString &folder)
{
    QFile file(platform::joinPath(folder, u"skol_s.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 4096 bytes are read; trailing CR and LF are stripped, so both line-end styles give
    // the same name.
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return platform::fromCp1250(line);
}

} // namespace

QList<BaseListEntry> ListBases(const QString &programFolder)
{
    QList<BaseListEntry> bases;
    const QString db = platform::joinFolder(programFolder, u"db");
    const QStringList folders = QDir(db).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        // Folders of fewer than four characters, or rejected by isConfinedName, are skipped.
        if (folder.size() < 4 || !platform::isConfinedName(folder))
            continue;
        const QString name = baseDisplayName(db + folder + u'/');
        // A base whose file is missing or opens with an empty line is left out.
        if (!name.isEmpty())
            bases.append({folder, name});
    }
    return bases;
}

} // namespace shell
