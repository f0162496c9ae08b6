#pragma once
// The ".tab" file of the table exercise: the bonus header, the instruction, the numbers of
// columns and rows, the column headers and the words ("chip*column*explanation").
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bonus {

// What the 1024 x 768 window has room for.
inline constexpr int MaxTableColumns = 5;
inline constexpr int MaxTableRows = 18;
inline constexpr int MaxTableWords = 30;

struct TableWord
{
    QString Text;
    int RightCol = 0; // 1-based column from the file
    QString Explanation;
};

struct TableData
{
    QString Title;
    QString Instruction;
    int Columns = 0;
    int Rows = 0; // the file's number plus one
    QStringList Headers;
    QList<TableWord> Words;
};

// Nothing when a line is missing or a number (columns, rows, a word's column) is not one.
// Counts are held to the window's room.
std::optional<TableData> ParseTableExercise(const QStringList &lines);

} // namespace bonus
