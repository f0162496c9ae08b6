#include "shell/ExitBox.h"

#include "shell/StandInControls.h"

#include <QKeyEvent>
#include <QLabel>

int ExitDialogResult = 0;
TForm24 *Form24 = nullptr;

const QString TForm24::StandardText = QStringLiteral("Czy chcesz zakończyć naukę i opuścić program?");
const QString TForm24::StandardCaption = QStringLiteral("Wyjście z programu");

TForm24::TForm24(QWidget *parent)
    : MessageBoxBase(QSize(417, 178), StandardCaption, parent)
{
    setObjectName(QStringLiteral("Form24"));
    frame->icon = StandInDialogFrame::Icon::Question;
    AALabel1 = Label1;
    AALabel1->setText(StandardText);
    btn_Anuluj = makeButton(QStringLiteral("Tak"), 417 / 2 - 100, 178 - 44);
    btn_Utworz = makeButton(QStringLiteral("Nie"), 417 / 2 + 10, 178 - 44);
    B_close = makeCloseButton();
    K_Wyloguj = makeButton(QStringLiteral("Zmien usera"), 20, 178 - 44, 100);
    K_Wyloguj->hide();
    connect(btn_Anuluj, &QPushButton::clicked, this, [this] { answer(1); });
    connect(btn_Utworz, &QPushButton::clicked, this, [this] { answer(0); });
    connect(B_close, &QPushButton::clicked, this, [this] { answer(0); });
    connect(K_Wyloguj, &QPushButton::clicked, this, [this] { answer(2); });
}

void TForm24::answer(int result)
{
    ExitDialogResult = result;
    done(result == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void TForm24::reject()
{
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
    AALabel1->setText(StandardText);
    setFrameCaption(StandardCaption);
    MessageBoxBase::hideEvent(event);
}
