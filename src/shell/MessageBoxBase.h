#pragma once
// The common body of the three small message windows: borderless, centred on the screen, a
// framed band with the window's caption, a text and the buttons of the box.
#include <QDialog>

class QLabel;
class StandInDialogFrame;
class StandInButton;

class MessageBoxBase : public QDialog
{
    Q_OBJECT
public:
    MessageBoxBase(const QSize &size, const QString &caption, QWidget *parent = nullptr);

    // The frame's caption (the window title of the box).
    void setFrameCaption(const QString &caption);
    QString frameCaption() const;

    QLabel *Label1 = nullptr; // the text of the box
    StandInDialogFrame *frame = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // A small close button in the top-right corner of the band.
    StandInButton *makeCloseButton();
    StandInButton *makeButton(const QString &caption, int x, int y, int w = 90);
};
