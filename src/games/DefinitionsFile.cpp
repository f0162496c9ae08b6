#include "games/DefinitionsFile.h"

#include "core/TextRoutines.h"
#include "games/BonusFileFields.h"

namespace bonus {

std::optional<DefinitionsData> ParseDefinitions(const QStringList &lines)
{
    if (lines.size() < 5)
        return std::nullopt;
    DefinitionsData d;
    d.Title = lines[0].mid(5);
    d.Instruction = InstructionAfterLabel(lines[3], 10);
    const QString items = lines[4].mid(qMin<qsizetype>(7, lines[4].size()));
    for (const QString &item : FieldsUntilEmpty(items, 1, MaxDefinitions)) {
        const QStringList parts = item.split(QLatin1Char('*'));
        // A part missing from an item comes back empty; for example, "dom*house" gets an empty
        // hint.
        d.Items.append({text::Trim(parts.value(0)), text::Trim(parts.value(1)), text::Trim(parts.value(2))});
    }
    return d;
}

} // namespace bonus
