#pragma once
// The common body of the three small message windows: borderless, centred on the screen, a
// message-box frame with the window's caption and icon, a text and the buttons of the box.
#include <QDialog>
#include <QFont>

class TAALabel;
class TKvMsgBoxWindow;
class TKvResButton;

class MessageBoxBase : public QDialog
{
    Q_OBJECT
public:
    MessageBoxBase(const QSize &size, const QString &caption, QWidget *parent = nullptr);

    // The frame's caption (the window title of the box).
    void setFrameCaption(const QString &caption);
    QString frameCaption() const;

    TAALabel *Label1 = nullptr; // the text of the box
    TKvMsgBoxWindow *frame = nullptr;

    // The text's font at its own size.
    static QFont textFont();

protected:
    void showEvent(QShowEvent *event) override;
    // The small close button in the top-right corner of the band.
    TKvResButton *makeCloseButton();
    TKvResButton *makeButton(const QString &caption, int x, int y, int w = 90);

private:
    // Where the text stands: right of the icon, between the band and the buttons with room
    // from both, level with the icon when it is short.
    void placeText();
};
