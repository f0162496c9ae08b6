/*
 * Turns the feedback markup into lines of styled runs and rewraps them to a pixel width.
 * ParseFeedbackMarkup scans one character at a time, keeping a current style that each tag changes
 * and cutting a run at every tag. WrapFeedbackLines rebreaks each parsed line with a measuring
 * function the caller gives. Lines that fit pass through untouched; the others are fed word by
 * word to LineBreaker. FeedbackPlainText joins the runs back into text. The style carries across
 * "<br>", so a line break does not end italic, bold or the foreign script.
 */
#include "FeedbackMarkup.h"

#include <algorithm>

namespace exercise {

namespace {
struct Tag
{
    const char16_t *name;
    // These kind numbers are the cases of the switch in ParseFeedbackMarkup.
    int kind;  // 0 break, 1 italic on, 2 off, 3 bold on, 4 off, 5 foreign, 6 Polish
};
// Only these exact strings are tags, compared without regard to case. No tag is a prefix of
// another, so their order in the table does not change which one matches.
constexpr Tag kTags[] = {{u"<br>", 0},      {u"<i>", 1},        {u"</i>", 2}, {u"<b>", 3},
                         {u"</b>", 4},      {u"<charset>", 5},  {u"<polski>", 6}};
} // namespace

QList<QList<FeedbackRun>> ParseFeedbackMarkup(const QString &markup)
{
    QList<QList<FeedbackRun>> lines;
    // Empty markup gives no lines. Any other markup gives at least one line, though that line may
    // hold no runs, as with "<b>" alone.
    if (markup.isEmpty())
        return lines;
    QList<FeedbackRun> line;
    FeedbackRun run;
    // flush keeps only runs with text, so tags in a row leave no empty run. The style flags stay
    // for the next run.
    auto flush = [&] {
        if (!run.text.isEmpty())
            line.append(run);
        run.text.clear();
    };
    int pos = 0;
    while (pos < markup.size()) {
        int matched = -1;
        int length = 0;
        if (markup.at(pos) == QLatin1Char('<')) {
            for (const Tag &t : kTags) {
                const QString name = QString::fromUtf16(t.name);
                // Near the end, mid yields a shorter view, which never equals the tag, so a late
                // "<" is taken as text.
                if (QStringView(markup).mid(pos, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                    matched = t.kind;
                    length = int(name.size());
                    break;
                }
            }
        }
        if (matched < 0) {
            run.text += markup.at(pos++);
            continue;
        }
        flush();
        pos += length;
        switch (matched) {
        case 0:
            // Every "<br>" closes the current line even when it is empty. "a<br><br>b" gives three
            // lines, the middle one with no runs.
            lines.append(line);
            line.clear();
            break;
        case 1: run.italic = true; break;
        case 2: run.italic = false; break;
        case 3: run.bold = true; break;
        case 4: run.bold = false; break;
        case 5: run.foreign = true; break;
        case 6: run.foreign = false; break;
        }
    }
    // The last line is appended even when it is empty, as after a trailing "<br>".
    flush();
    lines.append(line);
    return lines;
}

namespace {

bool sameStyle(const FeedbackRun &a, const FeedbackRun &b)
{
    return a.italic == b.italic && a.bold == b.bold && a.foreign == b.foreign;
}

// Builds the broken lines of one line of the markup.
class LineBreaker
{
public:
    // Clamping the width to at least 1 keeps the breaker working when the width is zero or
    // negative; breakWord then puts one letter on each line.
    LineBreaker(int width, const FeedbackRunWidth &measure, QList<QList<FeedbackRun>> &out)
        : m_width(std::max(1, width)), m_measure(measure), m_out(out)
    {
    }

    // A word with the spaces around it, all in one style.
    void add(const FeedbackRun &style, QString piece)
    {
        const auto trailingTrimmed = [](QString t) {
            while (!t.isEmpty() && t.back().isSpace())
                t.chop(1);
            return t;
        };
        // A piece moves down only when the line already holds something. Its trailing spaces are
        // left out of the test, so a word that fits exactly stays on the line with its spaces
        // hanging past the edge.
        if (m_x > 0 && m_x + m_measure(style, trailingTrimmed(piece)) > m_width)
            newLine();
        if (m_x == 0) {
            while (!piece.isEmpty() && piece.front().isSpace())
                piece.remove(0, 1);
            const QString word = trailingTrimmed(piece);
            // Only a word wider than the whole line, leading spaces removed, is split letter by
            // letter.
            if (m_measure(style, word) > m_width) {
                breakWord(style, word, piece.mid(word.size()));
                return;
            }
        }
        append(style, piece);
        // m_x includes the trailing spaces, so the next piece starts after them.
        m_x += m_measure(style, piece);
    }

    // The last line is appended as it is, trailing spaces kept.
    void finish() { m_out.append(m_line); }

private:
    void newLine()
    {
        // The spaces at the break are not drawn.
        while (!m_line.isEmpty()) {
            QString &t = m_line.last().text;
            while (!t.isEmpty() && t.back().isSpace())
                t.chop(1);
            if (!t.isEmpty())
                break;
            m_line.removeLast();
        }
        m_out.append(m_line);
        m_line.clear();
        m_x = 0;
    }

    void append(const FeedbackRun &style, const QString &text)
    {
        if (text.isEmpty())
            return;
        // A piece in the same style as the line's last run joins that run instead of starting a
        // new one.
        if (!m_line.isEmpty() && sameStyle(m_line.last(), style))
            m_line.last().text += text;
        else {
            FeedbackRun run = style;
            run.text = text;
            m_line.append(run);
        }
    }

    // A word wider than a whole line, as many letters to a line as fit.
    void breakWord(const FeedbackRun &style, const QString &word, const QString &spaces)
    {
        QString part;
        for (const QChar c : word) {
            // A letter moves down only when the part already holds one, so every line gets at
            // least one letter even when that letter alone is too wide. With width 30 and letters
            // 12 wide, "abcde" gives "ab" and "cd" on full lines, and "e" starts an open line.
            if (!part.isEmpty() && m_measure(style, part + c) > m_width) {
                append(style, part);
                newLine();
                part.clear();
            }
            part += c;
        }
        append(style, part + spaces);
        // The last part and its spaces stay on an open line, so the next word can follow on it.
        m_x = m_measure(style, part + spaces);
    }

    int m_width;
    const FeedbackRunWidth &m_measure;
    QList<QList<FeedbackRun>> &m_out;
    QList<FeedbackRun> m_line;
    int m_x = 0;
};

} // namespace

QList<QList<FeedbackRun>> WrapFeedbackLines(const QList<QList<FeedbackRun>> &lines, int width,
                                            const FeedbackRunWidth &measure)
{
    QList<QList<FeedbackRun>> out;
    for (const QList<FeedbackRun> &line : lines) {
        // Most lines fit as they are: measured once a run, not word by word.
        int whole = 0;
        for (const FeedbackRun &run : line)
            whole += measure(run, run.text);
        // A line that fits is kept exactly, leading spaces and all; only overlong lines go through
        // the breaker.
        if (whole <= width) {
            out.append(line);
            continue;
        }
        LineBreaker breaker(width, measure, out);
        for (const FeedbackRun &run : line) {
            // Pieces: a word and the spaces after it; leading spaces stay with the first.
            qsizetype start = 0;
            const QString &t = run.text;
            while (start < t.size()) {
                qsizetype i = start;
                while (i < t.size() && t[i].isSpace())
                    ++i;
                while (i < t.size() && !t[i].isSpace())
                    ++i;
                while (i < t.size() && t[i].isSpace())
                    ++i;
                // Pieces never cross runs, so a word split by a tag, as in "x<b>y", becomes two
                // pieces and may be broken between them.
                breaker.add(run, t.mid(start, i - start));
                start = i;
            }
        }
        breaker.finish();
    }
    return out;
}

QString FeedbackPlainText(const QList<QList<FeedbackRun>> &lines)
{
    QStringList out;
    for (const auto &line : lines) {
        QString s;
        for (const FeedbackRun &r : line)
            s += r.text;
        out.append(s);
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace exercise
