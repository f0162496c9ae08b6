/*
 * Builds the frameless 1024×768 login dialog and runs the profile actions that the tile widget
 * calls with a list index and the typed password. The constructor lays out the background, the
 * base combo box, the tiles and their scroll bar, then loads the user list and fills the base
 * list. Deleting, logging in and closing all write the list through SaveUserList. LoggedIn is set
 * before each deliberate close, so done() ends the program only when the dialog is closed without
 * a login. Each showing arms a read-ahead of the chosen base, which starts 300 ms after the first
 * paint.
 */
#include "shell/LoginScreen.h"

#include "controls/ComboBox.h"
#include "controls/SkinButton.h"
#include "core/LoginAhead.h"
#include "core/Paths.h"
#include "platform/Cp1250.h"
#include "platform/FilePath.h"
#include "shell/BaseList.h"
#include "shell/BaseLogo.h"
#include "shell/ExitBox.h"
#include "shell/HelpViewer.h"
#include "shell/LearnerData.h"
#include "shell/LoginTiles.h"
#include "shell/MainWindow.h"
#include "shell/NewUserWizard.h"
#include "shell/PasswordHash.h"
#include "shell/ShellMessages.h"
#include "controls/AALabel.h"
#include "controls/KeptPicture.h"
#include "controls/KvBelka.h"
#include "controls/KvResButton.h"
#include "controls/RoundedPanel.h"
#include "controls/ScreenPlacement.h"
#include "controls/TakingInput.h"
#include "controls/WOwnrScrllBar.h"
#include "controls/WheelScrolling.h"
#include "shell/ShellControls.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

TfrmLogowanie *frmLogowanie = nullptr;

using namespace shell;

namespace {

// Adds a 22-pixel-high caption label at the given place. The caller drops the pointer, because the
// Qt parent owns the label.
QLabel *makeCaption(const QString &text, QWidget *parent, int x, int y, int w)
{
    auto *l = new QLabel(parent);
    l->setGeometry(x, y, w, 22);
    SetCaptionText(l, text, 11, QColor(0x0f, 0x3a, 0x5e));
    return l;
}

// Under the title bar, down to the bottom of the window.
constexpr QSize LoginBackgroundSize(1024, 718);

// The same path is used by DecodeLoginPicturesAhead and showBackground, both at
// LoginBackgroundSize.
QString loginBackground()
{
    return platform::joinPath(paths::ExeDir, u"gfx/BG.png");
}

} // namespace

QString TfrmLogowanie::userListFile()
{
    // The file name is appended to ExeDir by plain concatenation, unlike the joinPath calls
    // elsewhere.
    return paths::ExeDir + QStringLiteral("usr_v2.t");
}

void DecodeLoginPicturesAhead()
{
    controls::DecodePictureAhead(loginBackground(), LoginBackgroundSize);
    controls::DecodePictureAhead(BaseLogoPath());
}

