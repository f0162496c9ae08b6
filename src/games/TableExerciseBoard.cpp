/*
 * Keeps the table exercise's state apart from its widgets: a row-major grid whose cells hold a
 * chip index plus one, and a list of chips that each remember their cell and whether that cell's
 * column is the chip's right one. reset must run first. place and toBank then move chips until
 * evaluate freezes them. showCorrect then rebuilds the table from each chip's right column.
 */
#include "games/TableExerciseBoard.h"

namespace bonus {

void TableExerciseBoard::reset(const TableData &data, const QList<int> &wordOrder)
{
    m_rows = data.Rows;
    m_columns = data.Columns;
    m_cells = QVector<int>(m_rows * m_columns, 0);
    m_chips.clear();
    for (int w : wordOrder) {
        const TableWord &word = data.Words[w];
        // Chip i carries the word at wordOrder[i], so chip indexes follow the shuffled order
        // rather than the file's order.
        m_chips.append({word.Text, word.Explanation, word.RightCol, 0, 0, false});
    }
    m_evaluated = false;
}

bool TableExerciseBoard::cellFree(int row, int col) const
{
    return row >= 1 && row <= m_rows && col >= 1 && col <= m_columns && cellAt(row, col) == 0;
}

bool TableExerciseBoard::place(int i, int row, int col)
{
    if (m_evaluated || i < 0 || i >= m_chips.size() || row < 1 || row > m_rows || col < 1 || col > m_columns)
        return false;
    // A taken cell refuses the drop unless it already holds this chip. Chip 2 is stored there as
    // 3, so dropping it back on its own cell reports success without changing anything.
    if (cellAt(row, col) != 0)
        return cellAt(row, col) == i + 1;
    TableChip &c = m_chips[i];
    if (c.Row > 0)
        cell(c.Row, c.Col) = 0;
    cell(row, col) = i + 1;
    c.Row = row;
    c.Col = col;
    c.Correct = col == c.RightCol;
    return true;
}

void TableExerciseBoard::toBank(int i)
{
    if (m_evaluated || i < 0 || i >= m_chips.size())
        return;
    TableChip &c = m_chips[i];
    if (c.Row > 0)
        cell(c.Row, c.Col) = 0;
    c.Row = c.Col = 0;
    c.Correct = false;
}

void TableExerciseBoard::evaluate(int &right, int &wrong)
{
    m_evaluated = true;
    right = wrong = 0;
    for (const TableChip &c : m_chips)
        (c.Row > 0 && c.Correct ? right : wrong) += 1;
}

QList<int> TableExerciseBoard::showCorrect()
{
    // Wrong chips free their cells first but keep their Row and Col, so a chip of the right column
    // can claim those cells in the loop below.
    for (const TableChip &c : m_chips)
        if (!c.Correct && c.Row > 0)
            cell(c.Row, c.Col) = 0;
    QList<int> moved;
    for (int i = 0; i < m_chips.size(); ++i) {
        TableChip &c = m_chips[i];
        if (c.Correct || c.RightCol < 1 || c.RightCol > m_columns)
            continue;
        for (int r = 1; r <= m_rows; ++r)
            if (cellAt(r, c.RightCol) == 0) {
                cell(r, c.RightCol) = i + 1;
                c.Row = r;
                c.Col = c.RightCol;
                moved.append(i);
                break;
            }
    }
    return moved;
}

} // namespace bonus
