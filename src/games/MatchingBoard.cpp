/*
 * Implements the board. deal picks and shuffles the pairs and gives each column its own row order.
 * The press methods keep at most one selected ball and one connection per left ball. check freezes
 * the board and scores it, and correct reconnects the balls that are wrong. The layout functions
 * turn the pair count and widths into pixel places.
 */
#include "games/MatchingBoard.h"

#include "core/Random.h"
#include "platform/Rounding.h"

namespace games {

MatchingCard CardFromPairLine(const QString &line)
{
    const QStringList fields = line.split(u'=');
    MatchingCard c;
    c.left = fields.value(0).trimmed();
    c.right = fields.value(1).trimmed();
    // Example: "pies = dog = psy" gives left "pies", right "dog" and accepted ["pies", "psy"]. A
    // line without '=' gives its trimmed text as left and accepted, with an empty right.
    c.accepted.append(fields.size() == 1 ? line.trimmed() : c.left);
    for (qsizetype f = 2; f < fields.size(); ++f) {
        const QString alternative = fields[f].trimmed();
        if (alternative.isEmpty())
            break;
        c.accepted.append(alternative);
    }
    return c;
}

void MatchingBoard::deal(const QStringList &pairLines)
{
    m_cards.clear();
    m_selected = -1;
    m_scored = false;
    QStringList remaining;
    for (const QString &line : pairLines)
        if (!line.trimmed().isEmpty())
            remaining.append(line);
    // Each pass removes a random remaining line, so no line is dealt twice. The loop ends when the
    // lines run out or the cap is reached.
    while (!remaining.isEmpty() && m_cards.size() < MaxMatchingPairs)
        m_cards.append(CardFromPairLine(remaining.takeAt(core::randomInt(int(remaining.size())))));
    const int n = count();
    m_balls = QVector<MatchingBall>(n);
    m_leftRow = QVector<int>(n, -1);
    m_rightRow = QVector<int>(n, -1);
    for (QVector<int> *rows : {&m_leftRow, &m_rightRow}) {
        QVector<int> cards;
        for (int i = 0; i < n; ++i)
            cards.append(i);
        for (int row = 0; row < n; ++row)
            (*rows)[cards.takeAt(core::randomInt(int(cards.size())))] = row;
    }
}

bool MatchingBoard::rightTaken(int j) const
{
    for (const MatchingBall &b : m_balls)
        if (b.connected && b.right == j)
            return true;
    return false;
}

bool MatchingBoard::accepts(int j, int i) const
{
    // Every card's accepted list holds its own left text, so j == i always accepts. Another card
    // accepts as well when its list holds the same text.
    return m_cards.at(j).accepted.contains(m_cards.at(i).left);
}

bool MatchingBoard::pressLeft(int i)
{
    if (m_scored || i < 0 || i >= count())
        return false;
    if (m_selected >= 0)
        m_balls[m_selected] = MatchingBall();
    // A connection pressed again is undone whole: the line, the right card and its verdict.
    m_balls[i] = MatchingBall();
    m_balls[i].selected = true;
    m_selected = i;
    return true;
}

bool MatchingBoard::pressRight(int j)
{
    if (m_scored || m_selected < 0 || j < 0 || j >= count() || rightTaken(j))
        return false;
    MatchingBall &b = m_balls[m_selected];
    b.selected = false;
    b.connected = true;
    b.right = j;
    // The verdict is fixed when the connection is made. The window shows it only after check.
    b.correct = accepts(j, m_selected);
    m_selected = -1;
    return true;
}

void MatchingBoard::clearSelection()
{
    if (m_selected >= 0)
        m_balls[m_selected] = MatchingBall();
    m_selected = -1;
}

MatchingBoard::Score MatchingBoard::check()
{
    Score s;
    // A ball still selected is unconnected, so it counts as wrong. Example: 7 correct of 10 gives
    // 70; 2 of 3 gives 66.67, rounded to 67.
    clearSelection();
    m_scored = true;
    for (const MatchingBall &b : m_balls)
        (b.connected && b.correct ? s.right : s.wrong)++;
    if (s.right + s.wrong > 0) {
        s.valid = true;
        s.percent = platform::roundHalfEven(100.0 * s.right / (s.right + s.wrong));
    }
    return s;
}

void MatchingBoard::correct()
{
    for (int i = 0; i < count(); ++i) {
        MatchingBall &b = m_balls[i];
        if (b.connected && b.correct)
            continue;
        for (int j = 0; j < count(); ++j) {
            // A card is always found, at the latest when j == i.
            if (accepts(j, i)) {
                b = MatchingBall();
                b.connected = true;
                b.correct = true;
                b.right = j;
                break;
            }
        }
    }
}

int MatchingCardWidth(int widestText)
{
    // Example: a widest text of 80 gives 155, and one of 300 gives 355.
    return qMax(widestText, 100) + 55;
}

MatchingLayout ComputeMatchingLayout(int n, int w, int wb, int clientHeight)
{
    MatchingLayout l;
    // t is the full width; h is 52 pixels per row, less the last 8-pixel gap, plus 24. Example: n
    // = 10, w = 200, wb = 14 and client height 768 give t = 682, h = 536, left0 = 19, top0 = 151,
    // and an area starting at x 281 that is 158 wide.
    const int t = 2 * w + 254 + 2 * wb;
    const int h = n * 44 + 24 + (n - 1) * 8;
    const int left0 = 360 - t / 2;
    const int top0 = clientHeight / 2 - h / 2 + 35;
    l.area = QRect(left0 + 12 + w + 50, top0 + 12, 2 * wb + 130, h - 24);
    for (int row = 0; row < n; ++row) {
        const int top = top0 + 12 + 52 * row;
        l.leftCards.append(QRect(l.area.left() - w, top, w, 44));
        l.leftBalls.append(QPoint(left0 + 62 + w + 5, top0 + 27 + 52 * row));
        l.rightCards.append(QRect(l.area.left() + l.area.width(), top, w, 44));
        l.rightBalls.append(QPoint(left0 + t - 62 - w - 5 - wb, top0 + 27 + 52 * row));
    }
    return l;
}

} // namespace games
