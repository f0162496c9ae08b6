#pragma once
// The registry of the machine, where earlier versions of the program noted their installation
// folder, as Wine keeps it: the text file system.reg of the Wine prefix (HKEY_LOCAL_MACHINE)
// and the prefix's drives. Read only.
#include <QString>
#include <QStringView>

#include <optional>

namespace platform {

// The Wine prefix with a trailing '/': WINEPREFIX when it is an absolute path, else ~/.wine/.
QString WinePrefix();

// A string value (REG_SZ or REG_EXPAND_SZ, the latter unexpanded) of the key of
// HKEY_LOCAL_MACHINE in a system.reg file; the key and the value name are compared without
// regard to letter case, and 32-bit programs' keys are also looked for under
// Software\Wow6432Node. Nothing when the file, the key or the value is missing or the value
// is no string.
std::optional<QString> ReadMachineString(const QString &systemRegFile, QStringView key, QStringView valueName);

// A path of the prefix's Windows drives ("C:\Program Files\x\") as a path of this machine:
// the drive through <prefix>dosdevices/<letter>:, else drive_c for C: and / for Z:; each
// component found whatever its case. Empty for anything that is not a drive path.
QString WindowsPathInPrefix(const QString &prefix, QStringView windowsPath);

} // namespace platform
