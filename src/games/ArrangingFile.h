#pragma once
// The ".ust" file of the arranging exercise: the bonus header, the instruction, and up to 13
// pair lines "left=right=number=", where number is the position of the right text that
// belongs to the line's left text.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bonus {

inline constexpr int MaxArrangingPairs = 13;

struct ArrangingPair
{
    QString Left;  // special characters decoded
    QString Right;
    int Number = 0; // 1-based position among the pair lines
};

struct ArrangingData
{
    QString Title;
    QString Instruction;
    QList<ArrangingPair> Pairs;
};

// Nothing when a line is missing, or a pair line lacks its three "="-ended parts or names a
// position that is no pair line. Blank lines are skipped; at most 13 pairs are read.
std::optional<ArrangingData> ParseArranging(const QStringList &lines, int language);

// "<pl>" at the start marks a Polish text; the text as drawn.
bool IsPolishText(const QString &text);
QString ShownText(const QString &text);

} // namespace bonus
