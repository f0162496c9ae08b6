// The PDF scratch folders in the temporary folder: a run killed while printing leaves one, and
// the next start clears it; the start never takes a folder that a running copy prints into, a
// folder of another user, or anything not named and filled exactly as the printer leaves it.
#include "ScopedEnv.h"
#include "TempInstall.h"

#include "platform/PdfFileOutput.h"
#include "platform/PdfScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray Document = "%PDF-1.4\n1 0 obj\n<< >>\nendobj\nxref\n0 1\ntrailer\n<< >>\nstartxref\n30\n%%EOF\n";

// The scratch folders in `temp`, each as "<name>/<its entries>".
QStringList scratchFolders(const QString &temp)
{
    QStringList out;
    for (const QString &name : QDir(temp).entryList({"skolitor-pdf-*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        out << name + u'/' + QDir(temp + name).entryList(QDir::Files).join(u',');
    return out;
}

class PdfScratchFolderTest : public ::testing::Test
{
protected:
    TempInstall temp; // the temporary folder of these tests, never the shared /tmp
    ScopedEnv tmpdir{"TMPDIR", temp.path()};
};

} // namespace

// A print is killed after the printer has written part of the document: the scratch folder
// stays behind (before, nothing ever removed it); the next start removes it, and nothing else.
TEST_F(PdfScratchFolderTest, AKilledPrintsFolderGoesAtTheNextStart)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        (void)platform::writePdfFileAtomically(temp.path() + "cards.pdf", [](const QString &scratch) {
            QFile file(scratch);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(Document.left(20));
                file.flush();
            }
            ::raise(SIGKILL);
            return true;
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QStringList left = scratchFolders(temp.path());
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].endsWith("/document.pdf")) << left[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(temp.path() + "cards.pdf"));

    EXPECT_EQ(platform::RemoveStalePdfScratchFolders(), 1);
    EXPECT_TRUE(scratchFolders(temp.path()).isEmpty());
    EXPECT_EQ(platform::RemoveStalePdfScratchFolders(), 0);
}

// A copy of the program printing now (here: this very print, its folder locked while it is in
// use) keeps its folder when another copy starts; the print ends whole and leaves nothing.
TEST_F(PdfScratchFolderTest, AFolderInUseIsKept)
{
    int removedMeanwhile = -1;
    bool keptMeanwhile = false;
    const platform::WriteResult result =
        platform::writePdfFileAtomically(temp.path() + "cards.pdf", [&](const QString &scratch) {
            QFile file(scratch);
            if (!file.open(QIODevice::WriteOnly) || file.write(Document) != Document.size())
                return false;
            file.close();
            removedMeanwhile = platform::RemoveStalePdfScratchFolders();
            keptMeanwhile = QFile::exists(scratch);
            return true;
        });
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(removedMeanwhile, 0);
    EXPECT_TRUE(keptMeanwhile);
    EXPECT_EQ(QFile(temp.path() + "cards.pdf").size(), Document.size());
    EXPECT_TRUE(scratchFolders(temp.path()).isEmpty());
}

