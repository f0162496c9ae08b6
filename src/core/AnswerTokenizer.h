#pragma once
// The tokenizer that splits the answers of the self-assessment kinds. It keeps its state in
// two globals, as the exercise window reads them between calls.
#include <QString>
#include <QStringView>

namespace text {

extern QString TokenText; // the text being split, trimmed
extern int TokenPos;      // 1-based position of the next character

// TokenText := s trimmed; TokenPos := 1.
void StartTokens(QStringView s);
// The next token, advancing TokenPos: a run of blanks gives one blank; each of % , < > @ ^
// is a token of its own; anything else runs to the next blank or special character. At the
// end: an empty text.
QString NextToken();

} // namespace text
