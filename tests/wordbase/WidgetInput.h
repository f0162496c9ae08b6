#pragma once
// A learner's hand on a widget: a click in its middle, typing, where letters beyond ASCII
// go as key events carrying their text (as an input method sends them), and a paste.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QStringList>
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

// What a copy from elsewhere brings into a one-line field besides its text: each kind of line
// break, a tab, the line break a word processor copies for Shift+Enter, and a run of controls
// with a backspace in it (the changed-units file shifts every character by 5, which turns a
// backspace into a CR). Each stands where one space would.
inline const QStringList PastedBreaks = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                                         QStringLiteral("\t"), QStringLiteral("\v"), QStringLiteral("\r\n\t\b")};

// `word` and "2" with `pasted` before, between and after them; stored as `word` + " 2".
inline QString withBreaks(const QString &word, const QString &pasted)
{
    return pasted + word + pasted + QStringLiteral("2") + pasted;
}

} // namespace wbtest
