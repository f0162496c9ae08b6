#pragma once
// The choices of the flashcard settings window that shape a page.
#include <QColor>
#include <QFont>

namespace flashcards {

struct FlashcardSettings
{
    int PageKind = 1; // 1 cards, 2 list
    QFont CardFont;   // pixel size set; Tahoma 16 pixels by default
    bool ShowPartOfSpeech = true;
    bool PrintSentences = true;
    int Columns = 2; // 2..4
    int Rows = 5;    // 4..8
    bool ShowCutLine = true;
    QColor CutLineColour = Qt::black;
    bool PrintTranslations = true;
    int ColumnOrder = 1; // 1 "Kolumny OBCE-POL", 2 "Kolumny POL-OBCE "
    bool PrintNumbers = true;
    bool ShowPolish = true;
    bool ShowForeign = true;
};

// Tahoma, 16 pixels high (12 points at 96 dots per inch).
QFont DefaultCardFont();

} // namespace flashcards
