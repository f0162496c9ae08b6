/*
 * Runs the caller's print into a scratch file, reads it back whole, checks its trailer with
 * isCompletePdf, and only then passes the bytes to writeFileAtomically; each failure before that
 * returns the scratch folder with the error, leaving the target path untouched.
 */
#include "platform/PdfFileOutput.h"

#include "platform/PdfScratchFolder.h"

#include <QDir>
#include <QFile>

namespace platform {

bool isCompletePdf(const QByteArray &bytes)
{
    if (!bytes.startsWith("%PDF-"))
        return false;
    // The trailer is the last few lines: "startxref", the table's offset, "%%EOF".
    const QByteArray tail = bytes.right(64).trimmed();
    if (!tail.endsWith("%%EOF"))
        return false;
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0)
        return false;
    // The offset lies between "startxref" (9 bytes) and "%%EOF" (5): for the tail
    // "startxref\n1234\n%%EOF" (20 bytes) with at 0, mid(9, 20-5-0-9 = 6) gives "\n1234\n",
    // trimmed to 1234.
    const QByteArray offsetText = tail.mid(at + 9, tail.size() - 5 - at - 9).trimmed();
    bool ok = false;
    const qlonglong offset = offsetText.toLongLong(&ok);
    if (!ok || offset <= 0 || offset >= bytes.size())
        return false;
    // A classic table starts "xref"; a cross-reference stream is an object "<n> <g> obj".
    const QByteArray atTable = bytes.mid(offset, 32);
    return atTable.startsWith("xref") || atTable.contains(" obj");
}

PdfWriteResult writePdfFileAtomically(const QString &path, const std::function<bool(const QString &scratchFile)> &print)
{
    const PdfScratchFolder scratchDir;
    const auto inTemporaryFolder = [&scratchDir](const QString &error) {
        PdfWriteResult result;
        result.error = error;
        result.temporaryFolder = scratchDir.temporaryFolder();
        return result;
    };
    if (!scratchDir.isValid())
        return inTemporaryFolder(QStringLiteral("no scratch folder: ") + scratchDir.errorString());
    const QString scratch = scratchDir.documentPath();
    if (!print(scratch))
        return inTemporaryFolder(QStringLiteral("the printer could not start the document"));
    QFile file(scratch);
    if (!file.open(QIODevice::ReadOnly))
        return inTemporaryFolder(file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll returns what it got on a read error, so the error is checked apart from the bytes.
    if (file.error() != QFileDevice::NoError)
        return inTemporaryFolder(file.errorString());
    if (!isCompletePdf(bytes))
        return inTemporaryFolder(QStringLiteral("the document came out incomplete (%1 bytes)").arg(bytes.size()));
    PdfWriteResult result;
    // Only the WriteResult part is filled, so temporaryFolder stays empty when the trouble lies
    // with the target itself.
    static_cast<WriteResult &>(result) = writeFileAtomically(path, bytes);
    return result;
}

} // namespace platform
