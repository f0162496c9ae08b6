#include "core/Paths.h"

#include "core/AnsiTextFile.h"
#include "core/UserMessages.h"
#include "platform/FilePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace paths {

QString ExeDir;
QString LangDir;
QString BaseDir;
QString UserDir;
QString SoundRoot;
QString BaseId;

InstallCheck CheckInstallFiles()
{
    const QString marker = platform::joinPath(ExeDir, u"sv60.ini");
    if (!QFileInfo(marker).isFile()) {
        core::messages().info(QStringLiteral("Brak plików systemowych, proszę powtórzyć instalację programu!"));
        return InstallCheck::MissingMarker;
    }
    if (QFileInfo::exists(platform::joinPath(ExeDir, u"ss_0"))) {
        core::messages().info(QStringLiteral("Błąd w plikach systemowych!"));
        return InstallCheck::BrokenFiles;
    }
    // The marker's first lines carry nothing the program uses; it only has to be readable.
    QFile f(marker);
    if (f.open(QIODevice::ReadOnly)) {
        for (int i = 0; i < 3 && !f.atEnd(); ++i)
            f.readLine();
    }
    return InstallCheck::Ok;
}

InstallCheck InitAppPaths(const QString &programFile)
{
    QString file = programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile;
    file = platform::toSlashes(file);
    const qsizetype slash = file.lastIndexOf(u'/');
    ExeDir = file.left(slash + 1);
    if (slash >= 0 && !QDir::setCurrent(ExeDir))
        core::messages().info(QStringLiteral("Cannot find directory"));
    if (ExeDir.isEmpty())
        ExeDir = QDir::currentPath();
    ExeDir = platform::withTrailingSlash(ExeDir);

    const InstallCheck check = CheckInstallFiles();
    if (check != InstallCheck::Ok)
        return check;

    LangDir = platform::joinFolder(ExeDir, u"Lang_s\\0\\");
    // Dates are written "yyyy-MM-dd" by every writer (QDate::toString(Qt::ISODate)); numbers
    // use "." as the decimal separator whatever the desktop's language is.
    QLocale::setDefault(QLocale::c());
    return InstallCheck::Ok;
}

void SetBaseAndUser(const QString &baseId, const QString &userDir)
{
    BaseId = baseId;
    // The id is a folder name; anything that could leave db/ names no base.
    BaseDir = platform::isConfinedName(baseId) ? platform::joinFolder(ExeDir, (QStringLiteral("db\\") + baseId)) : QString();
    UserDir = userDir.isEmpty() ? QString() : platform::withTrailingSlash(userDir);
}

} // namespace paths
