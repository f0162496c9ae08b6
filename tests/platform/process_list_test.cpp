// The process list read from a /proc folder: the program names of the processes.
#include "TempInstall.h"

#include "platform/ProcessList.h"

#include <gtest/gtest.h>

namespace {

TEST(ProcessList, ProcessListReadsProgramNames)
{
    TempInstall proc;
    ASSERT_TRUE(proc.writeFile(QStringLiteral("12/cmdline"), QByteArray("C:\\Program Files\\x\\lexa_4_s.exe\0-a\0", 36)));
    ASSERT_TRUE(proc.writeFile(QStringLiteral("self/cmdline"), QByteArray("ignored")));
    ASSERT_TRUE(proc.writeFile(QStringLiteral("7/cmdline"), QByteArray("/usr/bin/bash\0", 14)));
    QStringList names = platform::RunningProgramNames(proc.path());
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("bash"), QStringLiteral("lexa_4_s.exe")}));
    // This very process is on the real list.
    EXPECT_FALSE(platform::RunningProgramNames().isEmpty());
}

} // namespace
