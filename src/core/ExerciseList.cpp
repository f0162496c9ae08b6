/*
 * Builds the results table cw_info from the course list cwa_s.txt. It first clears the table, then
 * adds one record per well-formed line, with index 0 unused, stopping at max_cw_info. Each record
 * takes the current time as its result date and starts with zero score, level and counts.
 */
#include "core/ExerciseList.h"

#include "core/AnsiTextFile.h"
#include "core/FieldSplit.h"
#include "core/Clock.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/TextRoutines.h"
#include "platform/FilePath.h"

namespace results {

QString CourseListFile()
{
    return platform::joinPath(paths::BaseDir, u"cwa_s.txt");
}

void GenerateCwInfo()
{
    // Records above the new count must not reappear as stale entries later.
    ClearCwInfo();
    const platform::TDateTime now = platform::toTDateTime(core::now());
    QStringList lines;
    text::ReadAnsiFile(CourseListFile(), lines);
    for (const QString &raw : lines) {
        if (CwInfoCount >= max_cw_info)
            break;
        const QString line = text::Trim(raw);
        const text::FieldSplit fields(line, u'=', 3);
        // All three fields must be closed, so a line needs a trailing "="; "7=list=title" without
        // one is skipped.
        if (!fields.field(3).closed)
            continue;
        // Only the whole line is trimmed, not each field, so a type written as "7 " with a space
        // does not match "7".
        const QString type = fields.field(1).text.toString();
        const QString listName = fields.field(2).text.toString();
        const QString title = fields.field(3).text.toString();
        TCwInfo r;
        // The name is kept lowercased and at most 50 characters long; the title is kept to at most
        // 120.
        r.Name = LowerAscii(listName).left(50);
        r.Title = title.left(120);
        r.ResultDate = now;
        r.Score = 0;
        // The fifth character of the list name is read as a digit: "abcd3x" gives 3. Names shorter
        // than five characters give 0.
        r.Digit = static_cast<quint8>(listName.size() >= 5 ? text::StrToIntOrZero(listName.mid(4, 1)) : 0);
        r.Completed = 0;
        r.Level = 0;
        r.TimesDone = 0;
        // A type of exactly "7" gives category 80; any other type gives 81.
        r.Kind = type == QLatin1String("7") ? 80 : 81;
        r.ShortText = listName.mid(1, 2);
        // The count is raised before the store, so the records fill indexes 1..CwInfoCount.
        cw_info[++CwInfoCount] = r;
        CwInfoSpecial[CwInfoCount] = false;
    }
}

} // namespace results
