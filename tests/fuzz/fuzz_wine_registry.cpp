// The Wine registry file system.reg, where the import looks for an earlier installation: any
// bytes give a value or nothing, and a value that names a folder is turned into a path inside
// the prefix or into nothing.
#include "FuzzSupport.h"

#include "platform/WineRegistry.h"
#include "shell/RepetitionImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    const QString reg = fuzz::WriteFile(QStringLiteral("system.reg"), fuzz::Bytes(data, size));
    const QString prefix = reg.left(reg.size() - int(sizeof("system.reg")) + 1);
    for (const QString &key : repimport::EarlierInstallKeys(1)) {
        if (const auto value = platform::ReadMachineString(reg, key, u"app_kat"))
            platform::WindowsPathInPrefix(prefix, *value);
    }
    platform::ReadMachineString(reg, u"Software\\Wow6432Node\\Kavena\\vxb1_50", u"APP_KAT");
    // The value may also be any path: the drive mapping of the prefix is read for it.
    platform::WindowsPathInPrefix(prefix, QString::fromUtf8(fuzz::Bytes(data, size).left(300)));
    const QString folder = repimport::FindEarlierInstallation(1 + int(size % 4), prefix);
    FUZZ_CHECK(folder.isEmpty() || folder.endsWith(u'/'));
    return 0;
}
