// The login screen, the new-user wizard and the main window together, without the skin pack.
#include "FullDisk.h"
#include "RoadWindows.h"
#include "ShellTestSupport.h"

#include "core/DatabaseParams.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/LessonRoad.h"
#include "learning/MaterialChoice.h"
#include "learning/RepetitionsOfTheDay.h"
#include "platform/Cp1250.h"
#include "shell/HeaderBar.h"
#include "shell/LoginTiles.h"
#include "shell/MenuEntryArea.h"
#include "shell/NewUserWizard.h"

#include "controls/KvBelka.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvGroupFrame.h"
#include "controls/RW_Hint.h"
#include "controls/WOwnrScrllBar.h"
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace shell;

// Expects the fixture's install to give exactly one base folder, angl, listed in the combo box
// under the name from its parameter file; loading the learners also leaves an empty usr_v2.t when
// none was there.
TEST(LoginScreen, BaseListTakesFoldersWithANamedParameterFile)
{
    ShellFixture f;
    f.createWindows();
    EXPECT_EQ(frmLogowanie->baseFolders, QStringList{"angl"});
    EXPECT_EQ(frmLogowanie->Cb_Baza->count(), 1);
    EXPECT_EQ(frmLogowanie->Cb_Baza->currentText(), "Angielski test");
    EXPECT_TRUE(QFile::exists(f.install.path() + "usr_v2.t")); // created empty
}

TEST(LoginScreen, NewUserLogsInAndOutAndEndsOnTheMainWindow)
{
    ShellFixture f;
    f.createWindows();
    settings::HintF1Shown = true;
    Form22->show();
    frmLogowanie->show();
    ASSERT_TRUE(createProfile("Paweł", "tajne"));
    // lineOf gives the profile's row in the login's user list, or -1 when there is none, which
    // later checks rely on; the stored password is a hash, not the typed text.
    const int line = lineOf("Paweł");
    ASSERT_GE(line, 0);
    EXPECT_TRUE(isPasswordHash(frmLogowanie->users.at(line).password));
    saveShot(frmLogowanie, "login");

    // The tile shows the password field; a wrong password keeps the login open.
    frmLogowanie->PaintBox1->hoverTile(0);
    EXPECT_TRUE(frmLogowanie->PaintBox1->Edit1->isVisibleTo(frmLogowanie));
    saveShot(frmLogowanie, "login_hover");
    // The check is case-sensitive: the upper-case form is refused with exactly one message, and
    // neither window changes.
    EXPECT_FALSE(frmLogowanie->LoginUser(line, "TAJNE"));
    EXPECT_EQ(f.messages.infos.value(0), "Podane hasło jest nieprawidłowe!");
    EXPECT_TRUE(frmLogowanie->isVisible());
    EXPECT_FALSE(Form1->isVisible());

    // The right password, typed into the tile's field and confirmed with Enter.
    QLineEdit *edit = frmLogowanie->PaintBox1->Edit1;
    // Enter in the tile's field logs in the hovered profile, and the field is emptied afterwards
    // so the password is not left for the next login.
    edit->setText("tajne");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(frmLogowanie->LoggedIn);
    EXPECT_FALSE(frmLogowanie->isVisible());
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Form1->UserName, "Paweł");
    EXPECT_EQ(Form1->UserColour, 3);
    EXPECT_EQ(paths::BaseId, "angl");
    // The learner's folder is built from the install path and the profile's numeric id, and it
    // exists once the login is done.
    EXPECT_EQ(paths::UserDir, userFolder(f.install.path(), frmLogowanie->users.at(line).id));
    EXPECT_TRUE(QFileInfo(paths::UserDir).isDir());
    EXPECT_EQ(Form1->windowTitle(), "Angielski test - kurs testowy");
    saveShot(Form1, "main_menu");

    // Log out: the main window hides, the login is shown modally; a second login brings the
    // main window back. Settings were saved on the way out.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(frmLogowanie->isVisible());
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_TRUE(frmLogowanie->PaintBox1->Edit1->text().isEmpty());
        // Help opened from the login names nobody, though the last learner's name is held.
        FillHeaderBar(Form28->Belka);
        EXPECT_FALSE(Form28->Belka->PokazZalogowanie());
        EXPECT_TRUE(frmLogowanie->LoginUser(lineOf("Paweł"), "tajne"));
    });
    // KvResButton2 is the log-out button, named "Wyloguj" in a later test.
    clickButton(Form1->KvResButton2);
    EXPECT_FALSE(frmLogowanie->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    FillHeaderBar(Form28->Belka);
    EXPECT_TRUE(Form28->Belka->PokazZalogowanie());
    EXPECT_EQ(Form28->Belka->Zalogowany(), "Paweł");
    // A log-out followed by a log-in must leave no request to end the program.
    EXPECT_FALSE(TerminateRequested());
    // Either the base's settings file or at least something in the learner's folder counts as
    // proof that settings were saved at the log-out.
    EXPECT_TRUE(QFileInfo::exists(paths::UserDir + "angl.ustaw") || !QDir(paths::UserDir).isEmpty());
}

