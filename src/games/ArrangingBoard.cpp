/*
 * Keeps an arranging exercise's two columns, the learner's connections and the marks after
 * checking. Every table is 1-based with entry 0 unused.
 */
#include "games/ArrangingBoard.h"

#include "games/BonusScore.h"

namespace bonus {

void ArrangingBoard::reset(const ArrangingData &data, const QVector<int> &leftOrder)
{
    const int n = int(data.Pairs.size());
    m_left = QVector<QString>(n + 1);
    m_right = QVector<QString>(n + 1);
    m_number = QVector<int>(n + 1, 0);
    m_chosen = QVector<int>(n + 1, -1);
    m_mark = QVector<int>(n + 1, -1);
    for (int r = 1; r <= n; ++r)
        m_right[r] = data.Pairs[r - 1].Right;
    for (int k = 1; k <= n; ++k) {
        // Place k takes pair leftOrder[k]. An empty or short order falls back to k, so clear()
        // gets the pairs in file order.
        const int p = leftOrder.value(k, k);
        m_left[k] = data.Pairs[p - 1].Left;
        m_number[k] = data.Pairs[p - 1].Number;
    }
    m_checked = false;
}

void ArrangingBoard::connect(int k, int r)
{
    if (!m_checked && k >= 1 && k <= count() && r >= 1 && r <= count())
        m_chosen[k] = r;
}

void ArrangingBoard::disconnect(int k)
{
    if (!m_checked && k >= 1 && k <= count())
        m_chosen[k] = -1;
}

int ArrangingBoard::check(int &right)
{
    m_checked = true;
    right = 0;
    for (int k = 1; k <= count(); ++k) {
        // m_number[k] is the right place that belongs to left place k. A miss records the chosen
        // place, which is -1 when none was made.
        if (m_chosen[k] == m_number[k]) {
            m_mark[k] = 0;
            ++right;
        } else {
            m_mark[k] = m_chosen[k];
        }
    }
    return BonusScore(right, count());
}

} // namespace bonus
