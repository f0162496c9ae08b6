/*
 * Reads the learner's comment file into the per-item comment tables, one "code = comment = type"
 * line per item. Each code is turned into an item index with FindWordIndex, and lines whose code
 * is unreadable or not in the base are skipped. A type of 1 or 3 is stored and also overrides the
 * item's ItemType. CommentsChanged is reset only when the file could be read.
 */
#include "core/Comments.h"

#include "core/AnsiTextFile.h"
#include "core/FieldSplit.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "core/WordBase.h"
#include "platform/FilePath.h"

namespace wordbase {

void LoadComments()
{
    QStringList lines;
    const bool exists =
        text::ReadAnsiFile(platform::joinPath(paths::UserDir, QString(paths::BaseId + QStringLiteral("kom.txt"))), lines);
    const qsizetype limit = qMin<qsizetype>(lines.size(), qsizetype(ItemCount) + 1);
    for (qsizetype n = 0; n < limit; ++n) {
        const QStringView line = text::TrimmedView(lines[n]);
        if (line.size() <= 3)
            continue;
        const text::FieldSplit fields(line, u'=', 3);
        // The code field must be closed by an "=", so a line with no separator is skipped.
        if (!fields.field(1).closed)
            continue;
        const QStringView codeText = text::TrimmedView(fields.field(1).text);
        // An unclosed comment loses its last character, as the file has always been read.
        const text::TextField commentField = fields.field(2);
        // Chopping at most min(1, size) characters keeps an empty unclosed comment empty instead
        // of going negative.
        const QStringView comment = commentField.closed ? commentField.text : commentField.text.chopped(qMin<qsizetype>(1, commentField.text.size()));
        const QStringView kind = fields.field(3).closedText();
        if (codeText.isEmpty())
            continue;
        bool ok = false;
        const int code = codeText.toInt(&ok);
        if (!ok)
            continue;
        const int i = FindWordIndex(code);
        // Codes not found in the base give an index below 1.
        if (i < 1)
            continue;
        ItemUserComment[i] = text::Trim(comment);
        // The type is reset first, so a line without type 1 or 3 clears a type set earlier for the
        // item.
        ItemUserCommentType[i] = 0;
        const int type = text::TrimmedView(kind).toInt();
        if (type == 1 || type == 3) {
            ItemUserCommentType[i] = type;
            ItemType[i] = type;
        }
    }
    if (exists)
        CommentsChanged = 0;
}

} // namespace wordbase