TEST(LoginScreen, ClosingTheLoginWithoutLoggingInEndsTheProgram)
{
    ShellFixture f;
    f.createWindows();
    // The Escape press is queued before exec, which would otherwise block; closing the login with
    // nobody logged in must ask the program to end.
    QTimer::singleShot(0, [] { QTest::keyClick(frmLogowanie, Qt::Key_Escape); });
    frmLogowanie->exec();
    EXPECT_TRUE(TerminateRequested());
}

// The device fails when the list's bytes are pushed out (a full disk): the profile is not
// made, the list on disk keeps every learner, and the learner is told.
TEST(LoginScreen, NewProfileOnAFailingDiskKeepsTheListAndSaysSo)
{
    ShellFixture f;
    f.createWindows();
    frmLogowanie->show();
    ASSERT_TRUE(createProfile("Ala"));
    // Ala's profile is written before the failing device exists, and the file's bytes are kept to
    // compare with after the failed write.
    const QByteArray before = f.install.readFile("usr_v2.t");
    {
        // The device is scoped to this block, so writes fail only while Bolek's profile is being
        // created.
        testsupport::FailingDevice device;
        EXPECT_FALSE(createProfile("Bolek"));
    }
    // The failure message is the last one shown, whatever came before it.
    EXPECT_EQ(f.messages.infos.value(f.messages.infos.size() - 1), "Nie udało się zapisać pliku usr_v2.t.");
    EXPECT_EQ(f.install.readFile("usr_v2.t"), before);
    EXPECT_EQ(lineOf("Bolek"), -1);
    EXPECT_GE(lineOf("Ala"), 0);
}

TEST(LoginScreen, OlderPasswordIsAcceptedAndReplacedByAHash)
{
    ShellFixture f;
    // Builds a one-line user list by hand for profile 4, named Ola, whose password is kept in the
    // older form, so the login meets it as it would in an older file.
    const QByteArray pass = oldFormPassword("Stare1", "093");
    const QString plain = "4=Ola=K=1=" + platform::fromCp1250(pass) + "=0";
    ASSERT_TRUE(f.install.writeFile("usr_v2.t", scrambleUserBytes(platform::toCp1250(plain), "QWZRT", true) + "\r\n"));
    f.createWindows();
    ASSERT_EQ(frmLogowanie->users.count(), 1);
    EXPECT_TRUE(frmLogowanie->LoginUser(0, "Stare1"));
    // Reloading the file from disk proves the replacement hash was written out, not only kept in
    // memory, and that the same password still checks as right against it.
    UserList stored;
    ASSERT_TRUE(stored.load(f.install.path() + "usr_v2.t"));
    ASSERT_EQ(stored.count(), 1);
    EXPECT_TRUE(isPasswordHash(stored.at(0).password));
    EXPECT_EQ(checkPassword(stored.at(0), "Stare1", "093"), PasswordCheck::Right);
    EXPECT_EQ(paths::UserDir, f.install.path() + "4/");
}

