#include "controls/InsertAtCaret.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(InsertAtCaret, InsertsAtCaretAndReplacesSelection)
{
    QLineEdit edit;
    edit.setText("abcd");
    edit.setCursorPosition(2);
    text::InsertAtCaret(u"ą", &edit);
    EXPECT_EQ(edit.text(), "abącd");
    EXPECT_EQ(edit.cursorPosition(), 3);

    // A selection is replaced; the caret ends after the new letter.
    edit.setText("Hello");
    edit.setSelection(4, -3); // "ell", selected backwards
    text::InsertAtCaret(u"ö", &edit);
    EXPECT_EQ(edit.text(), "Höo");
    EXPECT_EQ(edit.cursorPosition(), 2);

    edit.setText("");
    text::InsertAtCaret(u"ß", &edit);
    EXPECT_EQ(edit.text(), "ß");
    EXPECT_EQ(edit.cursorPosition(), 1);

    text::InsertAtCaret(u"x", nullptr); // no field: nothing happens
}
