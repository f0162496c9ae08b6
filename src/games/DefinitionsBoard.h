#pragma once
// The state of the definitions exercise without its window: the definition shown in each row,
// the word tile dropped on it, the check and the corrected board ("Poprawne"). Words, tiles
// and rows are numbered from 1.
#include <QVector>

namespace bonus {

class DefinitionsBoard
{
public:
    // rowOfWord[i] = the row that shows word i's definition (a permutation of 1..count).
    void reset(const QVector<int> &rowOfWord);

    int count() const { return m_count; }
    int rowWord(int row) const { return m_rowWord[row]; }
    int rowPlaced(int row) const { return m_rowPlaced[row]; }
    bool rowFree(int row) const { return m_rowPlaced[row] == 0; }
    bool rowCorrect(int row) const { return m_rowCorrect[row]; }
    int tileRow(int tile) const { return m_tileRow[tile]; }
    bool checked() const { return m_checked; }

    // The tile is lifted from its row (the row becomes free).
    void lift(int tile);
    // Drops the tile on a row: true when the row was free and took it. A taken row refuses,
    // and the caller puts the tile back where the drag began (restore).
    bool drop(int tile, int row);
    // Gives a lifted tile its row back.
    void restore(int tile, int row);

    // Marks rows; tiles in no row count wrong.
    void evaluate(int &right, int &wrong);
    // Each row gets the tile of its own word.
    void showCorrect();

private:
    int m_count = 0;
    QVector<int> m_rowWord, m_rowPlaced, m_tileRow;
    QVector<bool> m_rowCorrect;
    bool m_checked = false;
};

} // namespace bonus
