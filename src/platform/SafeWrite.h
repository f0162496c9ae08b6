#pragma once
// Every file the program writes is written whole or not at all: the bytes go to a temporary
// file beside the target (named as only this program names files, see SaveTemporaryFile.h),
// which replaces the target only when every byte is known to be in the file. A write that
// fails leaves the old file as it was and says so; callers must report it, never go on as if
// the file were saved.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

struct WriteResult
{
    bool ok = false;
    QString error; // empty when ok
    explicit operator bool() const { return ok; }
};

struct WriteOptions
{
    bool ownerOnly = false; // the new file is readable and writable by its owner only
};

// Replaces `path` with `bytes`. The folder must exist.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes, WriteOptions options = {});

// Puts a copy of `from` in place of `to` in one step: at every moment `to` is either the old
// file or the complete copy, and `from` stays.
WriteResult replaceWithCopy(const QString &from, const QString &to);

// True for the six places Qt 6.4 fills in the "XXXXXX" of a temporary file's or folder's
// name: ASCII letters only, never a digit.
bool isTemporaryNameTail(QStringView tail);

} // namespace platform
