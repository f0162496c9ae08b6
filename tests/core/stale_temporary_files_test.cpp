// The clean of leftover save files: only a plain file of the learner's own account that bears
// a name the program's save gives goes; a link of that name (and what it points to), a folder
// of that name and every name merely like it stay.
#include "TempInstall.h"

#include "core/StaleTemporaryFiles.h"
#include "platform/SaveTemporaryFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

TEST(StaleTemporaryFiles, OnlyPlainFilesUnderTheSavesNamesGo)
{
    TempInstall inst;
    const QString leftover = platform::newSaveTemporaryName();
    const QString linked = platform::newSaveTemporaryName();
    const QString folder = platform::newSaveTemporaryName();
    ASSERT_TRUE(inst.writeFile(leftover, "half a file"));
    ASSERT_TRUE(inst.writeFile("angielski.p.backup", "the learner's copy"));
    ASSERT_TRUE(QFile::link(inst.path() + "angielski.p.backup", inst.path() + linked));
    ASSERT_TRUE(inst.writeFile(folder + "/inside", "kept"));

    // Names next to the program's: another check, capitals, one letter more or less, a suffix.
    QString wrongCheck = leftover;
    wrongCheck.back() = wrongCheck.back() == u'a' ? u'b' : u'a';
    const QStringList alike = {wrongCheck, leftover.toUpper(), leftover.chopped(1), leftover + u'a',
                               leftover + QStringLiteral(".backup"), leftover.mid(1),
                               QStringLiteral(".skolitor-zapis~aaaaaaaaaaaaaaaa~aaaa")};
    for (const QString &name : alike) {
        EXPECT_FALSE(platform::isSaveTemporaryName(name)) << qPrintable(name);
        ASSERT_TRUE(inst.writeFile(name, name.toUtf8()));
    }

    EXPECT_EQ(core::RemoveStaleTemporaryFiles(inst.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(inst.path() + leftover));
    EXPECT_TRUE(QFileInfo(inst.path() + linked).isSymLink());
    EXPECT_EQ(inst.readFile("angielski.p.backup"), "the learner's copy");
    EXPECT_EQ(inst.readFile(folder + "/inside"), "kept");
    for (const QString &name : alike)
        EXPECT_EQ(inst.readFile(name), name.toUtf8()) << qPrintable(name);
    EXPECT_EQ(core::RemoveStaleTemporaryFiles(inst.path() + "missing/"), 0);
}
