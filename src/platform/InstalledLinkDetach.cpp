#include "platform/InstalledLinkDetach.h"
#include "platform/LinkText.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

InstalledLinkDetach::InstalledLinkDetach(const QString &path)
    : m_path(path)
{
    if (!QFileInfo(path).isSymLink())
        return;
    // The link's own text, so that a link put back is the link that was there.
    m_target = QFile::decodeName(readLinkText(QFile::encodeName(path)));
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
