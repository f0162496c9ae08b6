#pragma once
// The state of the arranging exercise without its window: the shuffled left column, the right
// text each left item is connected to, and the check. Items are numbered from 1.
#include "games/ArrangingFile.h"

#include <QVector>

namespace bonus {

class ArrangingBoard
{
public:
    // leftOrder[k] = the pair whose left text stands at place k (1-based, a permutation).
    void reset(const ArrangingData &data, const QVector<int> &leftOrder);

    int count() const { return int(m_left.size()) - 1; }
    QString leftText(int k) const { return m_left[k]; }
    int leftNumber(int k) const { return m_number[k]; }
    QString rightText(int r) const { return m_right[r]; }
    int chosen(int k) const { return m_chosen[k]; }
    bool checked() const { return m_checked; }
    // -1 before checking, 0 right, else the chosen wrong right index (-1 for none chosen).
    int mark(int k) const { return m_mark[k]; }

    // Connects left item k to right item r (none after checking).
    void connect(int k, int r);
    void disconnect(int k);
    // Marks every left item; returns the score.
    int check(int &right);

private:
    QVector<QString> m_left, m_right;
    QVector<int> m_number, m_chosen, m_mark;
    bool m_checked = false;
};

} // namespace bonus