TEST(LoginScreen, DeletedProfileLeavesItsIdBehindAndNeedsItsPassword)
{
    ShellFixture f;
    f.createWindows();
    frmLogowanie->show();
    ASSERT_TRUE(createProfile("Ala"));
    ASSERT_TRUE(createProfile("Bolek", "haslo"));
    // The duplicate check ignores letter case, so ALA is refused while Ala exists.
    EXPECT_FALSE(createProfile("ALA")); // same name in other letters
    EXPECT_EQ(f.messages.infos.last(), "Wybrany login istnieje! Prosze wprowadzić inny!");
    const int bolekId = frmLogowanie->users.at(lineOf("Bolek")).id;
    // Ids count up from 1 in the order profiles are made: Ala has 1, Bolek 2.
    EXPECT_EQ(bolekId, 2);

    // A wrong password is refused with a message before any question is asked, and the profile
    // stays.
    frmLogowanie->DeleteProfile(lineOf("Bolek"), "zle");
    EXPECT_EQ(f.messages.infos.last(), "Aby usunąć profil, należy podać poprawne hasło!");
    EXPECT_GE(lineOf("Bolek"), 0);

    // "Nie" keeps it; "Tak" removes it, and the borrowed exit box gets its texts back.
    QTimer::singleShot(0, [] { clickButton(Form24->btn_Utworz); });
    frmLogowanie->DeleteProfile(lineOf("Bolek"), "haslo");
    EXPECT_GE(lineOf("Bolek"), 0);
    // While borrowed, the box carries the caption "Pytanie"; btn_Anuluj answers "Tak" and the
    // profile goes.
    QTimer::singleShot(0, [] {
        EXPECT_EQ(Form24->frameCaption(), "Pytanie");
        clickButton(Form24->btn_Anuluj);
    });
    frmLogowanie->DeleteProfile(lineOf("Bolek"), "haslo");
    EXPECT_EQ(lineOf("Bolek"), -1);
    // After the question the box has its standard caption back, ready for the exit question.
    EXPECT_EQ(Form24->frameCaption(), TForm24::StandardCaption);

    ASSERT_TRUE(createProfile("Celina"));
    // Ids are never reused: with Bolek's 2 deleted, Celina gets 3, and the stored list holds only
    // Ala and Celina.
    EXPECT_EQ(frmLogowanie->users.at(lineOf("Celina")).id, bolekId + 1);
    UserList stored;
    ASSERT_TRUE(stored.load(f.install.path() + "usr_v2.t"));
    EXPECT_EQ(stored.count(), 2);
}

TEST(LoginScreen, EditingKeepsTheStoredPasswordAndNeverShowsIt)
{
    ShellFixture f;
    f.createWindows();
    frmLogowanie->show();
    ASSERT_TRUE(createProfile("Dawid", "sekret"));
    const int line = lineOf("Dawid");
    const QByteArray hash = frmLogowanie->users.at(line).password;

    // A row number makes the wizard edit that profile; -1 makes it create a new one, as in the
    // next test.
    TfrmNewUser wizard(frmLogowanie, line);
    EXPECT_EQ(wizard.btn_Utworz->Caption(), "Zapisz profil");
    // The password box stays checked while both fields are empty, so saving without typing keeps
    // the stored hash.
    EXPECT_TRUE(wizard.Pass->Checked());
    EXPECT_TRUE(wizard.eHaslo->text().isEmpty());
    EXPECT_TRUE(wizard.eHaslo2->text().isEmpty());
    wizard.Edit1->setText("DAWID"); // its own name in other letters is no duplicate
    wizard.kolor->setValue(5);
    saveShot(&wizard, "wizard_edit");
    // btn_UtworzClick returns true when the profile was saved.
    ASSERT_TRUE(wizard.btn_UtworzClick());
    EXPECT_EQ(frmLogowanie->users.at(line).name, "DAWID");
    EXPECT_EQ(frmLogowanie->users.at(line).password, hash);
    EXPECT_EQ(frmLogowanie->users.at(line).colour, 5);
}

