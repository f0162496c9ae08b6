/*
 * Dialog that creates a learner profile or edits one line of the login screen's user list. The
 * constructor builds the fields; a hidden scroll bar holds the single colour value that the
 * swatches, the two arrows and the figure preview all read and move. When the edit index names an
 * existing line, the fields are filled from it. btn_UtworzClick passes the fields to
 * ValidateNewUser, reports any failure and moves the focus, then builds the entry, hashes the
 * password unless the stored one is kept, and saves the owner's list, putting the old list back if
 * the save fails. Enter in the name only moves to the button; Enter on the button presses it; F1
 * opens help.
 */
#include "shell/NewUserWizard.h"

#include "core/Paths.h"
#include "shell/FigurePicture.h"
#include "shell/HelpViewer.h"
#include "shell/LoginScreen.h"
#include "shell/MainWindow.h"
#include "shell/NewUserValidation.h"
#include "shell/PasswordHash.h"
#include "shell/ShellMessages.h"
#include "controls/AALabel.h"
#include "controls/SkinButton.h"
#include "controls/FontFaces.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "controls/ScreenPlacement.h"
#include "controls/SkinModule.h"
#include "shell/ShellControls.h"
#include "shell/UserList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

using namespace shell;

// The figure of the chosen sex and colour.
class FigurePreview : public QWidget
{
public:
    using QWidget::QWidget;
    // Read at each paint; updateFigure sets them and repaints.
    QChar sex = u'M';
    int colour = 1;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // With no main window, a skin handle of 0 is passed.
        DrawFigure(p, rect(), Form1 ? Form1->SkinModule.Handle : 0, sex, colour);
    }
};

