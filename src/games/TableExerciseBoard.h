#pragma once
// The state of the table exercise without its window: which chip lies in which cell, the
// check, and the corrected table ("Poprawne"). Rows and columns are 1-based; 0 = the bank.
#include "games/TableExerciseFile.h"

#include <QList>
#include <QVector>

namespace bonus {

struct TableChip
{
    QString Text;
    QString Explanation;
    int RightCol = 0;
    int Row = 0, Col = 0;
    bool Correct = false;
};

class TableExerciseBoard
{
public:
    // Chips in the given order of the file's words (the window draws it at random).
    void reset(const TableData &data, const QList<int> &wordOrder);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    const QList<TableChip> &chips() const { return m_chips; }
    const TableChip &chip(int i) const { return m_chips[i]; }
    bool cellFree(int row, int col) const;
    bool evaluated() const { return m_evaluated; }

    // Puts chip i into the cell; false (nothing changes) when the cell is taken by another
    // chip, lies outside the table, or the answers were checked.
    bool place(int i, int row, int col);
    // Back to the bank, its cell freed.
    void toBank(int i);

    // Marks the answers; chips in the bank count wrong. Nothing moves afterwards.
    void evaluate(int &right, int &wrong);
    // "Poprawne": every wrong chip gives up its cell; then, in chip order, each goes to the
    // first free cell (from row 1 down) of its own column. A chip whose column has no free
    // cell left, or that has no such column, stays where it lies (in the bank, or over the
    // cell it gave up, which a chip of that column may then take). Gives the chips moved.
    QList<int> showCorrect();

private:
    int &cell(int row, int col) { return m_cells[(row - 1) * m_columns + (col - 1)]; }
    int cellAt(int row, int col) const { return m_cells[(row - 1) * m_columns + (col - 1)]; }

    int m_rows = 0, m_columns = 0;
    QVector<int> m_cells; // chip index + 1, 0 = free
    QList<TableChip> m_chips;
    bool m_evaluated = false;
};

} // namespace bonus
