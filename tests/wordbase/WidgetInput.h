#pragma once
// A learner's hand on a widget: a click in its middle, and typing, where letters beyond ASCII
// go as key events carrying their text (as an input method sends them).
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

} // namespace wbtest
