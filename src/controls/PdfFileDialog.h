#pragma once
// The dialog that names the PDF file a print goes to (flashcards, help pages): Qt's own file
// dialog, which speaks Polish with the program where a desktop's own might not. A PDF is
// offered where the learner keeps their documents, never in the program's hidden data folder.
#include <QString>

class QWidget;

namespace controls {

// The folder a PDF is first offered in: the learner's documents folder, or the home folder
// when there is none.
QString DocumentsFolder();

// `fileName` in the folder the learner last chose a PDF in (while the program runs, until
// another learner logs in), else in DocumentsFolder().
QString SuggestedPdfPath(const QString &fileName);

// The folder of `file` becomes the one offered next.
void RememberPdfFolder(const QString &file);

// The file chosen, starting from `suggested`, and its folder remembered; empty when the
// learner cancels.
QString AskPdfFile(QWidget *parent, const QString &suggested);

} // namespace controls
