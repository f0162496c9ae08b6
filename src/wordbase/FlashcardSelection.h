#pragma once
// The units chosen for flashcards: filled by the browser's working folder, the flashcard
// choice, the lesson summary and the games launcher; read by the flashcard settings window
// and the older flashcard window.
#include <QList>

namespace flashcards {

extern QList<int> FlashcardItems; // item numbers, in the order they are printed
inline int FlashcardCount()
{
    return int(FlashcardItems.size());
}

} // namespace flashcards