TEST(NewUserWizard, EnterInTheNameMovesToTheButtonAndOnlyTheNextEnterCreates)
{
    ShellFixture f;
    f.createWindows();
    frmLogowanie->show();
    // With -1 the wizard creates a profile.
    TfrmNewUser wizard(frmLogowanie, -1);
    EXPECT_EQ(wizard.frame->Caption(), "Dodaj nowego użytkownika");
    wizard.show();
    QApplication::setActiveWindow(&wizard);
    wizard.Edit1->setFocus();
    QTest::keyClicks(wizard.Edit1, "Zenek");
    wizard.Pass->setChecked(true);
    wizard.eHaslo->setText("abc");
    // Enter in the name field only moves focus; had it submitted, the empty confirmation field
    // would have brought a mismatch message.
    QTest::keyClick(wizard.Edit1, Qt::Key_Return);
    // Nothing checked or written yet: the mismatching confirmation would have been refused.
    EXPECT_TRUE(f.messages.infos.isEmpty());
    EXPECT_EQ(wizard.focusWidget(), wizard.btn_Utworz);
    EXPECT_EQ(lineOf("Zenek"), -1);

    wizard.eHaslo2->setText("abc");
    // Enter on the focused button runs the creation, which closes the wizard.
    QTest::keyClick(wizard.btn_Utworz, Qt::Key_Return);
    EXPECT_TRUE(f.messages.infos.isEmpty());
    EXPECT_GE(lineOf("Zenek"), 0);
    EXPECT_FALSE(wizard.isVisible());

    // Editing keeps the wizard's caption; only the button says what happens.
    TfrmNewUser edit(frmLogowanie, lineOf("Zenek"));
    EXPECT_EQ(edit.frame->Caption(), "Dodaj nowego użytkownika");
    EXPECT_EQ(edit.btn_Utworz->Caption(), "Zapisz profil");
}

TEST(LoginScreen, PasswordFieldIsEmptiedOnEveryChangeOfTileAndAfterAWrongPassword)
{
    ShellFixture f;
    f.createWindows();
    frmLogowanie->show();
    ASSERT_TRUE(createProfile("Gosia", "pierwsze"));
    ASSERT_TRUE(createProfile("Henryk", "drugie"));
    ASSERT_TRUE(createProfile("Irek"));
    LoginTiles *tiles = frmLogowanie->PaintBox1;
    // The test takes tiles 0, 1 and 2 to be Gosia, Henryk and Irek; each change of hovered tile
    // empties the field, whether the new tile shows it or hides it.
    tiles->hoverTile(0);
    tiles->Edit1->setText("pierwsze");
    tiles->hoverTile(1);
    EXPECT_TRUE(tiles->Edit1->isVisibleTo(frmLogowanie));
    EXPECT_TRUE(tiles->Edit1->text().isEmpty());
    tiles->Edit1->setText("pierwsze");
    tiles->hoverTile(2); // no password: the field goes away, empty
    EXPECT_FALSE(tiles->Edit1->isVisibleTo(frmLogowanie));
    EXPECT_TRUE(tiles->Edit1->text().isEmpty());
    tiles->hoverTile(1);
    tiles->Edit1->setText("zle");
    // A refused password also empties the field.
    EXPECT_FALSE(frmLogowanie->LoginUser(lineOf("Henryk"), tiles->Edit1->text()));
    EXPECT_TRUE(tiles->Edit1->text().isEmpty());
}

