/*
 * Keeps the counts and cursors of one presentation attempt, with start() resetting them all for
 * the given mode and word count.
 */
#include "games/PresentationAttempt.h"

#include "games/BonusScore.h"

namespace bonus {

void PresentationAttempt::start(int mode, int wordCount)
{
    m_mode = mode;
    m_count = qMax(wordCount, 0);
    // In presentation mode every word counts as right from the start.
    m_right = mode == ModePresentation ? m_count : 0;
    m_wrong = m_done = 0;
    m_answered = QVector<bool>(m_count + 1, false);
    m_order.clear();
    m_cursor = 1;
    m_finished = m_scored = m_touched = false;
}

bool PresentationAttempt::answerRight(int word)
{
    // The attempt is marked touched even when the answer is rejected.
    m_touched = true;
    // Out-of-range words and repeats are not counted.
    if (word < 1 || word > m_count || m_answered[word])
        return false;
    m_answered[word] = true;
    ++m_right;
    ++m_done;
    return true;
}

int PresentationAttempt::nextOpenWord(int from) const
{
    int w = from;
    for (int step = 0; step < m_count; ++step) {
        // The search begins after `from` and wraps. `from` itself is checked last, on the final
        // step.
        w = w >= m_count ? 1 : w + 1;
        if (!m_answered[w])
            return w;
    }
    return 0;
}

bool PresentationAttempt::advance()
{
    // Index 0 of the order is unused. An empty order gives n = -1, so the result is false.
    const int n = int(m_order.size()) - 1;
    for (int step = 0; step < n; ++step) {
        m_cursor = m_cursor >= n ? 1 : m_cursor + 1;
        if (!answered(m_order[m_cursor]))
            return true;
    }
    return false;
}

int PresentationAttempt::score() const
{
    // Wrong answers enlarge the divisor. For example, 8 right out of 10 words with 2 wrong answers
    // is scored as 8 of 12.
    return BonusScore(m_right, m_count + m_wrong);
}

int PresentationAttempt::finish()
{
    m_finished = true;
    m_scored = true;
    return score();
}

} // namespace bonus
