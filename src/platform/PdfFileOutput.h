#pragma once
// A PDF document is written like every other file: whole or not at all. The printer engine
// writes to the file it is given and never says when a write failed (on a full disk it left
// an empty file, or one cut at 4 KB, and reported the print as done), so it is given a scratch
// file of its own; the finished document is checked and only then replaces the target through
// writeFileAtomically. For every PDF the program prints: flashcards, help pages.
#include "platform/SafeWrite.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

struct PdfWriteResult : WriteResult
{
    // Set when the document could not be made in the temporary folder (no scratch folder, or
    // the print into it failed or came out cut): that folder, which the learner is told of,
    // since `path` itself was never the trouble.
    QString temporaryFolder;
};

// `print` prints the whole document into the PDF file it is given (a QPrinter with that output
// file name) and returns false when the printer could not start it. The document then replaces
// `path`. On any failure `path` is as it was.
PdfWriteResult writePdfFileAtomically(const QString &path, const std::function<bool(const QString &scratchFile)> &print);

// True for a PDF document that was written to its end: it starts "%PDF-", ends with "%%EOF"
// and its "startxref" points at the cross-reference table (a write lost on the way moves it).
bool isCompletePdf(const QByteArray &bytes);

} // namespace platform
