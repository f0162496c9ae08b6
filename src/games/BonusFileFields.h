#pragma once
// Small readers shared by the parsers of the bonus files.
#include <QString>
#include <QStringList>
#include <optional>

namespace bonus {

// The value behind a fixed-width label, trimmed (empty when the line is shorter).
QString ValueAfterLabel(const QString &line, int labelWidth);
// The text after the label up to the first "=", trimmed.
QString InstructionAfterLabel(const QString &line, int labelWidth);
// A whole number of a file, trimmed; nothing for anything else.
std::optional<int> FileNumber(const QString &text);
// Fields 2, 3, ... of a "="-separated line (field 1 is its label) up to the first empty
// one, at most `cap` of them.
QStringList FieldsUntilEmpty(const QString &line, int firstField, int cap);
// What the learner is told when a bonus file cannot be used.
QString DamagedFileMessage(const QString &fileName);

} // namespace bonus
