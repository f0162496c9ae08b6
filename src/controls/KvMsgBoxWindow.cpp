/*
 * Adds a message icon and a text area to the dialog frame; both are placed lower when the title
 * bar is bs60.
 */
#include "controls/KvMsgBoxWindow.h"

#include <QPainter>

TKvMsgBoxWindow::TKvMsgBoxWindow(QWidget *parent) : TKvDialogWindow(parent) {}

void TKvMsgBoxWindow::setIcon(TIconType v)
{
    m_icon = v;
    update();
}

QPoint TKvMsgBoxWindow::MessageIconPos() const
{
    return BelkaSize() == bs60 ? QPoint(25, 85) : QPoint(11, 58);
}

QRect TKvMsgBoxWindow::MessageRect() const
{
    const int top = BelkaSize() == bs60 ? 85 : 65;
    // The text area starts 93 pixels from the left and keeps 25 pixels clear on the right and 52
    // at the bottom.
    return QRect(93, top, width() - 25 - 93, height() - 52 - top);
}

void TKvMsgBoxWindow::paintExtra(QPainter &p)
{
    const quint32 h = SkinModule().Handle;
    if (h == 0) {
        const int top = BelkaSize() == bs60 ? 85 : 65;
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(25, top, 48, 48);
        p.drawRect(MessageRect());
        return;
    }
    // The names are indexed by m_icon, so their order must follow TIconType.
    static const char *const names[] = {"MSG_ICON_ERROR", "MSG_ICON_QUESTION", "MSG_ICON_INFORMATION",
                                        "MSG_ICON_EXCLAMATION"};
    const QPoint at = MessageIconPos();
    skin::Draw(p, h, QLatin1String(names[m_icon]), at.x(), at.y());
}
