#pragma once
// The login screen: the choice of word base, the profile tiles of the user list, password
// entry, creation, editing and deletion of profiles, and the login itself, which loads the
// learner's data and shows the main window.
#include "shell/UserList.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class LoginTiles;
class TKvBelka;
class TKvResButton;
class TWOwnrScrllBar;

class TfrmLogowanie : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogowanie(QWidget *parent = nullptr);

    // The user list of the program folder, held from creation on.
    shell::UserList users;
    // usr_v2.t of the program folder.
    static QString userListFile();

    // Tiles in list order: indexes of the profile lines of `users`.
    QVector<int> tiles() const { return m_tiles; }

    TKvBelka *KvBelka1 = nullptr;
    QLabel *tlo = nullptr;
    QLabel *Logo_skol = nullptr;
    LoginTiles *PaintBox1 = nullptr;
    TWOwnrScrllBar *Pasek = nullptr;
    QComboBox *Cb_Baza = nullptr;
    TKvResButton *KvResButton1 = nullptr; // "Stwórz nowy profil użytkownika"
    TKvResButton *KvResButton6 = nullptr; // "Pomoc"
    TKvResButton *KvResButton7 = nullptr; // small close button
    bool LoggedIn = false;

    // Display names and folders of the word bases under db/.
    QStringList baseFolders;
    void LoadBaseList();

    // The keyed scrambler of the user list and the stored passwords.
    static void ScrambleText(const QByteArray &text, const QByteArray &key, QByteArray &result, bool encode);
    // A profile other than the line `exceptIndex` already carries the name (letter case ignored).
    bool UserNameExists(const QString &name, int exceptIndex = -1) const;

    bool LoginUser(int index, const QString &password);
    void EditProfile(int index, const QString &password);
    void DeleteProfile(int index, const QString &password);
    void CreateProfile();
    // Recounts the tiles and sets the scroll bar (hidden below six profiles).
    void RefreshTiles();
    // Writes the list; a failure is reported to the learner. False when it failed.
    bool SaveUserList();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    bool passwordMatches(int index, const QString &password);
    void openWizard(int editIndex);
    // The chosen base's course files start being read while the learner picks a profile.
    void readChosenBaseAhead();
    void showBackground();

    QVector<int> m_tiles;
    // Set at each showing; the reading ahead waits until the screen has been drawn.
    bool m_readAheadAfterPaint = false;
};

extern TfrmLogowanie *frmLogowanie;

// Starts decoding the login screen's background and logo on a worker thread while the
// program's windows are being made; the login screen then shows them without a wait.
void DecodeLoginPicturesAhead();
