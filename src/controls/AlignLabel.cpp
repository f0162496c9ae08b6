/*
 * Lays out text as centred lines on a card: SetText, and each later resize, run layout, which
 * splits the text on spaces, picks a 10 or 8 point font, fills m_lines and clears MiesciSie when
 * words are left over after the last allowed line. paintEvent only draws m_lines, one every 16
 * pixels. FirstWord and PosFrom are string helpers for callers.
 */
#include "controls/AlignLabel.h"

#include "controls/FontFaces.h"
#include "controls/GdiText.h"

#include <QPainter>

TAlignLabel::TAlignLabel(QWidget *parent) : QWidget(parent)
{
    setFont(SkinFont(QStringLiteral("Verdana"), 10));
    resize(118, 82);
}

void TAlignLabel::setFontColor(const QColor &v) { m_fontColor = v; update(); }

QString TAlignLabel::FirstWord(const QString &Text)
{
    const qsizetype sp = Text.indexOf(QLatin1Char(' '));
    return sp < 0 ? Text : Text.left(sp);
}

int TAlignLabel::PosFrom(const QString &Sub, const QString &S, int Start)
{
    if (Sub.isEmpty() || S.isEmpty() || Start < 0 || Start > S.size())
        return -1;
    // Start is 1-based, as is the result: PosFrom("b", "abc", 1) searches from index 0, finds 1
    // and returns 2. Start 0 also searches from the beginning.
    const qsizetype i = S.indexOf(Sub, qMax(0, Start - 1));
    return i < 0 ? -1 : int(i + 1);
}

void TAlignLabel::SetText(const QString &Text)
{
    // Reset before layout, which clears it again if the text does not fit.
    m_miesciSie = true;
    m_text = Text;
    // From now on each resize lays out again and paint draws.
    m_laidOut = true;
    layout();
    update();
}

QFont TAlignLabel::layoutFont(int size) const
{
    return SkinFont(QStringLiteral("Verdana"), size);
}

void TAlignLabel::resizeEvent(QResizeEvent *)
{
    if (m_laidOut) {
        m_miesciSie = true;
        layout();
    }
}

// Words are measured in Unicode at the one size the whole text is drawn in: 10 points,
// or 8 when some word is too wide for the card at 10.
void TAlignLabel::layout()
{
    m_lines.clear();
    const int W = width();
    const int m = MaxLines();
    QStringList words;
    {
        QString rest = m_text;
        // Each pass removes a word and the one space after it; two spaces in a row yield an empty
        // word, which still takes room for its trailing spaces.
        while (!rest.trimmed().isEmpty()) {
            const QString word = FirstWord(rest);
            rest.remove(0, word.size() + 1);
            words << word;
        }
    }
    m_fontSize = 10;
    const QFont big = layoutFont(10);
    for (const QString &w : words)
        if (WideTextWidth(big, w + QStringLiteral("  ")) > W) {
            m_fontSize = 8;
            break;
        }
    const QFont f = layoutFont(m_fontSize);
    m_lines << QString();
    // 5 is the left margin; a line breaks when the next word plus two spaces passes W - 10, so a
    // 118-wide card leaves 108.
    int w = 5;
    for (const QString &word : words) {
        if (w + WideTextWidth(f, word + QStringLiteral("  ")) > W - 10) {
            // MaxLines is (height - 28) / 16, 3 for the 82-high card; when it is reached the last
            // line gets the mark and the remaining words are dropped.
            if (m_lines.size() >= m) {
                m_lines.last() += QStringLiteral("...");
                m_miesciSie = false;
                break;
            }
            m_lines << word + QLatin1Char(' ');
            w = 5 + WideTextWidth(f, word + QLatin1Char(' '));
        } else {
            m_lines.last() += word + QLatin1Char(' ');
            w += WideTextWidth(f, word + QLatin1Char(' '));
        }
    }
}

void TAlignLabel::paintEvent(QPaintEvent *)
{
    if (!m_laidOut)
        return;
    QPainter p(this);
    p.setFont(layoutFont(m_fontSize));
    p.setPen(m_fontColor);
    const int n = int(m_lines.size());
    // Lines are centred vertically: height 82 with 3 lines starts at 17.
    int y = (height() - 16 * n) / 2;
    for (const QString &line : m_lines) {
        // Each line is centred in the width less the 5-pixel margin on each side.
        WideTextOut(p, (width() - 10 - WideTextWidth(p, line)) / 2 + 5, y, line);
        y += 16;
    }
}
