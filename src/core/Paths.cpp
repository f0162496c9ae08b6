#include "core/Paths.h"

#include "core/AnsiTextFile.h"
#include "core/UserMessages.h"
#include "platform/AheadResult.h"
#include "platform/FilePath.h"
#include "platform/InstalledFilesView.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

// Where `cmake --install` puts the installed files, seen from the program's folder.
#ifndef SKOLITOR_SHARE_FROM_BIN
#define SKOLITOR_SHARE_FROM_BIN "../share/skolitor"
#endif

namespace paths {

QString ExeDir;
QString InstalledDir;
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

QString UserProgramFolder()
{
    const QString home = qEnvironmentVariable("SKOLITOR_HOME");
    if (!home.isEmpty())
        return platform::withTrailingSlash(QDir::cleanPath(QFileInfo(home).absoluteFilePath()));
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return platform::withTrailingSlash(QDir::cleanPath(data + QStringLiteral("/skolitor")));
}

QString InstalledFilesFolder(const QString &programFile)
{
    const QString own = platform::withTrailingSlash(QFileInfo(platform::toSlashes(programFile)).absolutePath());
    if (QFileInfo(platform::joinPath(own, u"sv60.ini")).isFile())
        return own;
    const QString shared = platform::withTrailingSlash(QDir::cleanPath(own + QStringLiteral(SKOLITOR_SHARE_FROM_BIN)));
    if (QFileInfo(platform::joinPath(shared, u"sv60.ini")).isFile())
        return shared;
    return own;
}

namespace {

// What lies in the installed folder without being one of the installed files: the program
// file, and learners that a build from before the user's own folder existed left there (their
// list and numbered folders). Shown as links, their files would be written through into the
// build; scripts/run.sh moves them to the user's folder.
QStringList NotInstalledFiles(const QString &installedDir, const QString &programName)
{
    QStringList names{programName, QStringLiteral("usr_v2.t"), QStringLiteral("usr_v2.id")};
    for (const QString &folder : QDir(installedDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (std::all_of(folder.begin(), folder.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            names.append(folder);
    return names;
}

} // namespace

UserFolderView ShowInstallationInUserFolder(const QString &programFile)
{
    UserFolderView view;
    view.installed = InstalledFilesFolder(programFile);
    view.user = UserProgramFolder();
    // The learners' data is private: a folder we make is the user's alone.
    if (!QFileInfo(view.user).isDir()) {
        if (!QDir().mkpath(view.user))
            return view;
        QFile::setPermissions(view.user, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    view.made = true;
    view.report = platform::showInstalledFiles(view.installed, view.user,
                                               NotInstalledFiles(view.installed, QFileInfo(programFile).fileName()));
    return view;
}

namespace {

platform::AheadResult<UserFolderView> &viewAhead()
{
    static platform::AheadResult<UserFolderView> view;
    return view;
}

UserFolderView takeViewAhead(const QString &programFile)
{
    // A view made for another installation or user is of no use here.
    if (std::optional<UserFolderView> view = viewAhead().take())
        if (view->installed == InstalledFilesFolder(programFile) && view->user == UserProgramFolder())
            return std::move(*view);
    return ShowInstallationInUserFolder(programFile);
}

} // namespace

std::function<void()> UserFolderViewAhead(const QString &programFile)
{
    return viewAhead().start([programFile] { return ShowInstallationInUserFolder(programFile); });
}

InstallCheck InitAppPaths(const QString &programFile)
{
    const QString file = programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile;
    const UserFolderView view = takeViewAhead(file);
    InstalledDir = view.installed;
    ExeDir = view.user;
    if (!view.made) {
        core::messages().info(QStringLiteral("Nie można utworzyć folderu danych programu: %1").arg(ExeDir));
        return InstallCheck::NoUserFolder;
    }
    const platform::InstalledFilesReport &shown = view.report;
    if (!shown.failed.isEmpty())
        qWarning().noquote() << "paths: cannot show" << shown.failed.size() << "installed files in" << ExeDir
                             << "- first:" << shown.failed.first();

    if (!QDir::setCurrent(ExeDir))
        core::messages().info(QStringLiteral("Cannot find directory"));

    const InstallCheck check = CheckInstallFiles();
    if (check != InstallCheck::Ok)
        return check;

    LangDir = platform::joinFolder(ExeDir, u"Lang_s\\0\\");
    // Dates are written "yyyy-MM-dd" by every writer (QDate::toString(Qt::ISODate)); numbers
    // use "." as the decimal separator whatever the desktop's language is. The program's start
    // sets this before its threads begin; changing it again here, while a thread still reads
    // resources (which look at the default locale), would not be safe.
    if (QLocale() != QLocale::c())
        QLocale::setDefault(QLocale::c());
    return InstallCheck::Ok;
}

QString BaseDirOf(const QString &baseId)
{
    // The id is a folder name; anything that could leave db/ names no base.
    return platform::isConfinedName(baseId) ? platform::joinFolder(ExeDir, (QStringLiteral("db\\") + baseId)) : QString();
}

void SetBaseAndUser(const QString &baseId, const QString &userDir)
{
    BaseId = baseId;
    BaseDir = BaseDirOf(baseId);
    UserDir = userDir.isEmpty() ? QString() : platform::withTrailingSlash(userDir);
}

} // namespace paths
