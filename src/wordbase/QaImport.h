#pragma once
// "Importuj QA" without a window: a learner's text file of questions and answers, one a line,
// read whatever its encoding, and every line stored as an own question-answer unit through the
// item editor's store routine, so the editor's rules hold for each; the units' file is written
// once for the whole file, and a failed write leaves the base as it was.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qaimport {

// Files beyond this are refused unread: 27,000 units of two full fields fit several times over.
inline constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

enum class Encoding { Utf8, Utf16LE, Utf16BE, Cp1250 };

// The file's text split into lines (CR LF, LF or CR end a line).
struct DecodedFile
{
    bool ok = false;
    Encoding encoding = Encoding::Utf8;
    QStringList lines;
    QString error;  // why the bytes are not a text file (when !ok)
};
// UTF-16 with its byte-order mark, else UTF-8 (with or without its mark) when the bytes are
// valid UTF-8, else code page 1250. Text with control characters other than tab and line ends
// is not taken: such a file is not a list of questions.
DecodedFile DecodeQaText(const QByteArray &bytes, const QString &fileName);

// One line of the file: the question before the first tab or "=", the answer after it.
struct QaLine
{
    int number = 0;        // 1-based line number in the file
    QString text;          // the line as read
    bool separated = false;
    QString question;
    QString answer;
};
// The lines that should hold a unit: empty lines and lines starting with "#" are left out.
QList<QaLine> ParseQaLines(const QStringList &lines);

// The file read whole and decoded; ok false (error says why) when it cannot be read, is too
// large or is not text.
DecodedFile ReadQaFile(const QString &path);
// What the learner is told when a file is not taken.
QString UnreadableMessage(const DecodedFile &file);

struct ImportReport
{
    bool saved = true;       // false: the units' file could not be written and nothing was added
    int added = 0;
    int refused = 0;
    int firstRefusedNumber = 0;  // its line number, when refused > 0
    QString firstRefusedLine;
    QStringList firstRefusedWhy;
    QList<int> addedItems;   // item numbers of the new units
};

// Stores every unit line of `lines` as a question-answer unit of the group `groupCode` and
// writes the learner's units once. The tables are left as they were when the write fails.
ImportReport ImportQaLines(const QStringList &lines, int groupCode);
// What the information box says afterwards.
QString ReportMessage(const ImportReport &report);

} // namespace qaimport