TfrmLogowanie::TfrmLogowanie(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmLogowanie"));
    setFixedSize(1024, 768);

    // The background starts under the 50-pixel title bar and fills the rest of the height: 50 +
    // 718 = 768.
    tlo = new QLabel(this);
    tlo->setGeometry(QRect(QPoint(0, 50), LoginBackgroundSize));
    KvBelka1 = new TKvBelka(this);
    KvBelka1->setGeometry(0, 0, 1024, 50);
    KvBelka1->setPokazZalogowanie(false);

    Logo_skol = new QLabel(this);
    Logo_skol->setGeometry(60, 58, 400, 76);

    // A light panel behind the choice of base and the tiles.
    auto *panel = new controls::RoundedPanel({QColor(255, 255, 255, 150), QColor(255, 255, 255, 150),
                                              QColor(0x9f, 0xbc, 0xd4), 12}, this);
    panel->setGeometry(252, 142, 520, 540);

    makeCaption(QStringLiteral("Wybierz bazę:"), this, 282, 156, 300);
    Cb_Baza = new controls::ComboBox(this);
    Cb_Baza->setGeometry(282, 180, 460, 28);

    makeCaption(QStringLiteral("Wybierz swój profil:"), this, 282, 220, 300);
    auto *tileBack = new controls::RoundedPanel({QColor(0x2f, 0x6f, 0x9f), QColor(0x1d, 0x4f, 0x78), QColor(), 6}, this);
    tileBack->setGeometry(282, 244, 440, 375);
    // The tile widget gets this dialog as its owner. Through it the widget reads tiles() and users
    // and calls LoginUser, EditProfile and DeleteProfile.
    PaintBox1 = new LoginTiles(this, this);
    PaintBox1->setGeometry(282, 244, 440, 375);
    // The bar starts hidden at 0, and RefreshTiles sets its range once the list is known.
    Pasek = new TWOwnrScrllBar(this);
    Pasek->setGeometry(724, 244, 20, 375);
    Pasek->setMin(0);
    Pasek->setPosition(0);
    Pasek->hide();
    // Moving the bar scrolls the tiles. RefreshTiles blocks this signal while it resets the bar.
    connect(Pasek, &TWOwnrScrllBar::changed, this, [this] { PaintBox1->setFirstRow(Pasek->Position()); });
    controls::ScrollWithWheel(PaintBox1, Pasek);

    KvResButton1 = MakeButton(this, QStringLiteral("Stwórz nowy profil użytkownika"), QRect(282, 636, 300, 32));
    KvResButton6 = MakeBarButton(this, QStringLiteral("Pomoc"), QRect(1024 - 160, 9, 100, 32));
    KvResButton7 = controls::NewCloseButton(this, controls::WindowBand::FullScreen);

    connect(Cb_Baza, &QComboBox::currentIndexChanged, this, [this] {
        // While a showing waits for its first paint, the index changes that LoadBaseList makes in
        // showEvent start no read-ahead; paintEvent starts it instead.
        if (!m_readAheadAfterPaint)
            readChosenBaseAhead();
    });
    connect(KvResButton1, &TKvResButton::clicked, this, &TfrmLogowanie::CreateProfile);
    connect(KvResButton6, &TKvResButton::clicked, this, [] { ShowHelpViewer(QStringLiteral("logowanie.html"), true); });
    connect(KvResButton7, &TKvResButton::clicked, this, [this] {
        LoggedIn = true; // the close below must not ask for the end a second time
        // The list is saved before termination is requested.
        SaveUserList();
        RequestTerminate();
        // The qualified call bypasses this class's done(), so no second save and no second
        // termination request follow.
        QDialog::done(QDialog::Rejected);
    });

    // A failed load is reported once, at creation, and SaveUserList then refuses to write.
    if (!users.load(userListFile()))
        ShowInfo(QStringLiteral("Nie można odczytać listy użytkowników!"));
    LoadBaseList();
    RefreshTiles();
}

void TfrmLogowanie::LoadBaseList()
{
    // Combo rows and baseFolders are filled in the same order, so a row index is an index into
    // baseFolders.
    Cb_Baza->clear();
    baseFolders.clear();
    for (const BaseListEntry &base : ListBases(paths::ExeDir)) {
        Cb_Baza->addItem(base.name);
        baseFolders.append(base.folder);
    }
    // With no bases the index is -1, and readChosenBaseAhead and LoginUser both treat that as no
    // base.
    Cb_Baza->setCurrentIndex(baseFolders.isEmpty() ? -1 : 0);
}

void TfrmLogowanie::RefreshTiles()
{
    // Only valid lines become tiles, so a tile number differs from its list index once an invalid
    // line lies before it.
    m_tiles = users.validIndexes();
    const int count = int(m_tiles.size());
    // Blocking the signals keeps the resets from calling setFirstRow through the changed
    // connection; setFirstRow(0) is then called directly.
    Pasek->blockSignals(true);
    // Below six tiles the five visible rows hold them all. From six on, the bar runs from 0 to
    // count − 5, e.g. 8 tiles give a maximum of 3, so first rows 0 to 3.
    if (count < 6) {
        Pasek->setMin(0);
        Pasek->setPosition(0);
        Pasek->hide();
    } else {
        Pasek->setMin(0);
        Pasek->setMax(count - LoginTiles::VisibleRows);
        Pasek->setLargeChange(LoginTiles::VisibleRows);
        Pasek->setPosition(0);
        Pasek->show();
    }
    Pasek->blockSignals(false);
    PaintBox1->setFirstRow(0);
    // Dropping the hover also clears and hides the password field.
    PaintBox1->hoverTile(-1);
    PaintBox1->update();
}

