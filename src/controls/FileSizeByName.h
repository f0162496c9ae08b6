#pragma once
#include <QString>
#include <QtGlobal>

// Size in bytes of the file, 0 when it does not exist. A file that exists but cannot be
// opened for reading gives -1 (the caller treats it as an error, never as an empty file).
qint64 FileSizeByName(const QString &FileName);
