/*
 * Shows a text with one centred "OK"; both that button and the small close button accept. The keys
 * are mapped in keyPressEvent.
 */
#include "shell/InfoBox.h"

#include "shell/HelpViewer.h"
#include "controls/AALabel.h"
#include "controls/KvMsgBoxWindow.h"
#include "controls/KvResButton.h"

#include <QKeyEvent>

TForm20 *Form20 = nullptr;

TForm20::TForm20(QWidget *parent)
    : MessageBoxBase(QSize(479, 186), QStringLiteral("Informacja"), parent)
{
    setObjectName(QStringLiteral("Form20"));
    // Centred horizontally at (479 - 100) / 2 = 189, and 46 pixels above the bottom edge.
    btn_Anuluj = makeButton(QStringLiteral("OK"), (479 - 100) / 2, 186 - 46, 100);
    B_ok = makeCloseButton();
    connect(btn_Anuluj, &TKvResButton::clicked, this, &QDialog::accept);
    connect(B_ok, &TKvResButton::clicked, this, &QDialog::accept);
}

void TForm20::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Space:
        accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter accepts only while the close button is visible; otherwise the key is swallowed.
        if (B_ok->isVisible())
            accept();
        return;
    case Qt::Key_F1:
        // F1 opens the help at its contents page, since the topic is empty.
        ShowHelpViewer(QString());
        return;
    default:
        MessageBoxBase::keyPressEvent(event);
    }
}
