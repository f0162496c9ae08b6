#include "controls/TextFit.h"

#include "controls/GdiText.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace controls {

QFont StepFontDown(const QFont &font, const std::function<bool(const QFont &)> &fits)
{
    if (fits(font))
        return font;
    const bool pixels = font.pixelSize() > 0;
    const int own = pixels ? font.pixelSize() : font.pointSize();
    const int minimum = pixels ? ReadablePixels : ReadablePoints;
    if (own <= minimum)
        return font;
    QFont f = font;
    for (int size = own - 1; size >= minimum; --size) {
        if (pixels)
            f.setPixelSize(size);
        else
            f.setPointSize(size);
        if (fits(f))
            return f;
    }
    return f;
}

QVector<int> ShareLines(const QVector<int> &needs, int available)
{
    QVector<int> given(needs.size(), 0);
    QVector<int> order;
    for (int i = 0; i < needs.size(); ++i)
        if (needs[i] > 0)
            order.append(i);
    // Those that need least first: each takes its need or an even share of what is left,
    // whichever is less, so what a short text leaves over goes to the long ones.
    std::stable_sort(order.begin(), order.end(), [&needs](int a, int b) { return needs[a] < needs[b]; });
    int left = available;
    for (int k = 0; k < order.size(); ++k) {
        const int i = order[k];
        const int waiting = int(order.size()) - k;
        // Rounded up: a line that does not divide evenly goes to the text that comes first.
        const int share = std::max(1, (left + waiting - 1) / waiting);
        given[i] = std::min(needs[i], share);
        left = std::max(0, left - given[i]);
    }
    return given;
}

namespace {

struct Wrapped
{
    QStringList lines;
    QVector<bool> continuesWord; // the line goes on with a word the line before broke
};

// The lines of a text wrapped at `width`: between words, inside a word only where the word
// alone is wider than the width.
Wrapped wrapText(const QFont &font, const QString &text, int width)
{
    Wrapped out;
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : t.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            out.lines << QString();
            out.continuesWord << false;
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            out.lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            // A line that starts where the text may not break continues a word.
            breaks.setPosition(line.textStart());
            out.continuesWord << (line.textStart() > 0 && !breaks.isAtBoundary());
        }
        layout.endLayout();
    }
    return out;
}

} // namespace

QStringList WrapLines(const QFont &font, const QString &text, int width)
{
    return wrapText(font, text, width).lines;
}

CutText KeepLines(const QFont &font, const QString &text, int width, int maxLines)
{
    maxLines = std::max(1, maxLines);
    CutText out;
    // A text that fits the lines as it is keeps its own wrapping.
    if (FitsWrapped(font, text, QSize(width, maxLines * WideTextHeight(font, text)))) {
        out.text = text;
        return out;
    }
    // A pixel to spare: the lines are drawn by a layout that rounds each letter's advance.
    const int room = std::max(1, width - 1);
    const Wrapped wrapped = wrapText(font, text, room);
    QStringList lines = wrapped.lines;
    out.brokenWord = wrapped.continuesWord.mid(0, maxLines).contains(true);
    if (lines.size() > maxLines) {
        lines.erase(lines.begin() + maxLines, lines.end());
        const QFontMetrics fm(font);
        QString &last = lines.last();
        if (fm.horizontalAdvance(last + CutMark) <= room)
            last += CutMark;
        else
            last = fm.elidedText(last + QStringLiteral("    "), Qt::ElideRight, room);
        out.cut = true;
    }
    out.text = lines.join(QLatin1Char('\n'));
    return out;
}

bool FitsWrapped(const QFont &font, const QString &text, const QSize &box)
{
    if (text.isEmpty())
        return true;
    const QRect r = WideCalcTextRect(font, QRect(0, 0, box.width(), 0), text, DT_WORDBREAK);
    return r.width() <= box.width() && r.height() <= box.height();
}

FittedText FitWrapped(const QFont &font, const QString &text, const QSize &box)
{
    FittedText out;
    out.font = StepFontDown(font, [&](const QFont &f) { return FitsWrapped(f, text, box); });
    if (FitsWrapped(out.font, text, box)) {
        out.text = text;
        return out;
    }
    const int lineHeight = std::max(1, WideTextHeight(out.font, text));
    const CutText kept = KeepLines(out.font, text, box.width(), box.height() / lineHeight);
    out.text = kept.text;
    out.cut = kept.cut;
    out.brokenWord = kept.brokenWord;
    return out;
}

FittedText FitParagraphs(const QFont &font, QStringList paragraphs, const QVector<bool> &mayCut, const QSize &box)
{
    while (!paragraphs.isEmpty() && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    const QString whole = paragraphs.join(QLatin1Char('\n'));
    FittedText out;
    out.font = StepFontDown(font, [&](const QFont &f) { return FitsWrapped(f, whole, box); });
    out.text = whole;
    if (FitsWrapped(out.font, whole, box))
        return out;
    const int lineHeight = std::max(1, WideTextHeight(out.font, whole));
    int available = box.height() / lineHeight;
    QVector<int> needs(paragraphs.size(), 0);
    for (int i = 0; i < paragraphs.size(); ++i) {
        const int n = std::max(1, int(WrapLines(out.font, paragraphs[i], box.width() - 1).size()));
        if (mayCut.value(i))
            needs[i] = n;
        else
            available -= n;
    }
    const QVector<int> lines = ShareLines(needs, std::max(0, available));
    QStringList shown;
    for (int i = 0; i < paragraphs.size(); ++i) {
        if (!mayCut.value(i)) {
            shown << paragraphs[i];
            continue;
        }
        const CutText kept = KeepLines(out.font, paragraphs[i], box.width(), lines[i]);
        shown << kept.text;
        out.cut = out.cut || kept.cut;
    }
    out.text = shown.join(QLatin1Char('\n'));
    return out;
}

} // namespace controls
