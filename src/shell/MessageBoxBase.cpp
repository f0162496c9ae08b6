#include "shell/MessageBoxBase.h"

#include "shell/StandInControls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

MessageBoxBase::MessageBoxBase(const QSize &size, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(size);
    setModal(true);
    frame = new StandInDialogFrame(this);
    frame->setGeometry(0, 0, size.width(), size.height());
    frame->Caption = caption;
    Label1 = new QLabel(this);
    Label1->setGeometry(93, 60, size.width() - 93 - 20, size.height() - 60 - 52);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(10);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color:#1c2b39;"));
}

void MessageBoxBase::setFrameCaption(const QString &caption)
{
    frame->Caption = caption;
    setWindowTitle(caption);
    frame->update();
}

QString MessageBoxBase::frameCaption() const
{
    return frame->Caption;
}

void MessageBoxBase::showEvent(QShowEvent *event)
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

StandInButton *MessageBoxBase::makeCloseButton()
{
    auto *b = new StandInButton(QStringLiteral("×"), this, StandInButton::Look::Small);
    b->setGeometry(width() - 34, 10, 22, 20);
    return b;
}

StandInButton *MessageBoxBase::makeButton(const QString &caption, int x, int y, int w)
{
    auto *b = new StandInButton(caption, this);
    b->setGeometry(x, y, w, 28);
    return b;
}
