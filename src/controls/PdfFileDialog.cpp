/*
 * Proposes and remembers the folder that PDF exports are saved in. chosenFolder keeps the last
 * folder in a function-local static, which is cleared whenever the learner changes.
 * SuggestedPdfPath prefers that folder while it still exists and falls back to DocumentsFolder.
 * AskPdfFile runs Qt's non-native save dialog and stores the chosen file's folder through
 * RememberPdfFolder.
 */
#include "controls/PdfFileDialog.h"

#include "core/LearnerChange.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace controls {

namespace {

QString &chosenFolder()
{
    static QString folder;
    // One learner's folder is never offered to another.
    static const bool forgotten = [] {
        // The initialiser lambda runs only on the first call, so the clearing handler is
        // registered once however often the folder is read.
        session::WhenLearnerChanges(nullptr, [] { folder.clear(); });
        return true;
    }();
    (void)forgotten;
    return folder;
}

} // namespace

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString SuggestedPdfPath(const QString &fileName)
{
    const QString chosen = chosenFolder();
    // A remembered folder that has been deleted or is no longer a folder gives way to the
    // documents folder.
    const QString folder = !chosen.isEmpty() && QFileInfo(chosen).isDir() ? chosen : DocumentsFolder();
    return QDir(folder).filePath(fileName);
}

void RememberPdfFolder(const QString &file)
{
    // A cancelled dialog returns an empty name, which leaves the remembered folder as it was.
    if (!file.isEmpty())
        chosenFolder() = QFileInfo(file).absolutePath();
}

QString AskPdfFile(QWidget *parent, const QString &suggested)
{
    const QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("Zapisz jako PDF"), suggested,
                                                      QStringLiteral("PDF (*.pdf)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    RememberPdfFolder(file);
    return file;
}

} // namespace controls
