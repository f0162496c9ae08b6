/*
 * Tracks a definitions puzzle in three 1-based arrays kept in step: the word each row's definition
 * belongs to, the tile lying in each row, and the row each tile lies in (0 for none). reset starts
 * a round and lift and drop move tiles. evaluate freezes the board, and showCorrect lays out the
 * answer.
 */
#include "games/DefinitionsBoard.h"

namespace bonus {

void DefinitionsBoard::reset(const QVector<int> &rowOfWord)
{
    // A one-element vector, which clearBoard passes, gives zero words.
    m_count = int(rowOfWord.size()) - 1;
    m_rowWord = QVector<int>(m_count + 1, 0);
    m_rowPlaced = QVector<int>(m_count + 1, 0);
    m_tileRow = QVector<int>(m_count + 1, 0);
    m_rowCorrect = QVector<bool>(m_count + 1, false);
    for (int w = 1; w <= m_count; ++w)
        if (rowOfWord[w] >= 1 && rowOfWord[w] <= m_count)
            m_rowWord[rowOfWord[w]] = w;
    m_checked = false;
}

void DefinitionsBoard::lift(int tile)
{
    if (m_checked || tile < 1 || tile > m_count)
        return;
    const int row = m_tileRow[tile];
    if (row > 0 && m_rowPlaced[row] == tile)
        m_rowPlaced[row] = 0;
    m_tileRow[tile] = 0;
}

bool DefinitionsBoard::drop(int tile, int row)
{
    if (m_checked || tile < 1 || tile > m_count || row < 1 || row > m_count || m_rowPlaced[row] != 0)
        return false;
    // Lifting first frees the tile's old row, so a move never leaves the tile in two rows.
    lift(tile);
    m_rowPlaced[row] = tile;
    m_tileRow[tile] = row;
    return true;
}

void DefinitionsBoard::restore(int tile, int row)
{
    if (row > 0)
        drop(tile, row);
}

void DefinitionsBoard::evaluate(int &right, int &wrong)
{
    m_checked = true;
    right = wrong = 0;
    for (int t = 1; t <= m_count; ++t) {
        const int row = m_tileRow[t];
        const bool ok = row > 0 && m_rowWord[row] == t;
        if (row > 0)
            m_rowCorrect[row] = ok;
        (ok ? right : wrong) += 1;
    }
}

void DefinitionsBoard::showCorrect()
{
    for (int r = 1; r <= m_count; ++r) {
        m_rowPlaced[r] = m_rowWord[r];
        m_rowCorrect[r] = true;
        if (m_rowWord[r] > 0)
            m_tileRow[m_rowWord[r]] = r;
    }
}

} // namespace bonus
