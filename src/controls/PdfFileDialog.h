#pragma once
// The dialog that names the PDF file a print goes to (flashcards, help pages): Qt's own file
// dialog, which speaks Polish with the program where a desktop's own might not.
#include <QString>

class QWidget;

namespace controls {

// The file chosen, starting from `suggested`; empty when the learner cancels.
QString AskPdfFile(QWidget *parent, const QString &suggested);

} // namespace controls
