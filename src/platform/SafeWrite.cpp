#include "platform/SafeWrite.h"

#include "platform/InstalledLinkDetach.h"

#include <QSaveFile>

namespace platform {

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    InstalledLinkDetach link(path);
    if (!link.ready())
        return {false, QStringLiteral("cannot replace the link to the installed file")};
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error.isEmpty() ? QStringLiteral("short write") : error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    link.done();
    return {true, {}};
}

} // namespace platform
