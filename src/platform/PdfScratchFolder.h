#pragma once
// The folder the printer engine writes a PDF into before the finished document replaces its
// target (PdfFileOutput). A run killed while printing leaves it behind in the temporary folder,
// so each start clears those of earlier runs.
//
// A folder is taken for such a leftover only when it is certainly ours and no running copy of
// the program uses it: in the temporary folder, named exactly "skolitor-pdf-" and six letters,
// a folder (no link) owned by this user, holding nothing but "document.pdf", and not locked.
// Each scratch folder is locked (flock) for as long as it is in use, and the kernel drops the
// lock when its process ends in any way; so another session of the same user keeps its folder,
// and another account sharing /tmp never loses one (it is not ours).
#include <QString>

#include <functional>

namespace platform {

// The temporary folder the scratch folders are made in: TMPDIR when it names, by its full
// path, a folder this user can write in; otherwise /tmp. (A relative TMPDIR would count from
// the current folder, the learner's own; a missing folder gave an empty path, which put the
// scratch folders in the root.)
QString PdfTemporaryFolder();

class PdfScratchFolder
{
public:
    // Makes and locks a new folder in the temporary folder.
    PdfScratchFolder();
    // Removes the folder with what is in it, then lets the lock go.
    ~PdfScratchFolder();
    PdfScratchFolder(const PdfScratchFolder &) = delete;
    PdfScratchFolder &operator=(const PdfScratchFolder &) = delete;

    bool isValid() const { return m_fd >= 0; }
    QString errorString() const { return m_error; }
    // The temporary folder it is (or was to be) made in.
    QString temporaryFolder() const { return m_parent; }
    // "<folder>/document.pdf", the one file the printer is given.
    QString documentPath() const;

private:
    QString m_parent;
    QString m_path;
    QString m_error;
    int m_fd = -1;
};

// Removes the scratch folders that earlier runs left in the temporary folder, as above;
// returns how many went. Each folder is read and emptied through its own descriptor, so a
// folder put in its place meanwhile is never touched, and its reading stops at the first name
// that is not the document's.
int RemoveStalePdfScratchFolders();

// For tests: what the clean does to each scratch folder, told as it goes.
struct PdfCleanWatch
{
    // The folder is open and locked, not read yet.
    std::function<void(const QString &name)> opened;
    // It is read (`namesRead` names of it) and judged; nothing in it is removed yet.
    std::function<void(const QString &name, int namesRead, bool goes)> read;
};
void WatchPdfCleanForTests(PdfCleanWatch watch);

} // namespace platform
