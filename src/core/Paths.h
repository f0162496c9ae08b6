#pragma once
// The program's folders, each kept with a trailing '/'. ExeDir and LangDir are settled at
// start; BaseId, BaseDir and UserDir are set by the login; SoundRoot follows from the base
// parameters.
#include <QString>

namespace paths {

extern QString ExeDir;    // folder of the program file
extern QString LangDir;   // ExeDir + "Lang_s/0/"
extern QString BaseDir;   // ExeDir + "db/" + BaseId + "/"
extern QString UserDir;   // the logged-in learner's folder
extern QString SoundRoot; // the course recordings of the base: BaseDir + "bonus/wav/"
extern QString BaseId;    // folder name of the current word base

enum class InstallCheck {
    Ok,
    MissingMarker, // "sv60.ini" is missing
    BrokenFiles,   // a file "ss_0" is present
};

// Checks the installation in ExeDir and tells the learner what is wrong. Anything but Ok means
// the program must stop now: the caller leaves main() with a failure code.
InstallCheck CheckInstallFiles();

// Settles ExeDir from the program file (the running program's when empty), makes it the
// current folder, runs CheckInstallFiles, sets LangDir and the C number and date formats for
// the whole run. Returns the result of the install check; on anything but Ok the caller ends
// the program.
InstallCheck InitAppPaths(const QString &programFile = QString());

// Sets BaseId, BaseDir = ExeDir + "db/<id>/" and UserDir, as the login does.
void SetBaseAndUser(const QString &baseId, const QString &userDir);

} // namespace paths
