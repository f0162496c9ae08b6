#pragma once
// A learner's hand on a widget: a click in its middle, typing, where letters beyond ASCII
// go as key events carrying their text (as an input method sends them), and a paste.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace wbtest {

inline void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

inline void typeKeys(QWidget *w, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Ctrl+V over the whole text of `edit`, with `text` on the clipboard: what a copy from another
// program brings, line breaks and tabs included, which no typing can put into a line.
inline void pasteText(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

} // namespace wbtest
