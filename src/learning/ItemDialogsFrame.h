#pragma once
// The common body of the exercise window's small dialogs and pop-ups: a borderless modal
// dialog with the skinned dialog frame (caption band, close button), centred on the screen,
// with key preview (the dialog sees Enter, Esc and F1 before its fields do) and F1 handed to
// the help viewer of the learning windows (ShowLearningHelp).
#include <QDialog>

#include <functional>

class QKeyEvent;
class QLineEdit;
class TAALabel;
class TKvDialogWindow;
class TKvKlawiaturka;
class TKvResButton;

namespace itemdialogs {

// Skinned controls as these dialogs make them.
TKvResButton *MakeDialogButton(QWidget *parent, const QString &caption, int x, int y, int w = 90);
// The same look on a 22-pixel button, for a place beside a row of small controls.
TKvResButton *MakeSmallDialogButton(QWidget *parent, const QString &caption, int x, int y, int w);
TAALabel *MakeDialogLabel(QWidget *parent, const QString &text, const QRect &geometry, int pointSize = 9,
                          bool bold = false, const QColor &colour = QColor(0x1c, 0x2b, 0x39));
QLineEdit *MakeDialogEdit(QWidget *parent, const QString &objectName, const QRect &geometry);

// Esc, Return and Enter close a pop-up that only shows something, as accepted; false for any
// other key, which the caller passes on.
bool AcceptOnEnterOrEscape(QDialog *dialog, QKeyEvent *event);

} // namespace itemdialogs

class TExDialog : public QDialog
{
    Q_OBJECT
public:
    // frameCaption is drawn in the band; windowCaption is the window's title.
    TExDialog(const QSize &size, const QString &frameCaption, const QString &windowCaption,
              QWidget *parent = nullptr);

    TKvDialogWindow *frame = nullptr;
    TKvResButton *B_close = nullptr;  // the small close button of the band
    QString helpPage;                 // F1; none when empty

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Key preview: true when the dialog handled the key (the field never sees it).
    virtual bool previewKey(QKeyEvent *event);
    // Sends the keys of a field through previewKey first.
    void previewKeysOf(QWidget *field);
    // The widget whose key previewKey is looking at (the dialog itself or one of its fields).
    QObject *keySource() const { return m_keySource; }

    // The on-screen keyboard stands in a column of its own right of the fields of a dialog
    // `fieldsWidth` wide, from `top` down (level with the first field): whole however many keys
    // the course has, and never over a field it types into.
    void setKeyboardColumn(TKvKlawiaturka *keyboard, int fieldsWidth, int top);
    // The dialog `height` high and as wide as its fields, wider by the keyboard's column while
    // the keyboard is up; the frame and its close button follow.
    void fitKeyboardColumn(int height);

private:
    QObject *m_keySource = nullptr;
    TKvKlawiaturka *m_keyboard = nullptr;
    int m_fieldsWidth = 0;
};
