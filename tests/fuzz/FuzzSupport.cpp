/*
 * Builds a throw-away installation in a temporary folder once per process and points the core's
 * path globals at it, so the readers under test find their input files there. SetUp must run
 * first, because root, WriteFile and RemoveFile all dereference the shared directory pointer.
 * WriteFile and Fail abort the process on any failure, so the fuzzer records a crash instead of
 * going on with bad state. SmallWordBase refills the word tables with predictable items before
 * each input.
 */
#include "FuzzSupport.h"

#include "core/Paths.h"
#include "core/WordBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

// Null until SetUp creates it; it is deleted only by the atexit handler.
QTemporaryDir *g_dir = nullptr;

QString root()
{
    // The trailing slash lets callers append a relative path such as "db/fz/gt_s.txt" directly.
    return g_dir->path() + QLatin1Char('/');
}

} // namespace

void SetUp()
{
    // Each fuzz input calls SetUp, so only the first call builds the folders.
    if (g_dir)
        return;
    g_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/skolitor-fuzz-XXXXXX"));
    if (!g_dir->isValid())
        std::abort();
    // The core's own silent message sink stays in place: nothing is shown, every question is "no".
    QDir().mkpath(root() + QStringLiteral("db/fz"));
    QDir().mkpath(root() + QStringLiteral("1"));
    paths::ExeDir = root();
    paths::BaseId = QStringLiteral("fz");
    paths::BaseDir = root() + QStringLiteral("db/fz/");
    paths::UserDir = root() + QStringLiteral("1/");
    // The folder goes when the run ends, also after a crash report has been written.
    std::atexit([] { delete g_dir; });
}

QByteArray Bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString WriteFile(const QString &relPath, const QByteArray &bytes)
{
    const QString path = root() + relPath;
    QFile file(path);
    // A short write counts as failure too, so a reader never sees a partly written file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

void RemoveFile(const QString &relPath)
{
    QFile::remove(root() + relPath);
}

void SmallWordBase(int count)
{
    wordbase::ClearWordBase();
    wordbase::ItemCount = count;
    // Slots start at 1, so count 40 fills slots 1 to 40.
    for (int i = 1; i <= count; ++i) {
        wordbase::ItemCode[i] = i;
        wordbase::ItemGroup[i] = 1;
        wordbase::ItemLevel[i] = 2;
        wordbase::ItemPartOfSpeech[i] = 4;
        wordbase::ItemText[i] = QStringLiteral("word %1").arg(i);
        wordbase::ItemMeaning[i] = QStringLiteral("słowo %1").arg(i);
        // Every third item gets type 2: items 3, 6 and 9 get 2, the rest 1.
        wordbase::ItemType[i] = i % 3 == 0 ? 2 : 1;
    }
    wordbase::WordItemCount = count;
    // Called last, after every table has been filled.
    wordbase::InvalidateItemIndex();
}

void Fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

} // namespace fuzz
