/*
 * Flows a gap sentence's pieces left to right in lines of lineHeight, wrapping when a piece would
 * cross the limit, and returns them in order. Words carry gap 0, gap fields carry their number,
 * and the meaning's words carry -1. GapSentenceFrame turns these into fields and painted words.
 */
#include "GapSentenceLayout.h"

namespace exercise {

QList<PlacedGapPiece> LayoutGapSentence(const GapSentence &sentence, const QString &meaning, int frameWidth,
                                        int lineHeight, const std::function<int(const QString &)> &wordWidth,
                                        const std::function<int(const QString &)> &meaningWidth)
{
    QList<PlacedGapPiece> out;
    const int left = 4;
    // The limit never drops below left + 1, even for a frame narrower than 9 px.
    const int limit = std::max(left + 1, frameWidth - 8);
    int x = left, y = 4;
    auto place = [&](int width, const QString &text, int gap) {
        // A piece wraps only when its line already holds something, so a piece wider than the line
        // stays on an empty line instead of wrapping forever. With frameWidth 640 the limit is
        // 632: a 50-px piece at x 600 moves to the next line.
        if (x > left && x + width > limit) {
            x = left;
            y += lineHeight;
        }
        out.append({QRect(x, y, width, lineHeight - 2), text, gap});
        x += width;
    };
    for (const GapSegment &s : sentence.segments) {
        if (s.gap >= 1 && s.gap <= 3) {
            // A gap with an empty answer gets neither a field nor text. Gap numbers outside 1..3
            // are laid out as text.
            if (!sentence.gapAnswers[s.gap].isEmpty())
                place(GapFieldWidth + 4, QString(), s.gap);
            continue;
        }
        for (const QString &w : s.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            place(wordWidth(w + QLatin1Char(' ')), w, 0);
    }
    if (!meaning.isEmpty()) {
        x = left;
        // The meaning starts one and a half lines below the last line: with lineHeight 30, 45 px
        // lower.
        y += lineHeight + lineHeight / 2;
        for (const QString &w : meaning.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            place((meaningWidth ? meaningWidth : wordWidth)(w + QLatin1Char(' ')), w, -1);
    }
    return out;
}

} // namespace exercise
