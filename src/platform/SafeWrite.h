#pragma once
// Every file the program writes is written whole or not at all: the bytes go to a temporary
// file beside the target, which replaces the target only when everything was written. A write
// that fails leaves the old file as it was and says so; callers must report it, never go on as
// if the file were saved.
#include <QByteArray>
#include <QString>

namespace platform {

struct WriteResult
{
    bool ok = false;
    QString error; // empty when ok
    explicit operator bool() const { return ok; }
};

// Replaces `path` with `bytes`. The folder must exist.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace platform
