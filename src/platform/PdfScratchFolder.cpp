#include "platform/PdfScratchFolder.h"

#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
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

} // namespace

PdfScratchFolder::PdfScratchFolder()
{
    // A start that clears leftovers can take a folder in the moment before it is locked; then
    // another is made.
    for (int attempt = 0; attempt < 8 && m_fd < 0; ++attempt) {
        QTemporaryDir dir(QDir::tempPath() + u'/' + QLatin1String(Prefix) + QStringLiteral("XXXXXX"));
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
    QDir(m_path).removeRecursively();
    ::close(m_fd);
}

QString PdfScratchFolder::documentPath() const
{
    return m_path + u'/' + QLatin1String(Document);
}

int RemoveStalePdfScratchFolders()
{
    const QString temp = QDir::tempPath();
    const QStringList names = QDir(temp).entryList({QLatin1String(Prefix) + u'*'},
                                                   QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    int removed = 0;
    for (const QString &name : names) {
        if (!isScratchName(name))
            continue;
        const QString path = temp + u'/' + name;
        const int fd = openFolder(path);
        if (fd < 0)
            continue;
        struct stat st{};
        const bool ours = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
        // Locked: a running copy prints into it. Anything but the document: not the printer's.
        if (ours && lockNow(fd)) {
            const QStringList inside =
                QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            struct stat doc{};
            const bool emptied = inside.isEmpty()
                                 || (inside == QStringList{QLatin1String(Document)}
                                     && ::fstatat(fd, Document, &doc, AT_SYMLINK_NOFOLLOW) == 0
                                     && S_ISREG(doc.st_mode) && ::unlinkat(fd, Document, 0) == 0);
            if (emptied && ::rmdir(QFile::encodeName(path).constData()) == 0)
                ++removed;
        }
        ::close(fd);
    }
    return removed;
}

} // namespace platform
