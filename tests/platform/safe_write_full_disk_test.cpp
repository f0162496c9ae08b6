// Saves on a file system with no room left, and on a device that fails when the buffered bytes
// are pushed out: the old file stays whole and the failure is told, at every size (Qt buffers
// up to 16 KB and used to take a failed final flush for success).
#include "FullDisk.h"
#include "TempInstall.h"

#include "platform/SafeWrite.h"
#include "platform/SaveTemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>

using platform::writeFileAtomically;

namespace {

const QByteArray OldContents = "old list of learners, 35 bytes....";
const int Sizes[] = {100, 5 * 1024, 12 * 1024, 20 * 1024};

QByteArray bytesOf(int size)
{
    QByteArray out(size, 'x');
    for (int i = 0; i < size; ++i)
        out[i] = char('a' + i % 26);
    return out;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(SafeWriteFullDisk, NoRoomLeftKeepsTheOldFileAtEverySize)
{
    FULL_DISK_TEST_OR_SKIP();
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.isMounted());
    const QString target = disk.path() + "usr_v2.t";
    ASSERT_TRUE(writeFileAtomically(target, OldContents).ok);
    ASSERT_TRUE(disk.fill());

    for (int size : Sizes) {
        SCOPED_TRACE(size);
        const auto result = writeFileAtomically(target, bytesOf(size));
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(readFileBytes(target), OldContents);
        EXPECT_EQ(disk.files(), QStringList{"usr_v2.t"}); // no temporary file left behind
    }
    // A new file on the full disk: nothing appears.
    EXPECT_FALSE(writeFileAtomically(disk.path() + "new.ustaw", bytesOf(100)).ok);
    EXPECT_EQ(disk.files(), QStringList{"usr_v2.t"});
}

TEST(SafeWriteFullDisk, PartRoomTakesWhatFitsAndRefusesTheRest)
{
    FULL_DISK_TEST_OR_SKIP();
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.isMounted());
    const QString target = disk.path() + "en.ustaw";
    ASSERT_TRUE(writeFileAtomically(target, OldContents).ok);
    ASSERT_TRUE(disk.fill(8 * 1024)); // two pages free

    QByteArray expected = OldContents;
    for (int size : Sizes) {
        SCOPED_TRACE(size);
        const QByteArray bytes = bytesOf(size);
        const bool fits = size <= 8 * 1024;
        EXPECT_EQ(writeFileAtomically(target, bytes).ok, fits);
        if (fits)
            expected = bytes;
        EXPECT_EQ(readFileBytes(target), expected);
        EXPECT_EQ(disk.files(), QStringList{"en.ustaw"});
    }
}

TEST(SafeWrite, DeviceFailingAtFlushKeepsTheOldFile)
{
    TempInstall inst;
    ASSERT_TRUE(inst.writeFile("en.pi", OldContents));
    {
        testsupport::FailingDevice device;
        for (int size : Sizes) {
            SCOPED_TRACE(size);
            const auto result = writeFileAtomically(inst.path() + "en.pi", bytesOf(size));
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(inst.readFile("en.pi"), OldContents);
            EXPECT_EQ(entriesOf(inst.path()), QStringList{"en.pi"});
        }
        EXPECT_FALSE(writeFileAtomically(inst.path() + "fresh.txt", "x").ok);
        EXPECT_FALSE(QFile::exists(inst.path() + "fresh.txt"));
    }
    EXPECT_TRUE(writeFileAtomically(inst.path() + "en.pi", "new").ok);
    EXPECT_EQ(inst.readFile("en.pi"), "new");
}

TEST(SafeWrite, ReplaceWithCopyKeepsBothFiles)
{
    TempInstall inst;
    ASSERT_TRUE(inst.writeFile("en.p5", "five"));
    ASSERT_TRUE(inst.writeFile("en.p10", "ten"));
    ASSERT_TRUE(platform::replaceWithCopy(inst.path() + "en.p5", inst.path() + "en.p10").ok);
    EXPECT_EQ(inst.readFile("en.p5"), "five");
    EXPECT_EQ(inst.readFile("en.p10"), "five");
    EXPECT_EQ(entriesOf(inst.path()), (QStringList{"en.p10", "en.p5"}));
    EXPECT_FALSE(platform::replaceWithCopy(inst.path() + "missing", inst.path() + "en.p10").ok);
    EXPECT_EQ(inst.readFile("en.p10"), "five");
}

// The save writes under a name of the program's own: every name it gives is taken for one,
// and none of the names a learner gives his copies, nor the names Qt gives its temporary files.
TEST(SafeWrite, TemporaryNamesAreTheProgramsOwn)
{
    using platform::isSaveTemporaryName;
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString name = platform::newSaveTemporaryName();
        EXPECT_TRUE(isSaveTemporaryName(name)) << qPrintable(name);
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 200);
    for (const char *name : {"angielski.p.backup", "angielski.backup", "usr_v2.t.backup", "gt_s.txt.orygin",
                             "lekcje.zapasy", "en.ustaw.AbxyCd", ".skolitor-zapis~", ""})
        EXPECT_FALSE(isSaveTemporaryName(QString::fromUtf8(name))) << name;

    // A save that went through leaves nothing beside its target, and the target keeps its
    // rights (the temporary file is made for its owner alone).
    TempInstall inst;
    ASSERT_TRUE(inst.writeFile("en.ustaw", "old"));
    const QByteArray target = QFile::encodeName(inst.path() + "en.ustaw");
    ASSERT_EQ(::chmod(target.constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(inst.path() + "en.ustaw", "new").ok);
    EXPECT_EQ(inst.readFile("en.ustaw"), "new");
    struct stat st{};
    ASSERT_EQ(::stat(target.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entriesOf(inst.path()), QStringList{"en.ustaw"});
}

// A save of what the file already holds leaves the file alone (no new file, nothing to sync),
// but not where the save has more to do than the bytes: a link is still replaced by a file of
// its own, and a file meant for its owner alone still loses the others' rights.
TEST(SafeWrite, TheSameBytesAgainLeaveTheFileAlone)
{
    TempInstall inst;
    const QString target = inst.path() + "en.cwinfo";
    ASSERT_TRUE(writeFileAtomically(target, "records").ok);
    const auto inode = [](const QString &path) {
        struct stat st{};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t before = inode(target);
    EXPECT_TRUE(writeFileAtomically(target, "records").ok);
    EXPECT_EQ(inode(target), before);
    EXPECT_TRUE(writeFileAtomically(target, "recordz").ok);
    EXPECT_NE(inode(target), before);
    EXPECT_EQ(inst.readFile("en.cwinfo"), "recordz");

    ASSERT_TRUE(inst.writeFile("installed.txt", "same"));
    ASSERT_TRUE(QFile::link(inst.path() + "installed.txt", inst.path() + "linked.txt"));
    EXPECT_TRUE(writeFileAtomically(inst.path() + "linked.txt", "same").ok);
    EXPECT_TRUE(QFileInfo(inst.path() + "linked.txt").isFile());
    EXPECT_FALSE(QFileInfo(inst.path() + "linked.txt").isSymLink());

    ASSERT_TRUE(inst.writeFile("usr_v2.t", "learners"));
    QFile::setPermissions(inst.path() + "usr_v2.t", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_TRUE(writeFileAtomically(inst.path() + "usr_v2.t", "learners", {.ownerOnly = true}).ok);
    EXPECT_EQ(QFile::permissions(inst.path() + "usr_v2.t") & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}
