/*
 * Splits hint text at single spaces into word runs, placed left to right from x 10, with 20 pixels
 * per line. A <B> in a word turns bold on from that word, a </B> turns it off after it, and a bare
 * <BR> word starts a new line at x 10. The widest x reached becomes the layout width.
 */
#include "controls/HintMarkup.h"

#include <algorithm>

namespace controls {

HintLayout layoutHintMarkup(const QString &text, const HintMeasure &measure)
{
    HintLayout out;
    QString rest = text;
    int x = 10;
    bool bold = false;
    while (!rest.isEmpty()) {
        const qsizetype space = rest.indexOf(QLatin1Char(' '));
        QString word = space < 0 ? rest : rest.left(space);
        rest = space < 0 ? QString() : rest.mid(space + 1);

        bool boldOffAfter = false;
        const qsizetype on = word.indexOf(QLatin1String("<B>"));
        if (on >= 0) {
            bold = true;
            word.remove(on, 3);
        }
        const qsizetype off = word.indexOf(QLatin1String("</B>"));
        if (off >= 0) {
            word.remove(off, 4);
            boldOffAfter = true;
        }
        if (word == QLatin1String("<BR>")) {
            x = 10;
            ++out.lines;
        } else {
            out.runs.push_back({word, x, (out.lines - 1) * 20 + 2, bold});
            // Each run moves x on by its width plus a 4-pixel gap; without a measure function only
            // the gap is added.
            x += (measure ? measure(word, bold) : 0) + 4;
        }
        if (boldOffAfter)
            bold = false;
        out.width = std::max(out.width, x);
    }
    return out;
}

} // namespace controls