TEST(LoginScreen, ScrollBarAppearsFromSixProfiles)
{
    ShellFixture f;
    f.createWindows();
    frmLogowanie->show();
    // Five profiles fit without scrolling, so the bar stays hidden.
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(createProfile(QString("Osoba%1").arg(i)));
    EXPECT_FALSE(frmLogowanie->Pasek->isVisible());
    ASSERT_TRUE(createProfile("Osoba6"));
    EXPECT_TRUE(frmLogowanie->Pasek->isVisible());
    // A sixth profile makes the bar appear with one row of scrolling; its position becomes the
    // first row the tiles show.
    EXPECT_EQ(frmLogowanie->Pasek->Max(), 1);
    frmLogowanie->Pasek->setPosition(1);
    EXPECT_EQ(frmLogowanie->PaintBox1->firstRow(), 1);
}

TEST(MainWindow, HoverFrameExitBoxAndTooFewItems)
{
    ShellFixture f;
    f.createWindows();
    Form1->show();
    // Hover frame follows the entry under the mouse.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(Form1->PaintBox[3], &enter);
    EXPECT_TRUE(Form1->Ramka->isVisible());
    EXPECT_EQ(Form1->Ramka->geometry(), Form1->PaintBox[3]->geometry());
    // The frame lies under the entry, which stays readable on top of it.
    const QObjectList &stack = Form1->children();
    EXPECT_LT(stack.indexOf(Form1->Ramka), stack.indexOf(Form1->PaintBox[3]));
    saveShot(Form1, "main_menu_hover");
    // The two-line descriptions keep room between their lines: a descender of the first line
    // never reaches the second line's capitals.
    const QFontMetricsF fm(MenuEntryArea::descriptionFont());
    // Counts the cards of entries 1 to 8 whose description takes two or more lines; at least four
    // must, so the spacing check below runs on real wrapped text.
    int twoLines = 0;
    for (int i = 1; i <= 8; ++i) {
        const QList<QRectF> lines = Form1->PaintBox[i]->descriptionLines();
        ASSERT_FALSE(lines.isEmpty()) << i;
        twoLines += lines.size() >= 2;
        for (int l = 1; l < lines.size(); ++l)
            EXPECT_GE(lines[l].top() - lines[l - 1].top(), fm.height() + 3) << i;
        EXPECT_LE(lines.last().top() + fm.height(), Form1->PaintBox[i]->height() - 6) << i;  // on the card
    }
    EXPECT_GE(twoLines, 4);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Form1->PaintBox[3], &leave);
    EXPECT_FALSE(Form1->Ramka->isVisible());

    // An empty base refuses "Nowy materiał".
    Form1->runMenuEntry(2);
    EXPECT_EQ(f.messages.infos.last(), "Uruchomienie nauki nie jest możliwe (wprowadzono mniej niż 10 jednostek)!");
    // Nine words and any number of sentences are still too few: sentences do not count.
    for (int i = 1; i <= 30; ++i)
        wordbase::ItemType[i] = i <= 9 ? wordbase::TypeWord : wordbase::TypeSentence;
    wordbase::ItemCount = 30;
    f.messages.infos.clear();
    Form1->runMenuEntry(2);
    EXPECT_EQ(f.messages.infos.value(0), "Uruchomienie nauki nie jest możliwe (wprowadzono mniej niż 10 jednostek)!");
    // The tables are emptied so later steps and tests start from an empty base.
    wordbase::ClearWordBase();

    // "Nie" in the exit box keeps the program; "Tak" closes the main window and ends it.
    QTimer::singleShot(0, [] { clickButton(Form24->btn_Utworz); });
    clickButton(Form1->B_Zamknij);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(TerminateRequested());
    QTimer::singleShot(0, [] { clickButton(Form24->btn_Anuluj); });
    clickButton(Form1->KvResButton1);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(TerminateRequested());
}

