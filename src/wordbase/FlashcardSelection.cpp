/*
 * Defines the shared list of chosen item numbers that the header declares.
 */
#include "wordbase/FlashcardSelection.h"

namespace flashcards {

QList<int> FlashcardItems;

} // namespace flashcards
