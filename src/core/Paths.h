#pragma once
// The program's folders, each kept with a trailing '/'. ExeDir and LangDir are settled at
// start; BaseId, BaseDir and UserDir are set by the login; SoundRoot follows from the base
// parameters.
//
// ExeDir, the folder every path of the program starts from, is the user's own program folder
// (${XDG_DATA_HOME:-~/.local/share}/skolitor/, or SKOLITOR_HOME): it shows the installed files
// through links (platform/InstalledFilesView.h) and receives everything the program writes,
// so a rebuild or a reinstall never touches a learner.
#include "platform/InstalledFilesView.h"

#include <QString>

#include <functional>

namespace paths {

extern QString ExeDir;    // the user's program folder
extern QString InstalledDir; // the installed files that ExeDir shows
extern QString LangDir;   // ExeDir + "Lang_s/0/"
extern QString BaseDir;   // ExeDir + "db/" + BaseId + "/"
extern QString UserDir;   // the logged-in learner's folder
extern QString SoundRoot; // the course recordings of the base: BaseDir + "bonus/wav/"
extern QString BaseId;    // folder name of the current word base

enum class InstallCheck {
    Ok,
    MissingMarker, // "sv60.ini" is missing
    BrokenFiles,   // a file "ss_0" is present
    NoUserFolder,  // the user's program folder cannot be made
};

// The user's program folder, with a trailing '/': SKOLITOR_HOME when set, else
// $XDG_DATA_HOME/skolitor/ (an absolute XDG_DATA_HOME only), else ~/.local/share/skolitor/.
QString UserProgramFolder();

// The installed files of a program file, with a trailing '/': the program file's own folder
// when it holds the install marker (the build's program folder), else <prefix>/share/skolitor/
// for a program in <prefix>/bin/; the program file's folder when neither holds the marker.
QString InstalledFilesFolder(const QString &programFile);

// Checks the installation in ExeDir and tells the learner what is wrong. Anything but Ok means
// the program must stop now: the caller leaves main() with a failure code.
InstallCheck CheckInstallFiles();

// The part of InitAppPaths that only touches files, safe on any thread: the installed folder of
// `programFile`, the user's program folder made when missing and brought up to date with it.
struct UserFolderView
{
    QString installed;  // becomes InstalledDir
    QString user;       // becomes ExeDir
    bool made = false;  // false: the user's folder is missing and cannot be made
    platform::InstalledFilesReport report;
};
UserFolderView ShowInstallationInUserFolder(const QString &programFile);
// The start makes the view on a thread of its own while the application object connects to
// the display: this returns that job and leaves a place for its result, which the next
// InitAppPaths takes (waiting for it) when it is for the same folders.
std::function<void()> UserFolderViewAhead(const QString &programFile);

// Settles InstalledDir from the program file (the running program's when empty) and ExeDir as
// the user's program folder, made when missing and brought up to date with the installed files;
// makes ExeDir the current folder, runs CheckInstallFiles, sets LangDir and the C number and
// date formats for the whole run. Returns the result of the install check; on anything but Ok
// the caller ends the program (the learner has been told).
InstallCheck InitAppPaths(const QString &programFile = QString());

// Sets BaseId, BaseDir = ExeDir + "db/<id>/" and UserDir, as the login does.
void SetBaseAndUser(const QString &baseId, const QString &userDir);
// The folder SetBaseAndUser makes BaseDir for `baseId`: empty when the id is no plain folder name.
QString BaseDirOf(const QString &baseId);

} // namespace paths