// Only what is certainly a printer's leftover goes: the exact name ("skolitor-pdf-" and six
// letters, as Qt fills them), a folder of this user with nothing but the document in it, or
// empty (killed before the printer wrote).
TEST_F(PdfScratchFolderTest, OnlyThePrintersOwnLeftoversGo)
{
    struct Entry
    {
        QString name;
        QStringList files; // inside the folder
        bool goes;
        bool plainFile = false; // a file of that name, no folder
    };
    const Entry entries[] = {
        {"skolitor-pdf-AbcDef", {"document.pdf"}, true},
        {"skolitor-pdf-QWERTY", {}, true},
        {"skolitor-pdf-AbcDeg", {"document.pdf", "notes.txt"}, false},
        {"skolitor-pdf-AbcDeh", {"notes.txt"}, false},
        {"skolitor-pdf-Abc1ef", {"document.pdf"}, false},
        {"skolitor-pdf-AbcDe", {"document.pdf"}, false},
        {"skolitor-pdf-AbcDefg", {"document.pdf"}, false},
        {"Skolitor-pdf-AbcDef", {"document.pdf"}, false},
        {"skolitor-AbcDef", {"document.pdf"}, false},
        {"skolitor-fuzz-AbcDef", {"document.pdf"}, false},
        {"other-pdf-AbcDef", {"document.pdf"}, false},
        {"skolitor-pdf-FileAb", {}, false, true},
    };
    for (const Entry &e : entries) {
        if (e.plainFile) {
            ASSERT_TRUE(temp.writeFile(e.name, Document));
            continue;
        }
        ASSERT_TRUE(QDir().mkpath(temp.path() + e.name));
        for (const QString &f : e.files)
            ASSERT_TRUE(temp.writeFile(e.name + u'/' + f, Document));
    }
    // A link to a folder of ours is no folder of ours; the folder it points at stays too.
    ASSERT_TRUE(QDir().mkpath(temp.path() + "elsewhere"));
    ASSERT_TRUE(temp.writeFile("elsewhere/document.pdf", Document));
    ASSERT_TRUE(QFile::link(temp.path() + "elsewhere", temp.path() + "skolitor-pdf-LinkAb"));
    // A folder of another user sharing the temporary folder (only root can make one here).
    const bool otherUser = ::geteuid() == 0;
    if (otherUser) {
        ASSERT_TRUE(temp.writeFile("skolitor-pdf-OtherU/document.pdf", Document));
        ASSERT_EQ(::chown(QFile::encodeName(temp.path() + "skolitor-pdf-OtherU").constData(), 65534, 65534), 0);
    }

    EXPECT_EQ(platform::RemoveStalePdfScratchFolders(), 2);
    for (const Entry &e : entries)
        EXPECT_EQ(QFileInfo::exists(temp.path() + e.name), !e.goes) << e.name.toStdString();
    for (const Entry &e : entries)
        for (const QString &f : e.files)
            if (!e.goes)
                EXPECT_TRUE(QFileInfo::exists(temp.path() + e.name + u'/' + f)) << (e.name + u'/' + f).toStdString();
    EXPECT_TRUE(QFileInfo(temp.path() + "skolitor-pdf-LinkAb").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(temp.path() + "elsewhere/document.pdf"));
    if (otherUser)
        EXPECT_TRUE(QFileInfo::exists(temp.path() + "skolitor-pdf-OtherU/document.pdf"));
}

// The temporary folder the scratch folders go to: TMPDIR when it names a folder by its full
// path, /tmp otherwise. Before, an empty TMPDIR-to-be (a missing folder, a relative name) made
// Qt's temporary path empty or the current folder's, and the scratch folder went to "/" or into
// the learner's own folder.
TEST_F(PdfScratchFolderTest, AnUnusableTmpdirFallsBackToTmp)
{
    ASSERT_TRUE(QDir().mkpath(temp.path() + "here/sub"));
    ASSERT_TRUE(temp.writeFile("a-file", Document));
    ASSERT_TRUE(QFile::link(temp.path() + "here", temp.path() + "linked"));
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(temp.path() + "here"));
    const QString here = QFileInfo(temp.path() + "here").canonicalFilePath();
    struct Case
    {
        const char *name;
        QString tmpdir; // null: unset
        QString folder;
    };
    const Case cases[] = {
        {"a folder", temp.path() + "here", here},
        {"a folder, named through a link", temp.path() + "linked/", here},
        {"unset", QString(), "/tmp"},
        {"empty", "", "/tmp"},
        {"relative, a folder under the current one", "sub", "/tmp"},
        {"relative", ".", "/tmp"},
        {"missing", temp.path() + "gone", "/tmp"},
        {"a file", temp.path() + "a-file", "/tmp"},
    };
    for (const Case &c : cases) {
        ScopedEnv tmp("TMPDIR", c.tmpdir);
        EXPECT_EQ(platform::PdfTemporaryFolder(), c.folder) << c.name;
    }
    QDir::setCurrent(previousFolder);
}

