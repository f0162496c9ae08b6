#include "platform/PdfScratchFolder.h"

#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char Prefix[] = "skolitor-pdf-";
constexpr char Document[] = "document.pdf";

bool isScratchName(const QString &name)
{
    const QLatin1String prefix(Prefix);
    return name.startsWith(prefix) && isTemporaryNameTail(QStringView(name).mid(prefix.size()));
}

// The folder itself, opened without following a link; -1 when it is no folder.
int openFolder(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool lockNow(int fd)
{
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// The folder open at `fd` is still the one named `path` (a start clearing leftovers did not
// take it between its making and its locking).
bool stillNamed(int fd, const QString &path)
{
    struct stat open{}, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
        && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// A listing of the folder open at `fd`, from its first name, through a copy of the descriptor
// (closedir closes the copy only); null when none can be had.
DIR *listingOf(int fd)
{
    const int copy = ::dup(fd);
    if (copy < 0)
        return nullptr;
    DIR *dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return nullptr;
    }
    ::rewinddir(dir); // the copy shares its reading position with `fd`
    return dir;
}

// `name` in the folder open at `parent` is still the folder open at `fd`.
bool stillThere(int parent, const char *name, int fd)
{
    struct stat open{}, named{};
    return ::fstat(fd, &open) == 0 && ::fstatat(parent, name, &named, AT_SYMLINK_NOFOLLOW) == 0
        && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

PdfScratchFolder::PdfScratchFolder()
    : m_parent(PdfTemporaryFolder())
{
    // A start that clears leftovers can take a folder in the moment before it is locked; then
    // another is made.
    for (int attempt = 0; attempt < 8 && m_fd < 0; ++attempt) {
        QTemporaryDir dir(m_parent + u'/' + QLatin1String(Prefix) + QStringLiteral("XXXXXX"));
        if (!dir.isValid()) {
            m_error = dir.errorString();
            return;
        }
        const int fd = openFolder(dir.path());
        if (fd < 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            continue;
        }
        if (lockNow(fd) && stillNamed(fd, dir.path())) {
            dir.setAutoRemove(false);
            m_path = dir.path();
            m_fd = fd;
            m_error.clear();
            return;
        }
        ::close(fd);
        m_error = QStringLiteral("the scratch folder was taken away");
    }
}

PdfScratchFolder::~PdfScratchFolder()
{
    if (m_fd < 0)
        return;
    // Emptied through its descriptor, and removed by its name only while the name is still
    // this folder's: a folder put in its place is never touched.
    if (DIR *dir = listingOf(m_fd)) {
        QList<QByteArray> files;
        while (const dirent *e = ::readdir(dir))
            if (e->d_type != DT_DIR)
                files.append(QByteArray(e->d_name));
        ::closedir(dir);
        for (const QByteArray &file : files)
            ::unlinkat(m_fd, file.constData(), 0);
    }
    const QFileInfo named(m_path);
    const int parent = ::open(QFile::encodeName(named.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent >= 0) {
        const QByteArray name = QFile::encodeName(named.fileName());
        if (stillThere(parent, name.constData(), m_fd))
            ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
        ::close(parent);
    }
    ::close(m_fd);
}

QString PdfScratchFolder::documentPath() const
{
    return m_path + u'/' + QLatin1String(Document);
}

namespace {

PdfCleanWatch &cleanWatch()
{
    static PdfCleanWatch watch;
    return watch;
}

// Reads the folder open at `fd`, stopping at the first name that is not the document's:
// nothing in it then is the printer's leftover. `namesRead` counts the names read.
bool holdsOnlyTheDocument(int fd, bool &document, int &namesRead)
{
    DIR *dir = listingOf(fd);
    if (!dir)
        return false;
    bool only = true;
    while (const dirent *e = ::readdir(dir)) {
        const char *n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        ++namesRead;
        if (std::strcmp(n, Document) != 0) {
            only = false;
            break;
        }
        document = true;
    }
    ::closedir(dir);
    return only;
}

// The scratch folder `name` in the temporary folder open at `parent`, removed when it is
// certainly a leftover. What is read and removed inside it goes through its own descriptor.
bool removeLeftover(int parent, const char *name)
{
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st{};
    const bool ours = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    bool removed = false;
    // Locked: a running copy prints into it. Anything but the document: not the printer's.
    if (ours && lockNow(fd)) {
        if (cleanWatch().opened)
            cleanWatch().opened(QFile::decodeName(name));
        bool document = false;
        int namesRead = 0;
        const bool goes = holdsOnlyTheDocument(fd, document, namesRead);
        if (cleanWatch().read)
            cleanWatch().read(QFile::decodeName(name), namesRead, goes);
        struct stat doc{};
        const bool emptied = goes
                             && (!document
                                 || (::fstatat(fd, Document, &doc, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(doc.st_mode)
                                     && ::unlinkat(fd, Document, 0) == 0));
        // Only an empty folder can be removed; one put under the name meanwhile is left.
        removed = emptied && stillThere(parent, name, fd) && ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
    }
    ::close(fd);
    return removed;
}

} // namespace

QString PdfTemporaryFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TMPDIR");
    if (QDir::isAbsolutePath(fromEnvironment)) {
        const QString folder = QFileInfo(fromEnvironment).canonicalFilePath();
        struct stat st{};
        const QByteArray native = QFile::encodeName(folder);
        if (!folder.isEmpty() && ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode)
            && ::access(native.constData(), W_OK | X_OK) == 0)
            return folder;
    }
    return QStringLiteral("/tmp");
}

int RemoveStalePdfScratchFolders()
{
    const int temp = ::open(QFile::encodeName(PdfTemporaryFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (temp < 0)
        return 0;
    // The names first: the temporary folder is not changed while it is read.
    QList<QByteArray> names;
    if (DIR *dir = listingOf(temp)) {
        while (const dirent *e = ::readdir(dir))
            if ((e->d_type == DT_DIR || e->d_type == DT_UNKNOWN) && isScratchName(QFile::decodeName(e->d_name)))
                names.append(QByteArray(e->d_name));
        ::closedir(dir);
    }
    int removed = 0;
    for (const QByteArray &name : names)
        removed += removeLeftover(temp, name.constData()) ? 1 : 0;
    ::close(temp);
    return removed;
}

void WatchPdfCleanForTests(PdfCleanWatch watch)
{
    cleanWatch() = std::move(watch);
}

} // namespace platform