bool TfrmLogowanie::SaveUserList()
{
    if (users.loadFailed())
        return false; // the learner was told at the start; the file on disk stays as it is
    if (users.save(userListFile()))
        return true;
    // Only the file name, not the full path, is shown to the learner.
    ShowInfo(QStringLiteral("Nie udało się zapisać pliku %1.").arg(QFileInfo(userListFile()).fileName()));
    return false;
}

void TfrmLogowanie::ScrambleText(const QByteArray &text, const QByteArray &key, QByteArray &result, bool encode)
{
    result = scrambleUserBytes(text, key, encode);
}

bool TfrmLogowanie::UserNameExists(const QString &name, int exceptIndex) const
{
    return users.nameExists(name, exceptIndex);
}

bool TfrmLogowanie::passwordMatches(int index, const QString &password)
{
    // An out-of-range index or an invalid line never matches. The older form counts as a match
    // here and is left as it is, unlike in LoginUser.
    if (index < 0 || index >= users.count() || !users.at(index).valid)
        return false;
    return checkPassword(users.at(index), password, users.keys().passwordKey) != PasswordCheck::Wrong;
}

bool TfrmLogowanie::LoginUser(int index, const QString &password)
{
    if (index < 0 || index >= users.count() || !users.at(index).valid)
        return false;
    // A copy, so the list changes only through replace.
    UserEntry entry = users.at(index);
    const PasswordCheck check = checkPassword(entry, password, users.keys().passwordKey);
    // The field is cleared whatever the outcome, so a wrong password has to be typed again.
    PaintBox1->Edit1->clear();
    if (check == PasswordCheck::Wrong) {
        ShowInfo(QStringLiteral("Podane hasło jest nieprawidłowe!"));
        return false;
    }
    if (check == PasswordCheck::RightButOldForm) {
        // The older shifted form gives way to a hash now that the password is known.
        const QByteArray hash = hashPassword(password);
        if (!hash.isEmpty()) {
            const QByteArray old = entry.password;
            entry.password = hash;
            users.replace(index, entry);
            // If the write fails, the old form is put back, so the list in memory keeps what the
            // file still holds.
            if (!SaveUserList()) {
                entry.password = old;
                users.replace(index, entry);
            }
        }
    }

    if (Form1) {
        Form1->UserName = entry.name;
        Form1->UserSex = entry.sex;
        // The main window holds the colour one higher than the entry does, e.g. entry colour 0
        // becomes 1.
        Form1->UserColour = quint8(entry.colour + 1);
    }
    const int baseIndex = Cb_Baza->currentIndex();
    const QString baseId = baseIndex >= 0 && baseIndex < baseFolders.size() ? baseFolders[baseIndex] : QString();
    // Without a base the login stops before any folder is made or the dialog closes, although the
    // main window's user fields are already set.
    if (baseId.isEmpty())
        return false;

    const QString userDir = userFolder(paths::ExeDir, entry.id);
    if (!QDir().mkpath(userDir)) {
        ShowInfo(QStringLiteral("Nie można utworzyć katalogu użytkownika: ") + userDir);
        return false;
    }

    // LoggedIn comes before done so that the close does not end the program. The qualified done
    // bypasses the override, so the save follows explicitly.
    LoggedIn = true;
    QDialog::done(QDialog::Accepted);
    SaveUserList();
    if (!LoadLearnerData(baseId, userDir)) {
        // Without its parameter file the base cannot be used; the program ends.
        RequestTerminate();
        return false;
    }
    if (Form1)
        controls::ShowTakingInput(Form1);
    return true;
}

void TfrmLogowanie::EditProfile(int index, const QString &password)
{
    // Both outcomes clear the field, and the wizard opens only after the check passes.
    if (!passwordMatches(index, password)) {
        PaintBox1->Edit1->clear();
        ShowInfo(QStringLiteral("Aby edytować profil, należy podać poprawne hasło!"));
        return;
    }
    PaintBox1->Edit1->clear();
    openWizard(index);
}

