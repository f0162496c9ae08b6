// The Wine registry file and drives: values found by key and name whatever their case, the
// 32-bit view, escapes, and drive paths mapped into the prefix.
#include "platform/WineRegistry.h"

#include "ScopedEnv.h"
#include "TempInstall.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A registry file with a 64-bit key, a key under Wow6432Node, a binary value and a dword, so that
// the lookup must skip values that are not strings.
const char SystemReg[] =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "#arch=win64\n"
    "\n"
    "[Software\\\\Kavena Multimedia\\\\vxa1_50] 1700000000\n"
    "#time=1d9a1b2c3d4e5f6\n"
    "\"app_kat\"=\"C:\\\\Program Files\\\\Skolitor 5\\\\\"\n"
    "\"Other\"=dword:00000001\n"
    "\n"
    "[Software\\\\Wow6432Node\\\\Kavena\\\\vxb1_50] 1700000000\n"
    "\"APP_KAT\"=str(2):\"C:\\\\Gry\\\\Sk\\x00f3\\x0142 \\\"5\\\"\"\n"
    "\n"
    "[Software\\\\Kavena\\\\vxc1_50] 1700000000\n"
    "\"app_kat\"=hex:41,00\n";

} // namespace

TEST(WineRegistry, StringValuesByKeyAndNameWhateverTheirCase)
{
    TempInstall dir;
    ASSERT_TRUE(dir.writeFile("system.reg", SystemReg));
    const QString reg = dir.path() + "system.reg";
    // Each case gives the key and name as asked and the value expected, or nullopt where no string
    // value should be found.
    const struct { const char *key, *name; std::optional<QString> value; } cases[] = {
        {"Software\\Kavena Multimedia\\vxa1_50", "app_kat", QString("C:\\Program Files\\Skolitor 5\\")},
        {"SOFTWARE\\kavena multimedia\\VXA1_50", "App_Kat", QString("C:\\Program Files\\Skolitor 5\\")},
        // A 32-bit program's key on a 64-bit prefix; \x escapes and an escaped quote.
        {"Software\\Kavena\\vxb1_50", "app_kat", QString::fromUtf8("C:\\Gry\\Skół \"5\"")},
        {"Software\\Kavena Multimedia\\vxa1_50", "Other", std::nullopt},         // no string
        {"Software\\Kavena\\vxc1_50", "app_kat", std::nullopt},                  // binary
        {"Software\\Kavena\\vxdomos1_50", "app_kat", std::nullopt},              // no key
        {"Software\\Kavena Multimedia\\vxa1_50_34", "app_kat", std::nullopt},
        {"Software\\Kavena Multimedia\\vxa1_50", "missing", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadMachineString(reg, QString::fromUtf8(c.key), QString::fromUtf8(c.name)), c.value) << c.key;
    // A registry file that does not exist gives nullopt, not an error.
    EXPECT_EQ(ReadMachineString(dir.path() + "none.reg", u"Software\\Kavena\\vxb1_50", u"app_kat"), std::nullopt);
}

TEST(WineRegistry, PrefixFromTheEnvironment)
{
    {
        ScopedEnv prefix("WINEPREFIX", "/opt/prefix");
        // The prefix is returned with a trailing slash added.
        EXPECT_EQ(WinePrefix(), "/opt/prefix/");
    }
    {
        ScopedEnv prefix("WINEPREFIX", "relative/prefix");
        // A relative WINEPREFIX is not used; the prefix falls back to .wine in the home folder.
        EXPECT_EQ(WinePrefix(), QDir::homePath() + "/.wine/");
    }
}

TEST(WineRegistry, DrivePathsInThePrefix)
{
    TempInstall prefix;
    ASSERT_TRUE(prefix.writeFile("drive_c/Program Files/Skolitor 5/usr.t", "1=Ola\r\n"));
    const QString p = prefix.path();
    // The given path is matched without regard to case against the folders that exist, so the
    // result takes their spelling.
    EXPECT_EQ(WindowsPathInPrefix(p, u"C:\\PROGRAM FILES\\skolitor 5\\"), p + "drive_c/Program Files/Skolitor 5/");
    // A folder that does not exist keeps the spelling it was given.
    EXPECT_EQ(WindowsPathInPrefix(p, u"c:\\Nowy\\"), p + "drive_c/Nowy/");
    // Drive Z maps to the root of the file system, with the backslash turned into a slash.
    EXPECT_EQ(WindowsPathInPrefix(p, u"Z:\\tmp"), "/tmp");
    // A drive with no folder in the prefix, a network path and an empty path give an empty string.
    EXPECT_EQ(WindowsPathInPrefix(p, u"D:\\x"), "");
    EXPECT_EQ(WindowsPathInPrefix(p, u"\\\\server\\share"), "");
    EXPECT_EQ(WindowsPathInPrefix(p, u""), "");
    // A drive of dosdevices wins.
    ASSERT_TRUE(QDir().mkpath(p + "elsewhere/Gry"));
    ASSERT_TRUE(QDir().mkpath(p + "dosdevices"));
    ASSERT_TRUE(QFile::link(p + "elsewhere", p + "dosdevices/d:"));
    // The dosdevices entry for the drive is used as it stands, the link not followed, while the
    // folder under it still takes its real spelling.
    EXPECT_EQ(WindowsPathInPrefix(p, u"D:\\gry\\"), p + "dosdevices/d:/Gry/");
}