// A leftover's name can hold a folder of any size: its reading stops at the first name that is
// not the document's (one such folder of 500,000 files used to cost seconds and hundreds of
// megabytes at every start), and nothing in it goes.
TEST_F(PdfScratchFolderTest, AFolderWithOtherNamesIsReadNoFurtherThanTheFirst)
{
    const QString folder = "skolitor-pdf-Plenty";
    ASSERT_TRUE(temp.writeFile(folder + "/document.pdf", Document));
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(temp.writeFile(QStringLiteral("%1/note%2.txt").arg(folder).arg(i), "x"));
    QList<int> namesRead;
    platform::WatchPdfCleanForTests({nullptr, [&](const QString &name, int read, bool goes) {
                                         EXPECT_EQ(name, folder);
                                         EXPECT_FALSE(goes);
                                         namesRead.append(read);
                                     }});
    EXPECT_EQ(platform::RemoveStalePdfScratchFolders(), 0);
    platform::WatchPdfCleanForTests({});
    ASSERT_EQ(namesRead.size(), 1);
    EXPECT_LE(namesRead[0], 2); // the document may come first
    EXPECT_EQ(QDir(temp.path() + folder).entryList(QDir::Files).size(), 2001);
}

// Another program of the same user swaps folders under a leftover's name while the clean works
// on it: the clean reads and removes only in the folder it opened, so the learner's own folder
// keeps its document wherever the swap falls. (Read by its name, the folder opened while the
// learner's stood there looked like the leftover swapped back in, and its document went.)
TEST_F(PdfScratchFolderTest, AFolderSwappedWhileTheCleanWorksKeepsItsDocument)
{
    struct Case
    {
        const char *name;
        bool ownFirst;     // the learner's folder is under the name when the clean opens it
        bool swapWhenRead; // the swap comes once the folder is read, else once it is open
        QStringList files; // of the learner's folder
    };
    const Case cases[] = {
        {"own folder opened, the leftover swapped back before the reading", true, false, {"document.pdf", "notes.txt"}},
        {"leftover read, own folder with a document swapped in", false, true, {"document.pdf"}},
        {"leftover read, own folder with more swapped in", false, true, {"document.pdf", "notes.txt"}},
    };
    const QString name = "skolitor-pdf-Swapab";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray own = "%PDF-1.4 the learner's own document";
        ASSERT_TRUE(temp.writeFile("leftover/document.pdf", Document));
        for (const QString &f : c.files)
            ASSERT_TRUE(temp.writeFile("own/" + f, own));
        const QString first = c.ownFirst ? "own" : "leftover", second = c.ownFirst ? "leftover" : "own";
        ASSERT_TRUE(QDir().rename(temp.path() + first, temp.path() + name));
        const auto swap = [&] {
            ASSERT_TRUE(QDir().rename(temp.path() + name, temp.path() + first));
            ASSERT_TRUE(QDir().rename(temp.path() + second, temp.path() + name));
        };
        platform::PdfCleanWatch watch;
        if (c.swapWhenRead)
            watch.read = [&](const QString &, int, bool) { swap(); };
        else
            watch.opened = [&](const QString &) { swap(); };
        platform::WatchPdfCleanForTests(watch);
        platform::RemoveStalePdfScratchFolders();
        platform::WatchPdfCleanForTests({});
        const QString ownNow = temp.path() + (c.ownFirst ? first : name);
        EXPECT_EQ(QDir(ownNow).entryList(QDir::Files).join(u',').toStdString(), c.files.join(u',').toStdString());
        for (const QString &f : c.files)
            EXPECT_EQ(readFileBytes(ownNow + u'/' + f), own) << f.toStdString();
        for (const QString &folder : {name, QString("own"), QString("leftover")})
            QDir(temp.path() + folder).removeRecursively();
    }
}
