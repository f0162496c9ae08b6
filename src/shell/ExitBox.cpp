/*
 * The quit-confirmation dialog. Its answer goes both to the dialog result and to the global
 * ExitDialogResult: 1 for Tak, 0 for Nie, the close button or Escape, and 2 for the hidden
 * K_Wyloguj button. Hiding the dialog restores the standard text and caption, so a caller that
 * changes them affects one showing only.
 */
#include "shell/ExitBox.h"

#include "controls/AALabel.h"
#include "controls/KvMsgBoxWindow.h"
#include "controls/KvResButton.h"

#include <QKeyEvent>

int ExitDialogResult = 0;
TForm24 *Form24 = nullptr;

const QString TForm24::StandardText = QStringLiteral("Czy chcesz zakończyć naukę i opuścić program?");
const QString TForm24::StandardCaption = QStringLiteral("Wyjście z programu");

TForm24::TForm24(QWidget *parent)
    : MessageBoxBase(QSize(417, 178), StandardCaption, parent)
{
    setObjectName(QStringLiteral("Form24"));
    frame->setIcon(TKvMsgBoxWindow::icoQuestion);
    AALabel1 = Label1;
    AALabel1->setCaption(StandardText);
    // The two buttons sit left and right of the centre, at x 108 and 218, 46 pixels above the
    // bottom edge.
    btn_Anuluj = makeButton(QStringLiteral("Tak"), 417 / 2 - 100, 178 - 46);
    btn_Utworz = makeButton(QStringLiteral("Nie"), 417 / 2 + 10, 178 - 46);
    B_close = makeCloseButton();
    K_Wyloguj = makeButton(QStringLiteral("Zmien usera"), 20, 178 - 46, 100);
    K_Wyloguj->hide();
    connect(btn_Anuluj, &TKvResButton::clicked, this, [this] { answer(1); });
    connect(btn_Utworz, &TKvResButton::clicked, this, [this] { answer(0); });
    connect(B_close, &TKvResButton::clicked, this, [this] { answer(0); });
    connect(K_Wyloguj, &TKvResButton::clicked, this, [this] { answer(2); });
}

void TForm24::answer(int result)
{
    ExitDialogResult = result;
    // Only 1 accepts; 0 and 2 both reject, so callers tell them apart by ExitDialogResult.
    done(result == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void TForm24::reject()
{
    // Dismissing the dialog through reject() also sets ExitDialogResult to 0.
    answer(0);
}

void TForm24::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        answer(0);
        return;
    }
    MessageBoxBase::keyPressEvent(event);
}

void TForm24::hideEvent(QHideEvent *event)
{
    AALabel1->setCaption(StandardText);
    setFrameCaption(StandardCaption);
    MessageBoxBase::hideEvent(event);
}
