/*
 * Shared scaffolding for the exercise window's small dialogs: factory functions build buttons,
 * labels and edits in one skinned Tahoma look, and TExDialog gives every such dialog its frame,
 * close button, centring and key preview. Keys reach previewKey either from the dialog itself
 * (keyPressEvent) or from fields registered with previewKeysOf (eventFilter), and keySource()
 * tells an override which of them sent the key. A dialog with an on-screen keyboard calls
 * setKeyboardColumn once and then fitKeyboardColumn, which sizes the dialog from the keyboard's
 * state at that moment.
 */
#include "ItemDialogsFrame.h"

#include "LessonRoadHooks.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "controls/ScreenPlacement.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace itemdialogs {

namespace {
controls::ButtonLook dialogButtonLook(TKvResButton::TRozmiar size)
{
    // One look for every dialog button; only the size step varies, so the 32- and 22-pixel buttons
    // differ only in height.
    return {size, 1, QColor(0x1c, 0x2b, 0x39), SkinFont(QStringLiteral("Tahoma"), 9, true)};
}
} // namespace

TKvResButton *MakeDialogButton(QWidget *parent, const QString &caption, int x, int y, int w)
{
    // The rectangle's height of 32 matches the roz32 size step, so the skin image and the widget
    // agree.
    return controls::NewSkinButton(parent, caption, QRect(x, y, w, 32), dialogButtonLook(TKvResButton::roz32));
}

TKvResButton *MakeSmallDialogButton(QWidget *parent, const QString &caption, int x, int y, int w)
{
    return controls::NewSkinButton(parent, caption, QRect(x, y, w, 22), dialogButtonLook(TKvResButton::roz22));
}

TAALabel *MakeDialogLabel(QWidget *parent, const QString &text, const QRect &geometry, int pointSize, bool bold,
                          const QColor &colour)
{
    // The label is transparent so the dialog frame's background shows through around the text.
    auto *l = new TAALabel(parent);
    l->setTransparent(true);
    l->setFont(SkinFont(QStringLiteral("Tahoma"), pointSize, bold));
    l->setFontColor(colour);
    l->setGeometry(geometry);
    l->setCaption(text);
    return l;
}

QLineEdit *MakeDialogEdit(QWidget *parent, const QString &objectName, const QRect &geometry)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(objectName);
    e->setFont(SkinFont(QStringLiteral("Tahoma"), 10));
    e->setGeometry(geometry);
    return e;
}

// Return, Enter and Escape all end the dialog through accept(), so Escape on an info pop-up does
// not reject it.
bool AcceptOnEnterOrEscape(QDialog *dialog, QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        dialog->accept();
        return true;
    default:
        return false;
    }
}

} // namespace itemdialogs

// Frameless and modal: the skinned TKvDialogWindow below draws the whole caption band instead of
// the system title bar.
TExDialog::TExDialog(const QSize &size, const QString &frameCaption, const QString &windowCaption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(size);
    setModal(true);
    setWindowTitle(windowCaption);
    // The frame covers the full dialog and is created before the close button, so the button lies
    // above it.
    frame = new TKvDialogWindow(this);
    frame->setGeometry(0, 0, size.width(), size.height());
    frame->setCaption(frameCaption);
    B_close = controls::NewCloseButton(this, controls::WindowBand::Dialog);
    // The close button rejects, like Esc in previewKey, so neither path counts as accepting.
    connect(B_close, &TKvResButton::clicked, this, &QDialog::reject);
}

void TExDialog::setKeyboardColumn(TKvKlawiaturka *keyboard, int fieldsWidth, int top)
{
    // The fields end 20 pixels inside the dialog: the keyboard stands 10 pixels right of them.
    constexpr int FromFields = 10;
    m_keyboard = keyboard;
    m_fieldsWidth = fieldsWidth;
    // For example, with fieldsWidth 400 the keyboard's left edge goes to x 390.
    keyboard->move(fieldsWidth - FromFields, top);
}

void TExDialog::fitKeyboardColumn(int height)
{
    constexpr int RightMargin = 20;
    // Width example: keyboard at x 390 and 200 wide gives right() 589, so the width is 589 + 1 +
    // 20 = 610. A hidden keyboard or none gives m_fieldsWidth, which stays 0 until
    // setKeyboardColumn has run.
    const int w = !m_keyboard || m_keyboard->isHidden() ? m_fieldsWidth
                                                        : m_keyboard->geometry().right() + 1 + RightMargin;
    setFixedSize(w, height);
    frame->setGeometry(0, 0, w, height);
    // The close button is re-placed from the new width so it stays at the band's right end after a
    // resize.
    B_close->move(controls::CloseButtonPlace(w, controls::WindowBand::Dialog));
}

void TExDialog::showEvent(QShowEvent *event)
{
    // Centring runs on every show, before the base class shows the window, so a dialog resized
    // since its last show is centred at its new size.
    controls::CentreOnScreen(this);
    QDialog::showEvent(event);
}

bool TExDialog::previewKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    // F1 is consumed even when helpPage is empty, so it never reaches a field.
    case Qt::Key_F1:
        if (!helpPage.isEmpty())
            ShowLearningHelp(helpPage);
        return true;
    default:
        return false;
    }
}

void TExDialog::keyPressEvent(QKeyEvent *event)
{
    // m_keySource is set only while previewKey runs, so keySource() is null outside a preview.
    m_keySource = this;
    const bool handled = previewKey(event);
    m_keySource = nullptr;
    // Keys previewKey does not claim go on to QDialog's own handling, such as default-button
    // activation.
    if (!handled)
        QDialog::keyPressEvent(event);
}

void TExDialog::previewKeysOf(QWidget *field)
{
    field->installEventFilter(this);
}

bool TExDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only keys of watched fields go through here; the dialog's own keys come through
    // keyPressEvent instead. Returning handled stops a claimed key before the field sees it and
    // lets all others through.
    if (event->type() == QEvent::KeyPress && watched != this) {
        m_keySource = watched;
        const bool handled = previewKey(static_cast<QKeyEvent *>(event));
        m_keySource = nullptr;
        return handled;
    }
    // FocusIn is handled for any watched widget that is a QLineEdit, and the event still goes on
    // to the base filter below.
    if (event->type() == QEvent::FocusIn) {
        // Focus that arrives by the tab order selects the whole field; the learner goes on
        // typing after the text, never over it.
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, edit, [edit] {
                // Run from a zero-delay timer so this comes after Qt's own select-all on tab
                // focus. The timer belongs to the edit, so it is dropped if the edit is destroyed
                // first.
                edit->deselect();
                edit->end(false);
            });
    }
    // The FocusIn branch and all other events go on to QDialog's filter, so focus still reaches
    // the field as usual.
    return QDialog::eventFilter(watched, event);
}