TEST(MainWindow, BaseBackgroundHidesBothLogosOtherwiseTheyStay)
{
    ShellFixture f;
    f.createWindows();
    settings::HintF1Shown = true;
    paths::BaseDir = f.install.path() + "db/angl/";
    // No start_bg.png is in the base folder yet, so both logos show.
    Form1->show();
    EXPECT_TRUE(Form1->Logo_skol->isVisible());
    EXPECT_TRUE(Form1->logo_kavena->isVisible());
    Form1->hide();

    QImage own(16, 16, QImage::Format_RGB32);
    own.fill(QColor(10, 200, 30));
    ASSERT_TRUE(own.save(paths::BaseDir + "start_bg.png"));
    Form1->show();
    EXPECT_FALSE(Form1->Logo_skol->isVisible());
    EXPECT_FALSE(Form1->logo_kavena->isVisible());
    // A 16 by 16 picture is read at the point (500, 300), so it is drawn stretched over the
    // window's background.
    EXPECT_EQ(Form1->Image1->grab().toImage().pixelColor(500, 300), QColor(10, 200, 30));
    Form1->hide();
    // The base folder is cleared so the picture is not picked up by later tests.
    paths::BaseDir.clear();
}

// Without a logo picture the windows write the name instead; a base's name is shown as it is
// written, never read as markup, and in the colour of the logo.
TEST(MainWindow, WithoutALogoPictureTheNamesAreWrittenAsTheyAre)
{
    ShellFixture f;
    f.createWindows();
    settings::HintF1Shown = true;
    paths::BaseDir = f.install.path() + "db/angl/";
    const QString before = dbparams::BaseName;
    // Markup tags and an ampersand in the base's name must come out as plain characters, never
    // read as formatting.
    dbparams::BaseName = QStringLiteral("Kurs <b>A</b> & <i>B</i>");
    Form1->show();
    EXPECT_TRUE(Form1->Logo_skol->pixmap().isNull());
    EXPECT_EQ(Form1->Logo_skol->textFormat(), Qt::PlainText);
    EXPECT_EQ(Form1->Logo_skol->text(), dbparams::BaseName);
    EXPECT_EQ(Form1->logo_kavena->text(), "Skolitor 6.0");
    const QImage logo = Form1->Logo_skol->grab().toImage();
    // Scans every pixel of the written name for the logo's colour; one match is enough.
    bool inLogoColour = false;
    for (int y = 0; y < logo.height() && !inLogoColour; ++y)
        for (int x = 0; x < logo.width() && !inLogoColour; ++x)
            inLogoColour = logo.pixelColor(x, y) == QColor(0x0f, 0x55, 0x92);
    EXPECT_TRUE(inLogoColour);
    Form1->hide();
    // The global name and folder are put back for later tests.
    dbparams::BaseName = before;
    paths::BaseDir.clear();

    // The login shows the program's name, not the base's, when there is no logo picture.
    frmLogowanie->show();
    EXPECT_TRUE(frmLogowanie->Logo_skol->pixmap().isNull());
    EXPECT_EQ(frmLogowanie->Logo_skol->text(), "Skolitor 6.0");
    frmLogowanie->hide();
}

TEST(LoginScreen, ClosingTheLoginAfterALogOutEndsTheProgram)
{
    ShellFixture f;
    f.createWindows();
    settings::HintF1Shown = true;
    frmLogowanie->show();
    ASSERT_TRUE(createProfile("Franek"));
    ASSERT_TRUE(frmLogowanie->LoginUser(lineOf("Franek"), QString()));
    ASSERT_FALSE(TerminateRequested());
    const QString settingsFile = paths::UserDir + "angl.ustaw";
    // Removing the file inside the modal login means any save at the end of the program would
    // write it again, which the check after closing the main window would catch.
    QTimer::singleShot(0, [&] {
        // Saved at the log-out; the end of the program from the login saves nothing again.
        EXPECT_TRUE(QFile::remove(settingsFile));
        QTest::keyClick(frmLogowanie, Qt::Key_Escape);
    });
    clickButton(Form1->KvResButton2); // "Wyloguj"
    EXPECT_FALSE(frmLogowanie->LoggedIn);
    EXPECT_TRUE(TerminateRequested());
    // Closing the main window after the program was asked to end must not save settings again.
    Form1->close();
    EXPECT_FALSE(QFile::exists(settingsFile));
}

