/*
 * Parses the arranging exercise's pair lines and reads the "<pl>" marker on the texts shown.
 */
#include "games/ArrangingFile.h"

#include "core/TextRoutines.h"
#include "games/BonusFileFields.h"
#include "games/BonusSpecialChars.h"

namespace bonus {

std::optional<ArrangingData> ParseArranging(const QStringList &lines, int language)
{
    if (lines.size() < 4)
        return std::nullopt;
    ArrangingData a;
    a.Title = lines[0].mid(5);
    a.Instruction = InstructionAfterLabel(lines[3], 10);
    for (qsizetype n = 4; n < lines.size() && a.Pairs.size() < MaxArrangingPairs; ++n) {
        if (text::Trim(lines[n]).isEmpty())
            continue;
        // "a=b=3=" splits into four parts, the last one empty, so a line without its closing "="
        // is rejected.
        const QStringList parts = lines[n].split(QLatin1Char('='));
        if (parts.size() < 4)
            return std::nullopt;
        const std::optional<int> number = FileNumber(parts[2]);
        if (!number)
            return std::nullopt;
        a.Pairs.append({DecodeSpecialChars(text::Trim(parts[0]), language),
                        DecodeSpecialChars(text::Trim(parts[1]), language), *number});
    }
    // Checked after reading, against the pairs actually read: with three pairs, a number 4 rejects
    // the whole file.
    for (const ArrangingPair &p : a.Pairs)
        if (p.Number < 1 || p.Number > a.Pairs.size())
            return std::nullopt;
    return a;
}

bool IsPolishText(const QString &text)
{
    return text.startsWith(QLatin1String("<pl>"));
}

QString ShownText(const QString &text)
{
    // Drops the four characters of "<pl>".
    return IsPolishText(text) ? text.mid(4) : text;
}

} // namespace bonus
