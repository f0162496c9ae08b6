#include "core/ExerciseList.h"

#include "core/AnsiTextFile.h"
#include "core/Clock.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/TextRoutines.h"
#include "platform/FilePath.h"

namespace results {

void GenerateCwInfo()
{
    // Records above the new count must not reappear as stale entries later.
    ClearCwInfo();
    const platform::TDateTime now = platform::toTDateTime(core::now());
    QStringList lines;
    text::ReadAnsiFile(platform::joinPath(paths::BaseDir, u"cwa_s.txt"), lines);
    for (const QString &raw : lines) {
        if (CwInfoCount >= max_cw_info)
            break;
        const QString line = text::Trim(raw);
        const qsizetype p1 = line.indexOf(QLatin1Char('='));
        const qsizetype p2 = p1 < 0 ? -1 : line.indexOf(QLatin1Char('='), p1 + 1);
        const qsizetype p3 = p2 < 0 ? -1 : line.indexOf(QLatin1Char('='), p2 + 1);
        if (p3 < 0)
            continue;
        const QString type = line.left(p1);
        const QString listName = line.mid(p1 + 1, p2 - p1 - 1);
        const QString title = line.mid(p2 + 1, p3 - p2 - 1);
        TCwInfo r;
        r.Name = LowerAscii(listName).left(50);
        r.Title = title.left(120);
        r.ResultDate = now;
        r.Score = 0;
        r.Digit = static_cast<quint8>(listName.size() >= 5 ? text::StrToIntOrZero(listName.mid(4, 1)) : 0);
        r.Completed = 0;
        r.Level = 0;
        r.TimesDone = 0;
        r.Kind = type == QLatin1String("7") ? 80 : 81;
        r.ShortText = listName.mid(1, 2);
        cw_info[++CwInfoCount] = r;
        CwInfoSpecial[CwInfoCount] = false;
    }
}

} // namespace results
