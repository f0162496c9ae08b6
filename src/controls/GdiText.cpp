#include "controls/GdiText.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <cmath>
#include <memory>

namespace {

struct LineMetrics
{
    int ascent;
    int descent;
};

// Windows places text by the font's "win" ascent and descent (which leave room for the
// accents of capitals such as Ć or Ż); Qt may use the smaller typographic ones. Use the
// larger of the two so that nothing is cut off at the top of a line.
LineMetrics lineMetrics(const QFont &font)
{
    static QHash<QString, LineMetrics> cache;
    const QString key = font.key();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    const QFontMetrics fm(font);
    LineMetrics m{fm.ascent(), fm.descent()};
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() >= 78 && raw.unitsPerEm() > 0) {
        const double em = raw.unitsPerEm();
        const double winAscent = qFromBigEndian<quint16>(os2.constData() + 74);
        const double winDescent = qFromBigEndian<quint16>(os2.constData() + 76);
        // Fonts whose tables do not fit their em square keep Qt's measures.
        if (winAscent <= 3 * em && winDescent <= 3 * em) {
            m.ascent = qMax(m.ascent, int(std::lround(winAscent * raw.pixelSize() / em)));
            m.descent = qMax(m.descent, int(std::lround(winDescent * raw.pixelSize() / em)));
        }
    }
    // The substitute faces draw some accented capitals above their win ascent (Ż, Ć, Ó of a
    // caption would lose their marks at the top of a line): the line reaches their top.
    const int accentTop = -fm.tightBoundingRect(QStringLiteral("ŻÓŚĆŃŹÉÈÊÂÎÖÜÀÁĘÑ")).top();
    m.ascent = qMax(m.ascent, accentTop);
    cache.insert(key, m);
    return m;
}

// "&x" marks a mnemonic unless DT_NOPREFIX: the ampersand is not shown, "&&" shows one.
QString withoutPrefixes(const QString &text, unsigned flags)
{
    if ((flags & DT_NOPREFIX) || !text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        out += text[i];
    }
    return out;
}

struct Laid
{
    QTextLayout *layout;
    QList<QRectF> lines;   // x, y, width of every line (height = line height)
    int lineHeight;
    int width;
};

// Lays the text out the way DrawText does: lines of the font's full height one under the
// other, each aligned on its own, word breaks only with DT_WORDBREAK.
void layOut(QTextLayout &layout, const QFont &font, const QRect &rect, const QString &text, unsigned flags,
            Laid &out)
{
    const LineMetrics lm = lineMetrics(font);
    const bool single = flags & DT_SINGLELINE;
    const bool wrap = (flags & DT_WORDBREAK) && !single;
    QString t = withoutPrefixes(text, flags);
    if (single) {
        t.replace(QLatin1String("\r\n"), QLatin1String(" "));
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        if (flags & DT_END_ELLIPSIS)
            t = QFontMetrics(font).elidedText(t, Qt::ElideRight, rect.width());
    } else {
        t.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
        t.replace(QLatin1Char('\n'), QChar::LineSeparator);
        t.replace(QLatin1Char('\r'), QChar::LineSeparator);
    }
    layout.setText(t);
    layout.setFont(font);
    QTextOption opt;
    opt.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    if (flags & DT_EXPANDTABS)
        opt.setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')) * 8);
    layout.setTextOption(opt);
    const QFontMetrics fm(font);
    const double overhang = qMax(0.0, -QFontMetricsF(font).minRightBearing());
    auto lineExtent = [&](const QTextLine &line) {
        QString s = t.mid(line.textStart(), line.textLength());
        while (!s.isEmpty() && (s.back().isSpace() || s.back() == QChar::LineSeparator))
            s.chop(1);
        return fm.horizontalAdvance(s);
    };
    layout.beginLayout();
    out.lineHeight = lm.ascent + lm.descent;
    out.width = 0;
    int y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // DrawText breaks by the text extent alone (whole pixels, the advance rounded); Qt also
        // counts the overhang of a line's last letter. Allow for the overhang, then take the
        // line back to Qt's own measure when its extent does not fit after all.
        if (wrap) {
            const int width = qMax(1, rect.width());
            line.setLineWidth(width + 0.5 + overhang);
            if (overhang > 0 && lineExtent(line) > width)
                line.setLineWidth(width + 0.5);
        } else
            line.setNumColumns(int(t.size()));
        line.setPosition(QPointF(0, y + lm.ascent - line.ascent()));
        // A line is as wide as the text extent of its characters (trailing break spaces left
        // out), so that aligned and measured text agree with WideTextWidth.
        const int w = lineExtent(line);
        out.lines << QRectF(0, y, w, out.lineHeight);
        out.width = qMax(out.width, w);
        y += out.lineHeight;
    }
    layout.endLayout();
    out.layout = &layout;
}

} // namespace

int WideTextWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int WideTextHeight(const QFont &font, const QString &)
{
    const LineMetrics lm = lineMetrics(font);
    return lm.ascent + lm.descent;
}

int WideTextWidth(const QPainter &canvas, const QString &text)
{
    return WideTextWidth(canvas.font(), text);
}

int WideTextHeight(const QPainter &canvas, const QString &text)
{
    return WideTextHeight(canvas.font(), text);
}

int WideTextAscent(const QFont &font)
{
    return lineMetrics(font).ascent;
}

void WideTextOut(QPainter &canvas, int x, int y, const QString &text)
{
    canvas.drawText(QPoint(x, y + WideTextAscent(canvas.font())), text);
}

namespace {

// Laying a text out (shaping it) costs about as much as drawing it, and windows draw the same
// texts at the same widths again and again: the answers of a list at every verdict, captions
// at every repaint, each measured first. The last layouts are kept; drawing or measuring a
// kept one uses the same object.
struct KeptLayout
{
    QTextLayout layout;
    Laid laid;
};

// The whole font takes part, not only its key: two fonts that differ in antialiasing, say,
// lay out alike but must not draw alike.
struct LayoutKey
{
    QFont font;
    int width;
    unsigned flags;
    QString text;
    bool operator==(const LayoutKey &) const = default;
};

size_t qHash(const LayoutKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.font, k.width, k.flags, k.text);
}

const KeptLayout &keptLayout(const QFont &font, const QRect &rect, const QString &text, unsigned flags)
{
    static QHash<LayoutKey, std::shared_ptr<KeptLayout>> kept;
    LayoutKey key{font, rect.width(), flags, text};
    const auto it = kept.constFind(key);
    if (it != kept.constEnd())
        return **it;
    if (kept.size() >= 256)
        kept.clear();
    auto made = std::make_shared<KeptLayout>();
    layOut(made->layout, font, rect, text, flags, made->laid);
    return **kept.insert(std::move(key), std::move(made));
}

} // namespace

QRect WideCalcTextRect(const QFont &font, const QRect &rect, const QString &text, unsigned flags)
{
    if (text.isEmpty())
        return QRect(rect.left(), rect.top(), 0, WideTextHeight(font, text));
    const Laid &laid = keptLayout(font, rect, text, flags).laid;
    return QRect(rect.left(), rect.top(), laid.width, int(laid.lines.size()) * laid.lineHeight);
}

int WideDrawText(QPainter &canvas, QRect &rect, const QString &text, unsigned flags)
{
    if (flags & DT_CALCRECT) {
        rect = WideCalcTextRect(canvas.font(), rect, text, flags);
        return rect.height();
    }
    if (text.isEmpty())
        return 0;
    const KeptLayout &kept = keptLayout(canvas.font(), rect, text, flags);
    const QTextLayout &layout = kept.layout;
    const Laid &laid = kept.laid;
    const int total = int(laid.lines.size()) * laid.lineHeight;
    int top = rect.top();
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            top = rect.top() + (rect.height() - total) / 2;
        else if (flags & DT_BOTTOM)
            top = rect.top() + rect.height() - total;
    }
    canvas.save();
    if (!(flags & DT_NOCLIP))
        canvas.setClipRect(rect, Qt::IntersectClip);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int w = int(laid.lines[i].width());
        int x = rect.left();
        if (flags & DT_CENTER)
            x = rect.left() + (rect.width() - w) / 2;
        else if (flags & DT_RIGHT)
            x = rect.left() + rect.width() - w;
        line.draw(&canvas, QPointF(x - line.x(), top));
    }
    canvas.restore();
    return total;
}
