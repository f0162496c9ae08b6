#pragma once
// "Importuj QA" without a window: a learner's text file of questions and answers, one a line,
// read whatever its encoding, and every line stored as an own question-answer unit through the
// item editor's store routine, so the editor's rules hold for each; the units' file is written
// once for the whole file, and a failed write leaves the base as it was.
#include "wordbase/ItemEditorLogic.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace qaimport {

// Files beyond this are refused unread: 27,000 units with a full question and a full answer each fit.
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

// Why a line gave no unit, in the order the item editor checks a form, so that each names
// the editor's first message for the line.
enum class Refusal {
    NoSeparator,      // no tab and no "=" between question and answer
    SecondSeparator,  // a further "=" in the answer
    NoQuestion,
    NoAnswer,
    QuestionTooLong,
    AnswerTooLong,
    BaseFull,         // the base holds its 27,000 units
    NoFreeCode,       // every code of the learner's range is taken
    Other,            // a check of the editor not named above
};
inline constexpr int RefusalKinds = int(Refusal::Other) + 1;
// How the import names a reason, in the list of refused lines and in the counts alike: the
// editor's own words where the editor has short ones ("Brak znaczenia!").
QString RefusalText(Refusal why);

// The questions and answers that make the unit's texts: the question within the editor's
// field, the answer as long as a unit of the course holds.
inline constexpr int LongestQuestion = itemeditor::AngMaxLength;
inline constexpr int LongestAnswer = itemeditor::LongestMeaning;

// At most this many refused lines are listed one by one; the learner is told how many more.
inline constexpr int MaxListedLines = 1000;

// A refused line, or the run of lines refused together once the base had no room left.
struct RefusedLine
{
    int number = 0;      // 1-based line number in the file
    int lastNumber = 0;  // the last line of a run; number for a single line
    QString beginning;   // the line's beginning, quoted by the excerpt routine
    QString why;         // the reason's text; for a reason not named, with the editor's message
};

struct ImportReport
{
    bool saved = true;       // false: the units' file could not be written and nothing was added
    int added = 0;
    int refused = 0;
    std::array<int, RefusalKinds> refusedFor{};  // lines refused for each Refusal
    QList<RefusedLine> refusedLines;             // in file order, at most MaxListedLines and a run
    int unlisted = 0;                            // refused lines left out of refusedLines
    QList<int> addedItems;   // item numbers of the new units
};

// Stores every unit line of `lines` as a question-answer unit of the group `groupCode` and
// writes the learner's units once, with the wait window moving over the lines. Once the base
// has no room or no free code left, the lines after are refused for that reason untried. The
// tables are left as they were when the write fails.
ImportReport ImportQaLines(const QStringList &lines, int groupCode);
// What the box says afterwards: how many units were added and how many lines were refused for
// each reason, with the question whether the list of refused lines is to be copied when any
// were.
QString ReportMessage(const ImportReport &report);
// True when the box asks that question.
bool OffersRefusedList(const ImportReport &report);
// The list to copy: the counts of each reason, then every listed line by its number, its
// beginning and the editor's message.
QString RefusedList(const ImportReport &report);

} // namespace qaimport