namespace {

// A colour swatch that picks its colour when clicked.
class Swatch : public QWidget
{
public:
    // `index` is 0-based, matching the scroll bar's range 0..5; every swatch shares the same
    // scroll bar.
    Swatch(int index, QScrollBar *target, QWidget *parent)
        : QWidget(parent)
        , m_index(index)
        , m_target(target)
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const quint32 skin = Form1 ? Form1->SkinModule.Handle : 0;
        // The skin's picture names are 1-based: index 0 looks for "COLOR1".
        const QString name = QStringLiteral("COLOR%1").arg(m_index + 1);
        // A missing skin, or a skin without this picture, falls back to a rounded swatch in the
        // figure's own colour.
        if (skin && skin::HasPicture(skin, name)) {
            skin::Stretch(p, skin, name, 0, 0, width(), height());
        } else {
            p.setPen(QPen(FigureColour(m_index).darker(140), 1));
            p.setBrush(FigureColour(m_index));
            p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
        }
        // The frame marks the swatch whose index equals the scroll bar's current value.
        if (m_target->value() == m_index) {
            p.setPen(QPen(QColor(0x10, 0x3a, 0x5e), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
        }
    }
    // A changed value emits valueChanged, which runs updateFigure and repaints every swatch,
    // moving the frame.
    void mouseReleaseEvent(QMouseEvent *) override { m_target->setValue(m_index); }

private:
    int m_index;
    QScrollBar *m_target;
};

// Word wrap is on only for labels taller than one line, such as the 40-pixel password note.
TAALabel *label(const QString &text, QWidget *parent, int x, int y, int w, int h = 22, bool bold = true)
{
    auto *l = new TAALabel(parent);
    l->setGeometry(x, y, w, h);
    l->setTransparent(true);
    l->setWordWrap(h > 22);
    l->setFont(SkinFont(QStringLiteral("Tahoma"), 9, bold));
    l->setFontColor(QColor(0x1c, 0x2b, 0x39));
    l->setCaption(text);
    return l;
}

} // namespace

TfrmNewUser::TfrmNewUser(TfrmLogowanie *owner, int editIndex)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , EditIndex(editIndex)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("frmNewUser"));
    setFixedSize(480, 460);
    frame = new TKvDialogWindow(this);
    frame->setGeometry(0, 0, 480, 460);
    frame->setCaption(QStringLiteral("Dodaj nowego użytkownika"));
    B_close = controls::NewCloseButton(this, controls::WindowBand::Dialog);

    label(QStringLiteral("Nazwa:"), this, 30, 62, 120);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(150, 60, 200, 26);
    Edit1->setMaxLength(UserList::MaxNameLength);

    label(QStringLiteral("Płeć:"), this, 30, 100, 120);
    K = MakeCheckBox(this, QStringLiteral("Kobieta"), QRect(150, 100, 100, 22), 1);
    M = MakeCheckBox(this, QStringLiteral(" Mężczyzna"), QRect(260, 100, 120, 22), 1);
    // A new profile starts as male.
    M->setChecked(true);

    Pass = MakeCheckBox(this, QStringLiteral("Hasło do logowania:"), QRect(30, 140, 180, 22));
    eHaslo = new QLineEdit(this);
    eHaslo->setGeometry(220, 138, 160, 26);
    eHaslo->setEchoMode(QLineEdit::Password);
    label(QStringLiteral("Powtórz hasło:"), this, 30, 176, 180);
    eHaslo2 = new QLineEdit(this);
    eHaslo2->setGeometry(220, 174, 160, 26);
    eHaslo2->setEchoMode(QLineEdit::Password);
    label(QStringLiteral("Nadaj hasło, jeżeli chcesz chronić swój profil. Aby rozpocząć pracę z programem, "
                         "będziesz proszony o podanie hasła dostępu."),
          this, 30, 206, 420, 40, false);

    label(QStringLiteral("Kolor:"), this, 30, 262, 120);
    kolor = new QScrollBar(Qt::Horizontal, this);
    // Six colours, one per swatch Kolor[1..6], which shows index i-1; the default is 1.
    kolor->setRange(0, 5);
    kolor->setPageStep(1);
    kolor->setValue(1);
    kolor->hide(); // the swatches and the two arrows move it
    prevColour = MakeButton(this, QStringLiteral("<"), QRect(26, 288, 32, 32));
    for (int i = 1; i <= 6; ++i) {
        Kolor[i] = new Swatch(i - 1, kolor, this);
        // Swatches are 28 pixels wide on a 34-pixel step, from x 64 (i=1) to 234 (i=6); the ">"
        // arrow follows at 268.
        Kolor[i]->setGeometry(64 + (i - 1) * 34, 290, 28, 28);
    }
    nextColour = MakeButton(this, QStringLiteral(">"), QRect(64 + 6 * 34, 288, 32, 32));
    Ludzik = new FigurePreview(this);
    Ludzik->setGeometry(350, 250, 100, 110);

    // The two buttons sit either side of the centre line at x 240: one spans 100..230, the other
    // 250..380, both 56 pixels above the bottom.
    btn_Utworz = MakeButton(this, QStringLiteral("Utwórz profil"), QRect(480 / 2 - 140, 460 - 56, 130, 32));
    btn_Utworz->setFocusPolicy(Qt::StrongFocus);
    btn_Anuluj = MakeButton(this, QStringLiteral("Anuluj"), QRect(480 / 2 + 10, 460 - 56, 130, 32));

    connect(B_close, &TKvResButton::clicked, this, &QDialog::reject);
    connect(btn_Anuluj, &TKvResButton::clicked, this, &QDialog::reject);
    connect(btn_Utworz, &TKvResButton::clicked, this, &TfrmNewUser::btn_UtworzClick);
    // A name made only of blanks still enables the button; validation trims it and refuses it.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) { btn_Utworz->setEnabled(!t.isEmpty()); });
    // Enter in the name only moves on to the button; the line edit would pass the key on to
    // the dialog, which would then press the button at once.
    Edit1->installEventFilter(this);
    connect(Pass, &TKVCheckBox::clicked, this, &TfrmNewUser::updatePasswordFields);
    connect(K, &TKVCheckBox::clicked, this, &TfrmNewUser::updateFigure);
    connect(M, &TKVCheckBox::clicked, this, &TfrmNewUser::updateFigure);
    connect(kolor, &QScrollBar::valueChanged, this, &TfrmNewUser::updateFigure);
    // QScrollBar keeps the value inside 0..5, so the arrows stop at the ends.
    connect(prevColour, &TKvResButton::clicked, this, [this] { kolor->setValue(kolor->value() - 1); });
    connect(nextColour, &TKvResButton::clicked, this, [this] { kolor->setValue(kolor->value() + 1); });

    // An index outside the list leaves the new-profile defaults in the fields.
    if (EditIndex >= 0 && EditIndex < owner->users.count()) {
        const UserEntry &e = owner->users.at(EditIndex);
        Edit1->setText(e.name);
        // Any sex other than 'K' is shown as male.
        K->setChecked(e.sex == u'K');
        M->setChecked(e.sex != u'K');
        Pass->setChecked(e.hasPassword);
        m_hadPassword = e.hasPassword;
        // A stored password is never shown back: the fields stay empty, and left empty they
        // keep it.
        kolor->setValue(e.colour);
        btn_Utworz->setCaption(QStringLiteral("Zapisz profil"));
    }
    btn_Utworz->setEnabled(!Edit1->text().isEmpty());
    // These bring the password fields and the preview in line with the values loaded above.
    updatePasswordFields();
    updateFigure();
    if (Form1)
        ApplySkinModule(this, Form1->SkinModule);
}

