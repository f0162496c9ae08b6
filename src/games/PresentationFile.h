#pragma once
// The ".pre" file of a picture presentation: a ten-line header (title, two numbers, the scene
// picture and four flags, each behind a fixed-width label) and up to 15 word lines of nine
// "="-separated fields.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bonus {

inline constexpr int MaxPresentationWords = 15;
inline constexpr int MaxPresentationPixel = 100000;

struct PresentationWord
{
    QString Sound;       // field 1; its first character is not part of the file name
    QString Word;        // field 2, special characters decoded
    QString Translation; // field 3
    int X = 0, Y = 0;    // the spot on the scene picture
    int AreaLeft = 0, AreaTop = 0, AreaWidth = 0, AreaHeight = 0;
    bool AreaContains(int x, int y) const
    {
        return x >= AreaLeft && x <= AreaLeft + AreaWidth && y >= AreaTop && y <= AreaTop + AreaHeight;
    }
};

struct PresentationData
{
    QString Title;
    QString Picture; // a plain file name in "bonus\prezentacje\"
    bool ShowNotes = false;
    bool ShowWords = false;
    bool MatchByArea = false;
    bool MatchByMarker = false;
    QList<PresentationWord> Words;
};

// Nothing when the header is short, the picture name would leave its folder, or a number
// field of a word line is not a number. Blank lines among the words are skipped.
std::optional<PresentationData> ParsePresentation(const QStringList &lines, int language);

} // namespace bonus
