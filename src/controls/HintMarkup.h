#pragma once
// The small markup of the program's hint text: words separated by spaces, "<B>" in a word
// turns bold red on, "</B>" turns it off after that word, the word "<BR>" starts a new line.
#include <QString>
#include <QVector>
#include <functional>

namespace controls {

struct HintRun
{
    QString text;
    int x = 0;
    int y = 0;
    bool bold = false;
};

struct HintLayout
{
    QVector<HintRun> runs;
    int width = 10; // widest x reached
    int lines = 1;
};

// Width of a word in the hint font, bold or not.
using HintMeasure = std::function<int(const QString &word, bool bold)>;

HintLayout layoutHintMarkup(const QString &text, const HintMeasure &measure);

} // namespace controls
