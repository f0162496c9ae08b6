/*
 * Shows a question box with "Tak" and "Nie" buttons and a small close button, and stores the
 * answer in the global YesNoResult just before the dialog ends.
 */
#include "shell/YesNoBox.h"

#include "controls/AALabel.h"
#include "controls/KvMsgBoxWindow.h"
#include "controls/KvResButton.h"

#include <QKeyEvent>

quint8 YesNoResult = 0;
TForm29 *Form29 = nullptr;

TForm29::TForm29(QWidget *parent)
    : MessageBoxBase(QSize(433, 184), QStringLiteral("Informacja"), parent)
{
    setObjectName(QStringLiteral("Form29"));
    frame->setIcon(TKvMsgBoxWindow::icoQuestion);
    // The box is 433 by 184, so "Tak" sits at x 116 and "Nie" at x 226, both at y 138, 46 above
    // the bottom edge.
    KvResButton1 = makeButton(QStringLiteral("Tak"), 433 / 2 - 100, 184 - 46);
    btn_Anuluj = makeButton(QStringLiteral("Nie"), 433 / 2 + 10, 184 - 46);
    B_ok = makeCloseButton();
    connect(KvResButton1, &TKvResButton::clicked, this, [this] { answer(1); });
    connect(btn_Anuluj, &TKvResButton::clicked, this, [this] { answer(0); });
    connect(B_ok, &TKvResButton::clicked, this, [this] { answer(0); });
}

void TForm29::answer(quint8 result)
{
    YesNoResult = result;
    // A result of 1 ends the dialog Accepted and any other value ends it Rejected. YesNoResult is
    // set first, so code that runs after exec() returns reads the new answer.
    done(result ? QDialog::Accepted : QDialog::Rejected);
}

void TForm29::reject()
{
    // Sends QDialog's own reject path through answer(), so YesNoResult is 0 there as well.
    answer(0);
}

void TForm29::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        answer(0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter counts as "Tak" only while the close button is visible. Otherwise the key is taken
        // and nothing happens.
        if (B_ok->isVisible())
            answer(1);
        return;
    default:
        MessageBoxBase::keyPressEvent(event);
    }
}
