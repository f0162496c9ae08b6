#include "controls/InsertAtCaret.h"

#include <QLineEdit>

namespace text {

void InsertAtCaret(QStringView s, QLineEdit *edit)
{
    if (!edit)
        return;
    QString t = edit->text();
    int caret = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        caret = edit->selectionStart();
        t.remove(caret, edit->selectedText().size());
    }
    caret = qBound(0, caret, int(t.size()));
    t.insert(caret, s);
    edit->setText(t);
    // After a surrogate pair the caret must not land between its halves: step over s whole.
    edit->setCursorPosition(qMin(caret + int(s.size()), int(edit->text().size())));
}

} // namespace text
