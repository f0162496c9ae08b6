#include "shell/MessageBoxBase.h"

#include "controls/AALabel.h"
#include "controls/SkinButton.h"
#include "controls/FontFaces.h"
#include "controls/KvMsgBoxWindow.h"
#include "controls/ScreenPlacement.h"
#include "controls/TextFit.h"
#include "shell/ShellControls.h"


MessageBoxBase::MessageBoxBase(const QSize &size, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(size);
    setModal(true);
    setWindowTitle(caption);
    frame = new TKvMsgBoxWindow(this);
    frame->setGeometry(0, 0, size.width(), size.height());
    frame->setCaption(caption);
    Label1 = new TAALabel(this);
    const QRect area = frame->MessageRect();
    Label1->setGeometry(area.isValid() ? area : QRect(93, 65, size.width() - 118, size.height() - 117));
    Label1->setTransparent(true);
    Label1->setWordWrap(true);
    // A message may quote a file: a long line of it, or a name without blanks, stays inside
    // the box.
    Label1->setFitToSize(true);
    Label1->setFont(textFont());
    Label1->setFontColor(QColor(0x1c, 0x2b, 0x39));
}

void MessageBoxBase::setFrameCaption(const QString &caption)
{
    frame->setCaption(caption);
    setWindowTitle(caption);
}

QString MessageBoxBase::frameCaption() const
{
    return frame->Caption();
}

QFont MessageBoxBase::textFont()
{
    return SkinFont(QStringLiteral("Tahoma"), 10);
}

void MessageBoxBase::showEvent(QShowEvent *event)
{
    controls::CentreOnScreen(this);
    QDialog::showEvent(event);
}

TKvResButton *MessageBoxBase::makeCloseButton()
{
    return controls::NewCloseButton(this, controls::WindowBand::Dialog);
}

TKvResButton *MessageBoxBase::makeButton(const QString &caption, int x, int y, int w)
{
    return MakeButton(this, caption, QRect(x, y, w, 32));
}
