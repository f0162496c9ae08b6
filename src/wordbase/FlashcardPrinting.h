#pragma once
// Printing flashcard and list pages through QPrinter, to a printer or to a PDF file.
#include "wordbase/FlashcardCards.h"
#include "wordbase/FlashcardSettings.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

namespace flashcards {

// The installed printers' names; empty on a machine without any.
QStringList InstalledPrinters();
// The sheet of the default printer (or A4 without one) at 96 dots per inch: the space in
// which pages are laid out, on the preview and on the printer alike.
QSize LogicalPageSize();

struct PrintTarget
{
    QString printerName; // an installed printer, or empty for a PDF file
    QString pdfFile;
};
// One document on the target (an installed printer, or the PDF file), its pages painted by
// `draw` on the printer it is given; `draw` answers false when it could not paint them. False
// when the document could not be printed (the learner has been told). Every print of the
// program goes through here: flashcards, lists and help pages.
bool PrintDocument(const PrintTarget &target, const QString &docName, const std::function<bool(QPrinter &)> &draw);
// The file that takes the backs when the fronts go to `pdfFile`: "<name> (tył).pdf".
QString BacksPdfFile(const QString &pdfFile);

// One document of pages from..to: fronts, or the mirrored Polish backs. False when the
// printer could not start it.
bool PrintPages(QPrinter &printer, const CardSet &cards, const FlashcardSettings &settings, int from, int to,
                bool backs);

// The whole print: the fronts (or the list); then, for cards with translations, after
// "Prosze przełożyć strony!" (unless the feeder turns them), the backs as a second document.
// A PDF file is written whole or not at all (a full disk leaves the earlier file as it was).
// False when a document could not be printed or saved (the learner has been told).
bool PrintFlashcards(const PrintTarget &target, const CardSet &cards, const FlashcardSettings &settings, int from,
                     int to, bool autoFeed, const QString &turnMessage = QStringLiteral("Prosze przełożyć strony!"));

} // namespace flashcards
