#include "core/Comments.h"

#include "core/AnsiTextFile.h"
#include "core/Paths.h"
#include "core/UnitLine.h"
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
        const QStringView line = TrimBlanks(lines[n]);
        if (line.size() <= 3)
            continue;
        const qsizetype p1 = line.indexOf(QLatin1Char('='));
        if (p1 < 0)
            continue;
        const qsizetype p2 = line.indexOf(QLatin1Char('='), p1 + 1);
        const qsizetype p3 = p2 < 0 ? -1 : line.indexOf(QLatin1Char('='), p2 + 1);
        const QStringView codeText = TrimBlanks(line.left(p1));
        QStringView comment;
        QStringView kind;
        if (p2 < 0) {
            comment = line.mid(p1 + 1, qMax<qsizetype>(0, line.size() - 1 - (p1 + 1)));
        } else {
            comment = line.mid(p1 + 1, p2 - p1 - 1);
            if (p3 >= 0)
                kind = line.mid(p2 + 1, p3 - p2 - 1);
        }
        if (codeText.isEmpty())
            continue;
        bool ok = false;
        const int code = codeText.toInt(&ok);
        if (!ok)
            continue;
        const int i = FindWordIndex(code);
        if (i < 1)
            continue;
        ItemUserComment[i] = TrimmedString(comment);
        ItemUserCommentType[i] = 0;
        const int type = TrimBlanks(kind).toInt();
        if (type == 1 || type == 3) {
            ItemUserCommentType[i] = type;
            ItemType[i] = type;
        }
    }
    if (exists)
        CommentsChanged = 0;
}

} // namespace wordbase
