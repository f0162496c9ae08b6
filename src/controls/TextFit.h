#pragma once
// Fitting a text into the room a screen gives it: wrapped at the width, the font stepped down
// a size at a time to a readable minimum, and only then cut to the lines that fit, the last
// ending in "…" so that the learner sees it was cut. Measured as GdiText lays text out
// (DT_WORDBREAK), so what fits here is what WideDrawText draws whole.
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace controls {

// The smallest size a text is stepped down to: the size of the program's own small print,
// 8 points (11 pixels at 96 dpi). Fonts set in pixels step by pixels, others by points.
inline constexpr int ReadablePoints = 8;
inline constexpr int ReadablePixels = 11;

// The mark that ends a cut text.
inline const QString CutMark = QStringLiteral("…");

// The least room a text keeps from the edge of what holds it (a window, a card) and from the
// buttons under it: as much as the dialogs keep, at the least, under their lowest buttons.
inline constexpr int TextMargin = 10;

// The font at its own size when `fits` holds there; else at the largest smaller size down to
// the readable minimum at which it holds; else at that minimum. A font already below the
// minimum is only ever tried at its own size.
QFont StepFontDown(const QFont &font, const std::function<bool(const QFont &)> &fits);

// Lines for texts that need needs[i] lines each, when `available` lines are all there is:
// each gets what it needs when everything fits; otherwise the texts that need least keep
// their lines and the others share what is left evenly, a line left over going to the text
// that comes first. Every text that needs a line gets at least one, even when that is more
// than available.
QVector<int> ShareLines(const QVector<int> &needs, int available);

// The text's lines word-wrapped at `width` in the font (line breaks kept), a word wider than
// the width broken where it has to be.
QStringList WrapLines(const QFont &font, const QString &text, int width);

struct CutText
{
    QString text;     // the lines joined by '\n'
    bool cut = false; // the text needed more lines
    bool brokenWord = false; // a word wider than the width was broken inside
};
// At most maxLines (at least 1) of the text's wrapped lines; when it needs more, the last one
// kept ends in the cut mark, which fits the width with it. A text that fits as it is comes
// back unchanged.
CutText KeepLines(const QFont &font, const QString &text, int width, int maxLines);

// True when the text drawn with DT_WORDBREAK in `box` shows whole: no line wider than the box
// and all lines within its height.
bool FitsWrapped(const QFont &font, const QString &text, const QSize &box);

struct FittedText
{
    QFont font;
    QString text;     // the text, or its lines that fit ending in the cut mark
    bool cut = false;
    bool brokenWord = false; // a word too wide for the box was broken inside
};
// The text wrapped into `box`: the font stepped down until it fits whole; at the minimum, as
// many lines as the box holds.
FittedText FitWrapped(const QFont &font, const QString &text, const QSize &box);

// Lines of text (a paragraph each) wrapped into `box` as one text: the font stepped down
// until all of it fits; at the minimum, the lines that must stay whole keep theirs and the
// others (mayCut[i]) share what is left, each cut one ending in the cut mark.
FittedText FitParagraphs(const QFont &font, QStringList paragraphs, const QVector<bool> &mayCut, const QSize &box);

} // namespace controls
