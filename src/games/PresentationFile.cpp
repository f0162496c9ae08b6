#include "games/PresentationFile.h"

#include "core/TextRoutines.h"
#include "games/BonusFileFields.h"
#include "games/BonusSpecialChars.h"
#include "platform/FilePath.h"

namespace bonus {

std::optional<PresentationData> ParsePresentation(const QStringList &lines, int language)
{
    if (lines.size() < 10)
        return std::nullopt;
    PresentationData p;
    p.Title = lines[0].mid(5);
    p.Picture = ValueAfterLabel(lines[3], 8);
    if (!platform::isConfinedName(p.Picture))
        return std::nullopt;
    // A flag is on only when its value is exactly "1"; any other text, including a blank, reads as
    // off.
    const auto flag = [&](int line, int label) { return ValueAfterLabel(lines[line], label) == QLatin1String("1"); };
    p.ShowNotes = flag(4, 12);
    p.ShowWords = flag(5, 11);
    p.MatchByArea = flag(6, 10);
    p.MatchByMarker = flag(7, 10);
    // Once MaxPresentationWords words are taken the loop stops, so later lines are never checked,
    // even malformed ones.
    for (qsizetype n = 10; n < lines.size() && p.Words.size() < MaxPresentationWords; ++n) {
        const QString &line = lines[n];
        if (text::Trim(line).isEmpty())
            continue;
        const auto field = [&](int i) { return text::Trim(text::GetFieldUni(i, line, QLatin1Char('='))); };
        // Eight separators give the nine fields; a short line fails the whole file rather than
        // being skipped.
        if (line.count(QLatin1Char('=')) < 8)
            return std::nullopt;
        PresentationWord w;
        w.Sound = field(1);
        w.Word = DecodeSpecialChars(field(2), language);
        w.Translation = field(3);
        int *numbers[] = {&w.X, &w.Y, &w.AreaLeft, &w.AreaTop, &w.AreaWidth, &w.AreaHeight};
        for (int i = 0; i < 6; ++i) {
            const std::optional<int> v = FileNumber(field(4 + i));
            if (!v)
                return std::nullopt;
            // Pixels of a picture: held to a range whose sums cannot overflow.
            *numbers[i] = qBound(-MaxPresentationPixel, *v, MaxPresentationPixel);
        }
        p.Words.append(w);
    }
    return p;
}

} // namespace bonus
