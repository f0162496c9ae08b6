#pragma once
// The main menu window: the hub of the program after the login. It also owns what the whole
// program shares: the learner's name, sex and colour and the skin module.
#include "controls/SkinModule.h"

#include <QWidget>

#include <memory>

namespace sound {
class TNagrywanie;
}

class TKVCheckBox;
class QLabel;
class TKvBelka;
class TKvGroupFrame;
class TKvResButton;
class MenuEntryArea;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // False when the skin pack could not be loaded: the caller shows the message and ends.
    bool skinLoaded() const { return SkinModule.Handle != 0; }
    // Makes the recorder and opens the input device. The start calls it once the first screen
    // is drawn: the sound server's libraries load with it.
    void OpenRecorder();

    QString UserName;
    QChar UserSex = u'M';
    quint8 UserColour = 1;
    TSkinModule SkinModule;
    // The program's one voice recorder, made by OpenRecorder; null before that and when the
    // input device refuses to open.
    std::unique_ptr<sound::TNagrywanie> Recorder;

    TKvBelka *Belka = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Logo_skol = nullptr;
    QLabel *logo_kavena = nullptr;
    TKvGroupFrame *Ramka = nullptr;
    MenuEntryArea *PaintBox[9] = {}; // 1..8
    TKvResButton *KvResButton2 = nullptr; // "Wyloguj"
    TKvResButton *KvResButton4 = nullptr; // "Ustawienia"
    TKvResButton *KvResButton5 = nullptr; // "Pomoc"
    TKvResButton *KvResButton3 = nullptr; // minimise
    TKvResButton *KvResButton1 = nullptr; // exit
    TKvResButton *B_Zamknij = nullptr;    // exit
    TKVCheckBox *ch1 = nullptr; // hidden: section chooser instead of the exercise list

    // The menu entries (public so tests and other screens can run them).
    void AALabel3Click();        // "Powtórki"
    void btn_cwiczeniaClick();   // "Nowy materiał"
    void K_cwiczeniaClick();     // "Ćwiczenia dodatkowe"
    void k_gry_Click();          // "Gry językowe"
    void PaintBox5Click();       // "Flashcards"
    void k_nowe_slowko_Click();  // "Dodaj słówko"
    void btn_wyniki_Click();     // "Postępy w nauce"
    void btn_generator_Click();  // "Przeglądaj bazę"
    void btn_ustawieniaClick();
    void btn_pomocClick();
    void KvResButton2Click();    // log out
    void B_ZamknijClick();       // exit box

    void runMenuEntry(int entry);

    // Whether the saved word selection was offered in this run.
    bool WordListOffered = false;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormActivate();
    void entryHovered(MenuEntryArea *area, bool inside);
};

extern TForm1 *Form1;

// The main window's caption: the base's name and, when the base gives one, its line 4 after a
// dash; a base without that line shows its name alone, with no dash left hanging.
QString MainWindowCaption(const QString &baseName, const QString &extra);

// Saves the learner's data of the current base: settings, a rotating backup of the
// repetition records and the results table's second copy. False when a write failed
// (the learner has been told).
bool SaveUserData(TForm1 *form);

// The exit box; on "Tak" the main window is closed (saving the learner's data) and the
// program ends. True when the program is ending.
bool RunExitBox();
// Only the question of the exit box: true for "Tak".
bool AskExitBox();
// Closes the main window (saving the learner's data) and ends the program.
void QuitProgram();
// Starts decoding the main menu's background and logo of the chosen base on a worker thread,
// so that they are ready when the menu shows after the login.
void DecodeMenuPicturesAhead();
// Draws the main menu's entries while the login screen waits for the learner, so that the
// menu's first showing only copies them.
void DrawMenuEntriesAhead();