void TfrmLogowanie::DeleteProfile(int index, const QString &password)
{
    if (!passwordMatches(index, password)) {
        PaintBox1->Edit1->clear();
        ShowInfo(QStringLiteral("Aby usunąć profil, należy podać poprawne hasło!"));
        return;
    }
    PaintBox1->Edit1->clear();
    // Reset first so that a stale 1 cannot confirm the deletion. Without Form24 the value stays 0
    // and nothing is deleted.
    ExitDialogResult = 0;
    if (Form24) {
        Form24->setFrameCaption(QStringLiteral("Pytanie"));
        Form24->AALabel1->setCaption(QStringLiteral("Czy chcesz usunąć wybrany profil użytkownika?"));
        Form24->exec();
    }
    if (ExitDialogResult != 1)
        return;
    // The id stays taken: the learner's folder is left on disk.
    UserList::rememberIssuedId(paths::ExeDir, users.at(index).id);
    users.removeAt(index);
    // The tiles are recounted because the tile indexes after the removed line shift down.
    SaveUserList();
    RefreshTiles();
}

void TfrmLogowanie::CreateProfile()
{
    openWizard(-1);
}

void TfrmLogowanie::openWizard(int editIndex)
{
    // editIndex -1 creates a profile. The tiles are recounted after the modal wizard returns,
    // whether or not the list changed.
    TfrmNewUser wizard(this, editIndex);
    wizard.exec();
    RefreshTiles();
}

void TfrmLogowanie::showEvent(QShowEvent *event)
{
    controls::MoveToScreenTopLeft(this);
    // Each showing starts logged out, so closing without a login ends the program.
    LoggedIn = false;
    PaintBox1->Edit1->clear();
    PaintBox1->hoverTile(-1);
    // Set before LoadBaseList so that its combo-box signal does not start the reading.
    m_readAheadAfterPaint = true;
    showBackground();
    LoadBaseList();
    const QPixmap logo = LoadBaseLogo();
    // Without a logo picture, a caption stands in for it.
    if (!logo.isNull())
        Logo_skol->setPixmap(logo);
    else
        SetCaptionText(Logo_skol, QStringLiteral("Skolitor 6.0"), 24, QColor(0x0f, 0x55, 0x92));
    QDialog::showEvent(event);
}

void TfrmLogowanie::showBackground()
{
    // Taken when the screen is shown rather than made: at the start the picture is decoded
    // meanwhile, and this is as late as it can come before the first paint. Kept at the
    // label's size, so the paint draws it instead of scaling it.
    const QPixmap bg = controls::KeptPicture(loginBackground(), LoginBackgroundSize);
    if (!bg.isNull()) {
        // The style sheet is cleared only when one is set and set only when none is, so repeated
        // showings leave the label alone.
        if (!tlo->styleSheet().isEmpty())
            tlo->setStyleSheet(QString());
        tlo->setPixmap(bg);
    } else if (tlo->styleSheet().isEmpty()) {
        tlo->clear();
        tlo->setStyleSheet(QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:0,y2:1,"
                                          "stop:0 #e9f2f9,stop:1 #b9d3e8);"));
    }
}

void TfrmLogowanie::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (m_readAheadAfterPaint) {
        // Cleared first, so only the first paint after a showing schedules the timer.
        m_readAheadAfterPaint = false;
        // A moment after the screen is first drawn, so that the reading does not compete with
        // the rest of the showing; nobody picks a profile within that moment.
        QTimer::singleShot(300, this, &TfrmLogowanie::readChosenBaseAhead);
    }
}

void TfrmLogowanie::readChosenBaseAhead()
{
    const int baseIndex = Cb_Baza->currentIndex();
    // Checked again when the timer fires: if the dialog was hidden in the meantime, or no base is
    // chosen, nothing is read.
    if (isVisible() && baseIndex >= 0 && baseIndex < baseFolders.size()) {
        wordbase::PrepareLoginAhead(paths::BaseDirOf(baseFolders[baseIndex]));
        DrawMenuEntriesAhead();
    }
}

void TfrmLogowanie::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpViewer(QStringLiteral("logowanie.html"), true);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Reached by closes that use the virtual done, such as Escape through reject(). The list is saved
// before the dialog closes.
void TfrmLogowanie::done(int result)
{
    PaintBox1->Edit1->clear();
    SaveUserList();
    QDialog::done(result);
    if (!LoggedIn)
        RequestTerminate(); // closing the login without logging in ends the program
}
