#pragma once
// What a symbolic link holds, byte for byte as written (relative targets stay relative).
#include <QByteArray>

namespace platform {

// The link's own text at `localPath` (a file-system name); empty when it is no link or cannot be read.
QByteArray readLinkText(const QByteArray &localPath);

} // namespace platform
