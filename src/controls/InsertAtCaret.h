#pragma once
// Typing a character from an on-screen keyboard of national letters into a text field.
#include <QStringView>

class QLineEdit;

namespace text {

// Deletes the selected text of `edit` (if any), inserts s at the caret and puts the caret
// right after the inserted text (one character on, for the single letters of the keyboards).
void InsertAtCaret(QStringView s, QLineEdit *edit);

} // namespace text
