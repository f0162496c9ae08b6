#include "platform/InstalledLinkDetach.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace platform {
namespace {

// The link's own text, so that a link put back is the link that was there.
QString readLink(const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    QByteArray target(4096, '\0');
    const ssize_t n = ::readlink(local.constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size())
        return {};
    target.truncate(n);
    return QFile::decodeName(target);
}

} // namespace

InstalledLinkDetach::InstalledLinkDetach(const QString &path)
    : m_path(path)
{
    if (!QFileInfo(path).isSymLink())
        return;
    m_target = readLink(path);
    m_ready = !m_target.isEmpty() && QFile::remove(path);
    if (!m_ready)
        m_target.clear();
}

InstalledLinkDetach::~InstalledLinkDetach()
{
    if (m_target.isEmpty() || m_done || QFileInfo(m_path).exists() || QFileInfo(m_path).isSymLink())
        return;
    QFile::link(m_target, m_path);
}

} // namespace platform
