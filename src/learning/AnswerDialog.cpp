/*
 * Builds and runs the modal "Twoja odpowiedź" box: a message frame, a word-wrapped label for the
 * answer and an OK button centred near the bottom. OK, the close button, Enter or Escape, and
 * losing the window's activation all accept the dialog.
 */
#include "AnswerDialog.h"

#include "ItemDialogsFrame.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvMsgBoxWindow.h"
#include "controls/KvResButton.h"
#include "controls/ScreenPlacement.h"
#include "controls/SkinButton.h"

#include <QKeyEvent>

TForm6 *Form6 = nullptr;

TForm6::TForm6(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form6"));
    setFixedSize(486, 185);
    setModal(true);
    setWindowTitle(QStringLiteral("Twoja odpowiedź"));
    frame = new TKvMsgBoxWindow(this);
    frame->setGeometry(0, 0, 486, 185);
    frame->setCaption(QStringLiteral("Twoja odpowiedź"));
    frame->setIcon(TKvMsgBoxWindow::icoInformation);
    l_odp = new TAALabel(this);
    const QRect area = frame->MessageRect();
    // Without a valid message area from the frame, the label takes a fixed rectangle inside the
    // 486 x 185 window.
    l_odp->setGeometry(area.isValid() ? area : QRect(93, 65, 486 - 118, 185 - 117));
    l_odp->setTransparent(true);
    l_odp->setWordWrap(true);
    l_odp->setFont(SkinFont(QStringLiteral("Tahoma"), 12, true));
    l_odp->setFontColor(QColor(0x1c, 0x2b, 0x39));
    l_odp->setCaption(QString());
    K_OK = itemdialogs::MakeDialogButton(this, QStringLiteral("OK"), (486 - 100) / 2, 185 - 46, 100);
    B_close = controls::NewCloseButton(this, controls::WindowBand::Dialog);
    connect(K_OK, &TKvResButton::clicked, this, &QDialog::accept);
    connect(B_close, &TKvResButton::clicked, this, &QDialog::accept);
}

void TForm6::showEvent(QShowEvent *event)
{
    controls::CentreOnScreen(this);
    QDialog::showEvent(event);
}

void TForm6::keyPressEvent(QKeyEvent *event)
{
    // Keys the helper does not take go on to QDialog's own handling.
    if (!itemdialogs::AcceptOnEnterOrEscape(this, event))
        QDialog::keyPressEvent(event);
}

bool TForm6::event(QEvent *event)
{
    // Losing activation while shown accepts the dialog, so it never stays open behind another
    // window.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        accept();
    return QDialog::event(event);
}
