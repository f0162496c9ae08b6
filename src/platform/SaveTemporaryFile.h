#pragma once
// The file a save writes before it takes the place of its target. It stands in the target's
// folder (a rename never crosses file systems) under a name that only this program gives:
// a save cut off by a kill or a power failure leaves it behind, and the clean at login takes
// it away by that name alone. A learner's own files may be called anything ("en.p.backup",
// "gt_s.txt.orygin"); none of them can be taken for one of these.
#include <QString>
#include <QStringView>

#include <sys/types.h>

namespace platform {

// A fresh name: ".skolitor-zapis~", sixteen random letters and digits, "~", and four more
// that are a check of the sixteen, so that no name typed by a person passes for one.
QString newSaveTemporaryName();
// True only for a name that newSaveTemporaryName() gives.
bool isSaveTemporaryName(QStringView name);

class SaveTemporaryFile
{
public:
    // Makes a new, empty file in `folder` under a fresh name, open for writing, readable and
    // writable as `mode` allows (less the umask); never through a link.
    SaveTemporaryFile(const QString &folder, mode_t mode);
    // Removes the file unless it took its target's place.
    ~SaveTemporaryFile();
    SaveTemporaryFile(const SaveTemporaryFile &) = delete;
    SaveTemporaryFile &operator=(const SaveTemporaryFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int handle() const { return m_fd; }
    const QString &path() const { return m_path; }
    // Why it could not be made, or why the last step failed.
    const QString &error() const { return m_error; }

    // Writes all `size` bytes, however few the system takes at one call.
    bool write(const char *data, qsizetype size);
    // Closes the file and renames it over `target`; on success the file is the target.
    bool replace(const QString &target);

private:
    bool fail(int code);

    QString m_path;
    QString m_error;
    int m_fd = -1;
    bool m_placed = false;
};

} // namespace platform