void TfrmNewUser::updatePasswordFields()
{
    eHaslo->setEnabled(Pass->Checked());
    eHaslo2->setEnabled(Pass->Checked());
}

void TfrmNewUser::updateFigure()
{
    Ludzik->sex = K->Checked() ? u'K' : u'M';
    Ludzik->colour = kolor->value();
    Ludzik->update();
    for (int i = 1; i <= 6; ++i)
        Kolor[i]->update();
}

bool TfrmNewUser::btn_UtworzClick()
{
    NewUserInput input;
    input.name = Edit1->text();
    input.passwordWanted = Pass->Checked();
    input.password = eHaslo->text();
    input.confirmation = eHaslo2->text();
    input.editIndex = EditIndex;
    input.hasStoredPassword = m_hadPassword;
    const NewUserVerdict verdict = ValidateNewUser(input, m_owner->users);
    if (!verdict.ok) {
        ShowInfo(verdict.message);
        // Only a failed confirmation empties that field, so the learner types it again.
        if (verdict.clearConfirmation)
            eHaslo2->clear();
        switch (verdict.focus) {
        case NewUserField::Name:
            Edit1->setFocus();
            if (verdict.selectName)
                Edit1->selectAll();
            break;
        case NewUserField::Password: eHaslo->setFocus(); break;
        case NewUserField::Confirmation: eHaslo2->setFocus(); break;
        case NewUserField::None: break;
        }
        return false;
    }

    UserEntry entry;
    // The same check as the constructor's: only an index inside the list edits a line; anything
    // else appends a new profile.
    const bool editing = EditIndex >= 0 && EditIndex < m_owner->users.count();
    if (editing)
        entry = m_owner->users.at(EditIndex);
    else
        entry.id = m_owner->users.nextId(paths::ExeDir);
    // An id of 0 or below means no id could be issued; this also refuses an edited line that
    // carries such an id.
    if (entry.id <= 0) {
        ShowInfo(QStringLiteral("Nie można utworzyć kolejnego profilu użytkownika!"));
        return false;
    }
    entry.valid = true;
    entry.rawLine.clear();
    entry.name = Edit1->text().trimmed();
    entry.sex = K->Checked() ? u'K' : u'M';
    entry.hasPassword = Pass->Checked();
    if (!entry.hasPassword) {
        entry.password.clear();
    } else if (!verdict.keepStoredPassword) {
        entry.password = hashPassword(eHaslo->text().trimmed());
        if (entry.password.isEmpty()) {
            ShowInfo(QStringLiteral("Nie udało się zapisać hasła!"));
            return false;
        }
    }
    entry.colour = kolor->value();

    // The list is copied before the change so that a failed save can restore it, keeping it equal
    // to what was last saved.
    const UserList before = m_owner->users;
    if (editing)
        m_owner->users.replace(EditIndex, entry);
    else
        m_owner->users.append(entry);
    if (!m_owner->SaveUserList()) {
        m_owner->users = before;
        return false;
    }
    // The new id is recorded only after the list has been saved.
    if (!editing)
        UserList::rememberIssuedId(paths::ExeDir, entry.id);
    eHaslo->clear();
    eHaslo2->clear();
    accept();
    return true;
}

void TfrmNewUser::showEvent(QShowEvent *event)
{
    controls::CentreOnScreen(this);
    Edit1->setFocus();
    QDialog::showEvent(event);
}

bool TfrmNewUser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (btn_Utworz->isEnabled())
                btn_Utworz->setFocus();
            // Enter is swallowed even while the button is disabled (empty name), so it never
            // reaches the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmNewUser::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        // F1 opens the login help page.
        ShowHelpViewer(QStringLiteral("logowanie.html"), true);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the button only when the button has the focus; in any other case it is
        // swallowed rather than passed to QDialog.
        if (btn_Utworz->hasFocus() && btn_Utworz->isEnabled())
            btn_UtworzClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
