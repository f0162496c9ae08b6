#pragma once
// The word search without its window: up to 15 words of the games pool hidden across or down
// in a 15 x 15 grid of letters, found by marking their two end cells. Cells are 1-based
// (column, row). Every draw goes through the program's random generator, so a seeded test
// sees the same grid.
#include "games/GamesPool.h"

#include <QChar>
#include <QPoint>
#include <QString>
#include <QVector>

namespace games {

inline constexpr int GridSize = 15;
inline constexpr int MaxHiddenWords = 15;
// The last index a word may reach in its direction.
inline constexpr int RunLimit = 13;
inline constexpr int PlacementTries = 50000;

// Upper case letter by letter: a letter whose upper case is longer ("ß") keeps its own, so
// the hidden word is exactly as long as the text.
QString UpperCaseKeepingLength(const QString &text);
// The word as hidden in the grid: upper case, leading articles of Spanish (4) and Italian (5)
// taken off one after the other.
QString HiddenWord(const QString &text, int language);

// Faces of a tile: Kostka1 .. Kostka5.
enum TileFace { FaceNormal = 1, FacePressed = 2, FaceWrong = 3, FaceFound = 4, FaceFiller = 5 };

struct HiddenWordEntry
{
    QString word;    // as hidden, upper case
    QString meaning; // the Polish meaning
    int item = 0;    // item number in the word base
    int poolPosition = 0;
    int column = 0, row = 0;
    bool down = false;
    bool found = false;
    int length() const { return int(word.size()); }
    QPoint cell(int i) const { return down ? QPoint(column, row + i) : QPoint(column + i, row); }
};

class WordSearchBoard
{
public:
    // A new round from the pool's usable entries; the entries of the placed words are taken.
    void build(GamesPool &pool, int language);
    // The same from given words (tests, and the placement itself): each pair is text, meaning.
    void buildFromWords(const QVector<HiddenWordEntry> &candidates, int language);

    // The letter shown in a cell; a blank cell (a hole in the grid) is ' '.
    QChar letter(int column, int row) const { return m_letters[column][row]; }
    bool isBlank(int column, int row) const { return m_letters[column][row] == u' ' && m_word[column][row] == 0; }
    // 0 for a filler cell, else the number (1-based) of the last word placed there.
    int wordAt(int column, int row) const { return m_word[column][row]; }
    TileFace face(int column, int row) const { return m_face[column][row]; }
    bool cellFound(int column, int row) const { return m_found[column][row]; }

    const QVector<HiddenWordEntry> &words() const { return m_words; }
    int placedCount() const { return int(m_words.size()); }
    int foundCount() const { return m_foundCount; }
    int misses() const { return m_misses; }
    int attempts() const { return m_attempts; }
    bool finished() const { return m_finished; }

    enum class Press { Ignored, First, Second };
    // A press on a cell while playing. After the second press the mark waits for evaluate();
    // presses in between are ignored, so they cannot change the pending mark.
    Press press(int column, int row);
    bool markPending() const { return m_pending; }
    QPoint selectionStart() const { return m_start; }
    QPoint selectionEnd() const { return m_end; }

    struct MarkResult
    {
        int word = -1;           // index into words() of the word found, -1 for a miss
        QVector<QPoint> cells;   // the run of a found word
        bool roundFinished = false;
    };
    // Evaluates the pending mark: the letters between the two ends, in either order, equal to
    // a word not yet found finds it (words crossing others included); anything else is a miss.
    MarkResult evaluate();

    // "Sprawdź": the round ends and the faces show the words not found and the filler.
    void reveal();
    // The word whose run holds the cell (the first when two cross there); -1 for none.
    int wordOfCell(int column, int row) const;

    // The closing message of a round ended by the last word found.
    QString closingMessage(int usableLeft) const;

private:
    bool tryPlace(int index, HiddenWordEntry &probe);
    void clearSelection();

    QChar m_place[GridSize + 1][GridSize + 1] = {};
    QChar m_letters[GridSize + 1][GridSize + 1] = {};
    int m_word[GridSize + 1][GridSize + 1] = {};
    TileFace m_face[GridSize + 1][GridSize + 1] = {};
    bool m_found[GridSize + 1][GridSize + 1] = {};
    QVector<HiddenWordEntry> m_words;
    int m_foundCount = 0, m_misses = 0, m_attempts = 0;
    bool m_finished = false, m_pending = false;
    QPoint m_start{-1, -1}, m_end{-1, -1};
};

} // namespace games
