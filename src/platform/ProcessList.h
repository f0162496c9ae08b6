#pragma once
// The running processes of this user's machine, as far as the system shows them: the file
// name of each process's program (the target of /proc/<pid>/exe, else the first word of its
// command line, the way a program started under a loader such as Wine names itself).
#include <QStringList>

namespace platform {

// One entry per process; processes that cannot be read are left out.
QStringList RunningProgramNames(const QString &procRoot = QStringLiteral("/proc"));

} // namespace platform
