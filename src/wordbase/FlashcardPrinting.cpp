/*
 * Prints flashcard or list pages through QPrinter, either to an installed printer or to a PDF
 * file. PrintFlashcards sends the fronts as one document through printDocument, which wraps
 * PrintPages in a draw callback and hands it to PrintDocument. For cards with translations it then
 * sends the backs as a second document, written to a sibling PDF file when the target is a file.
 * PrintDocument chooses the target: with no printer name it writes the PDF through a writer that
 * supplies a scratch path; otherwise it prints on the named printer, and in both cases it tells
 * the learner about a failure. PrintPages lays each page out in the 96-dpi space from
 * LogicalPageSize and scales it onto the sheet.
 */
#include "wordbase/FlashcardPrinting.h"

#include "core/UserMessages.h"
#include "platform/PdfFileOutput.h"
#include "wordbase/FlashcardPages.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace flashcards {

QStringList InstalledPrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

QSize LogicalPageSize()
{
    // With no printer installed there is no default printer to ask, so DefaultPageSize is used;
    // the same happens when the printer's page size gives an empty rectangle.
    if (InstalledPrinters().isEmpty())
        return DefaultPageSize;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    const QRectF points = QPageLayout(info.defaultPageSize(), QPageLayout::Portrait, QMarginsF()).fullRect(QPageLayout::Point);
    if (points.isEmpty())
        return DefaultPageSize;
    // Points are 1/72 inch, so multiplying by 96/72 and flooring gives pixels at 96 dpi: an A4
    // sheet of 595.28 x 841.89 points becomes 793 x 1122.
    return QSize(int(std::floor(points.width() * 96.0 / 72.0)), int(std::floor(points.height() * 96.0 / 72.0)));
}

QString BacksPdfFile(const QString &pdfFile)
{
    const QFileInfo info(pdfFile);
    // Only a .pdf suffix in any letter case is cut, four characters with the dot, before the
    // ending is added: "a.PDF" gives "a (tył).pdf", while "a.txt" gives "a.txt (tył).pdf".
    const QString stem = info.suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0
        ? pdfFile.left(pdfFile.size() - 4)
        : pdfFile;
    return stem + QStringLiteral(" (tył).pdf");
}

bool PrintPages(QPrinter &printer, const CardSet &cards, const FlashcardSettings &settings, int from, int to,
                bool backs)
{
    const QSize logical = LogicalPageSize();
    // Full page puts the paper's top-left corner at the painter's origin, so the logical page
    // covers the whole sheet, margins included.
    printer.setFullPage(true);
    // The logical size is turned back into points (times 72/96), and ExactMatch keeps that size
    // instead of snapping to a nearby standard one: 793 x 1122 pixels become 594.75 x 841.5
    // points.
    printer.setPageSize(QPageSize(QSizeF(logical.width() * 72.0 / 96.0, logical.height() * 72.0 / 96.0),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter p;
    if (!p.begin(&printer))
        return false;
    // The page is drawn in the preview's coordinates and scaled onto the whole sheet.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    // The window is the logical page and the viewport is the whole paper in device pixels, so each
    // axis is scaled on its own by paper size over logical size.
    p.setWindow(QRect(QPoint(0, 0), logical));
    p.setViewport(QRect(0, 0, int(paper.width()), int(paper.height())));
    // Only the list kind (PageKind 2) needs a layout worked out over the whole card set; it is
    // computed once and every page of the range reuses it.
    const ListLayout list = settings.PageKind == 2 ? LayoutList(cards, settings, logical) : ListLayout();
    for (int page = from; page <= to; ++page) {
        // A new page is started only between pages, because calling it before the first would
        // leave a blank first sheet.
        if (page > from)
            printer.newPage();
        if (settings.PageKind == 2)
            DrawListPage(p, logical, cards, settings, list, page);
        else
            DrawCardsPage(p, logical, cards, settings, page, !backs, false);
    }
    // end() tells whether the printer finished the document, and that answer becomes the draw
    // callback's result.
    return p.end();
}

bool PrintDocument(const PrintTarget &target, const QString &docName, const std::function<bool(QPrinter &)> &draw)
{
    if (target.printerName.isEmpty()) {
        // A PDF is written whole or not at all: the old file stays when the disk fills up.
        const platform::PdfWriteResult written =
            platform::writePdfFileAtomically(target.pdfFile, [&](const QString &scratch) {
                // The printer writes to the scratch path the writer supplies, not to pdfFile
                // itself, and draw's answer goes back to the writer.
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(scratch);
                printer.setDocName(docName);
                return draw(printer);
            });
        if (written)
            return true;
        // A non-empty temporaryFolder means the scratch file could not be written, so that folder
        // is named; otherwise the target file is named.
        if (!written.temporaryFolder.isEmpty())
            core::messages().info(QStringLiteral("Nie można zapisać pliku tymczasowego w folderze: ")
                                  + written.temporaryFolder);
        else
            core::messages().info(QStringLiteral("Nie można zapisać pliku: ") + target.pdfFile);
        return false;
    }
    // A named printer prints at high resolution, and on failure only the printer's name is
    // reported.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(target.printerName);
    printer.setDocName(docName);
    if (draw(printer))
        return true;
    core::messages().info(QStringLiteral("Nie można drukować na: ") + target.printerName);
    return false;
}

namespace {

bool printDocument(const PrintTarget &target, const CardSet &cards, const FlashcardSettings &settings, int from,
                   int to, bool backs)
{
    // The backs get a document name of their own, so they reach the printer or file as a separate
    // job.
    return PrintDocument(target, backs ? QStringLiteral("Flashcards (tył)") : QStringLiteral("Flashcards"),
                         [&](QPrinter &printer) { return PrintPages(printer, cards, settings, from, to, backs); });
}

} // namespace

bool PrintFlashcards(const PrintTarget &target, const CardSet &cards, const FlashcardSettings &settings, int from,
                     int to, bool autoFeed, const QString &turnMessage)
{
    // The fronts go first; if they fail, the backs are not tried.
    if (!printDocument(target, cards, settings, from, to, false))
        return false;
    // Backs exist only for cards (PageKind 1) with translations, so a list, or cards without
    // translations, ends after one document.
    if (settings.PageKind != 1 || !settings.PrintTranslations)
        return true;
    // With manual feeding, the learner is asked to turn the sheets between the two documents.
    if (!autoFeed)
        core::messages().info(turnMessage);
    PrintTarget backs = target;
    // Only a PDF target needs a second file name; a printer takes the backs under the same target.
    if (backs.printerName.isEmpty())
        backs.pdfFile = BacksPdfFile(target.pdfFile);
    return printDocument(backs, cards, settings, from, to, true);
}

} // namespace flashcards
