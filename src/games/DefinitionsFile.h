#pragma once
// The ".def" file of the definitions exercise: the bonus header, the instruction, and one
// line of items "word*definition*hint" separated by "=".
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bonus {

inline constexpr int MaxDefinitions = 12;

struct DefinitionItem
{
    QString Word;
    QString Definition;
    QString Hint;
};

struct DefinitionsData
{
    QString Title;
    QString Instruction;
    QList<DefinitionItem> Items;
};

// Nothing when a line is missing. At most 12 items; missing parts of an item are empty.
std::optional<DefinitionsData> ParseDefinitions(const QStringList &lines);

} // namespace bonus