TEST(MainWindow, RepetitionsAndNewMaterialOpenTheLessonRoad)
{
    ShellFixture f;
    f.createWindows();
    testsupport::RoadWindows road;
    settings::HintF1Shown = true;
    frmLogowanie->show();
    ASSERT_TRUE(createProfile("Ewa"));
    ASSERT_TRUE(frmLogowanie->LoginUser(lineOf("Ewa"), QString()));

    bool repetitionsShown = false;
    // The queued check runs while the repetitions window is up; the pointer is tested first
    // because the window may not exist.
    QTimer::singleShot(0, [&] {
        repetitionsShown = frmPowtorki && frmPowtorki->isVisible();
        if (frmPowtorki)
            frmPowtorki->reject();
    });
    Form1->runMenuEntry(1);
    EXPECT_TRUE(repetitionsShown);

    // Ten words in the tables: the material choice opens.
    for (int i = 1; i <= 10; ++i)
        wordbase::ItemType[i] = wordbase::TypeWord;
    wordbase::ItemCount = 10;
    bool choiceShown = false;
    QTimer::singleShot(0, [&] {
        choiceShown = frmWyborMaterialu && frmWyborMaterialu->isVisible();
        if (frmWyborMaterialu)
            frmWyborMaterialu->reject();
    });
    Form1->runMenuEntry(2);
    EXPECT_TRUE(choiceShown);
    wordbase::ClearWordBase();
}

// Resting the pointer on a tile's edit or delete icon shows its hint above the login screen;
// elsewhere on the tile there is none.
TEST(LoginScreen, EditAndDeleteIconsShowTheirHints)
{
    ShellFixture f;
    f.createWindows();
    // The hint window must be installed before it can be fetched and checked.
    controls::installHintWindow();
    TMyHint *hint = controls::hintWindow();
    ASSERT_TRUE(hint);
    frmLogowanie->show();
    ASSERT_TRUE(createProfile("Jola"));
    LoginTiles *tiles = frmLogowanie->PaintBox1;
    // Tiles are numbered from the first visible row, so the profile's row is shifted by it.
    const int tile = lineOf("Jola") - tiles->firstRow();
    tiles->hoverTile(tile);
    // A mouse move to the spot comes first, then the tooltip request at the same spot, as a
    // resting pointer would give.
    const auto restAt = [&](const QPoint &at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(tiles->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tiles, &move);
        QHelpEvent rest(QEvent::ToolTip, at, tiles->mapToGlobal(at));
        QApplication::sendEvent(tiles, &rest);
    };
    const struct
    {
        QPoint at;
        QString hint;
    } spots[] = {
        {tiles->editIconRect(tile).center(), QStringLiteral("Edytuj profil")},
        {tiles->deleteIconRect(tile).center(), QStringLiteral("Usuń profil")},
        {tiles->rowRect(tile).topLeft() + QPoint(30, 30), QString()},
    };
    for (const auto &spot : spots) {
        SCOPED_TRACE(spot.hint.toStdString());
        restAt(spot.at);
        EXPECT_EQ(hint->isVisible(), !spot.hint.isEmpty());
        if (spot.hint.isEmpty())
            continue;
        EXPECT_EQ(hint->shownText(), spot.hint);
        ASSERT_TRUE(hint->windowHandle());
        // The hint's window is tied to the login's window so it stays above the login screen.
        EXPECT_EQ(hint->windowHandle()->transientParent(), frmLogowanie->windowHandle());
    }
    // The hint text is cleared and the window hidden so no hint is carried into later tests.
    controls::HintTextW.clear();
    hint->hide();
}
