#include "platform/SaveTemporaryFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr QStringView Marker = u".skolitor-zapis~";
constexpr int RandomLength = 16;
constexpr int CheckLength = 4;
// Lower case only: a name keeps its form on a file system that ignores case.
constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz234567";

int alphabetIndex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return u - u'a';
    if (u >= u'2' && u <= u'7')
        return 26 + (u - u'2');
    return -1;
}

// FNV-1a over the random part: a check no one computes by hand, the same in every process.
QString checkOf(QStringView random)
{
    quint32 h = 2166136261u;
    for (QChar c : random) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    QString out(CheckLength, Qt::Uninitialized);
    for (int k = 0; k < CheckLength; ++k, h >>= 5)
        out[k] = QLatin1Char(Alphabet[h & 31]);
    return out;
}

} // namespace

QString newSaveTemporaryName()
{
    QString random(RandomLength, Qt::Uninitialized);
    for (int k = 0; k < RandomLength; ++k)
        random[k] = QLatin1Char(Alphabet[QRandomGenerator::system()->bounded(32)]);
    return Marker.toString() + random + u'~' + checkOf(random);
}

bool isSaveTemporaryName(QStringView name)
{
    if (name.size() != Marker.size() + RandomLength + 1 + CheckLength || !name.startsWith(Marker))
        return false;
    const QStringView random = name.mid(Marker.size(), RandomLength);
    for (QChar c : random)
        if (alphabetIndex(c) < 0)
            return false;
    return name.at(Marker.size() + RandomLength) == u'~' && name.right(CheckLength) == checkOf(random);
}

SaveTemporaryFile::SaveTemporaryFile(const QString &folder, mode_t mode)
{
    // A name already taken (by a leftover or a save of another copy) gives way to another.
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        m_path = folder + u'/' + newSaveTemporaryName();
        do {
            m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          mode);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        m_path.clear();
    }
}

SaveTemporaryFile::~SaveTemporaryFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_path.isEmpty() && !m_placed)
        ::unlink(QFile::encodeName(m_path).constData());
}

bool SaveTemporaryFile::fail(int code)
{
    m_error = QString::fromLocal8Bit(std::strerror(code));
    return false;
}

bool SaveTemporaryFile::write(const char *data, qsizetype size)
{
    if (m_fd < 0)
        return fail(EBADF);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(qMin<qsizetype>(size, qsizetype(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : EIO);
        data += n;
        size -= n;
    }
    return true;
}

bool SaveTemporaryFile::replace(const QString &target)
{
    if (m_fd < 0)
        return fail(EBADF);
    // A close can be the first to tell of a failed write (network file systems).
    const int rc = ::close(m_fd);
    m_fd = -1;
    if (rc != 0 && errno != EINTR)
        return fail(errno);
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(errno);
    m_placed = true;
    return true;
}

} // namespace platform
