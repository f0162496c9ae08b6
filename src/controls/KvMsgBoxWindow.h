#pragma once
// TKvMsgBoxWindow: the dialog frame with one of four message icons
// ("MSG_ICON_ERROR", "MSG_ICON_QUESTION", "MSG_ICON_INFORMATION", "MSG_ICON_EXCLAMATION").
#include "controls/KvDialogWindow.h"

class TKvMsgBoxWindow : public TKvDialogWindow
{
    Q_OBJECT
public:
    enum TIconType { icoError, icoQuestion, icoInformation, icoExclamation };
    Q_ENUM(TIconType)

    explicit TKvMsgBoxWindow(QWidget *parent = nullptr);

    TIconType Icon() const { return m_icon; }
    void setIcon(TIconType v);
    QPoint MessageIconPos() const;
    // The area the message text goes into.
    QRect MessageRect() const;

protected:
    void paintExtra(QPainter &p) override;

private:
    TIconType m_icon = icoInformation;
};
