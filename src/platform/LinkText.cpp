/*
 * Reads a link's text with readlink, doubling a 256-byte buffer until the text fits.
 */
#include "platform/LinkText.h"

#include <unistd.h>

namespace platform {

QByteArray readLinkText(const QByteArray &localPath)
{
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(localPath.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return {};
        // A result that fills the buffer may be cut short, so only a shorter one is known to be
        // whole.
        if (n < target.size()) {
            target.resize(n);
            return target;
        }
        target.resize(target.size() * 2);
    }
}

} // namespace platform
