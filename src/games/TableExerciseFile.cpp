/*
 * Turns the lines of a table-exercise file into TableData. lines[0] gives the title after its
 * first five characters. lines[3] to lines[5] give the instruction and the column and row counts,
 * each taken from the second '='-separated field. lines[6] gives the headers and lines[7] the
 * words. Any count or word column that FileNumber rejects drops the whole result.
 */
#include "games/TableExerciseFile.h"

#include "core/TextRoutines.h"
#include "games/BonusFileFields.h"

namespace bonus {

std::optional<TableData> ParseTableExercise(const QStringList &lines)
{
    if (lines.size() < 8)
        return std::nullopt;
    const auto field2 = [&](int line) { return text::GetFieldUni(2, lines[line], QLatin1Char('=')); };
    TableData t;
    t.Title = lines[0].mid(5);
    t.Instruction = text::Trim(field2(3));
    const std::optional<int> columns = FileNumber(field2(4));
    const std::optional<int> rows = FileNumber(field2(5));
    if (!columns || !rows)
        return std::nullopt;
    t.Columns = qBound(0, *columns, MaxTableColumns);
    // The file gives one row less than the table has.
    t.Rows = *rows < 0 ? 0 : qMin(*rows, MaxTableRows - 1) + 1;
    t.Headers = FieldsUntilEmpty(lines[6], 2, MaxTableColumns);
    for (const QString &item : FieldsUntilEmpty(lines[7], 2, MaxTableWords)) {
        // Missing '*' parts come out empty through value(), and only a column that FileNumber
        // rejects fails the file.
        const QStringList parts = item.split(QLatin1Char('*'));
        TableWord w;
        w.Text = parts.value(0);
        const std::optional<int> col = FileNumber(parts.value(1));
        if (!col)
            return std::nullopt;
        w.RightCol = *col;
        w.Explanation = parts.value(2);
        t.Words.append(w);
    }
    return t;
}

} // namespace bonus
