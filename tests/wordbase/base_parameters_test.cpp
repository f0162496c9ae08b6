// The word-base parameters dialog: the code of a new base, skol_s.txt written and read back
// with its charset, a new base started clean, the current base shown as it is.
#include "BaseFolderFixture.h"
#include "FullDisk.h"
#include "WidgetInput.h"

#include "controls/AALabel.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "controls/SkinModule.h"
#include "wordbase/BaseParameters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using namespace baseparams;

namespace {

// One code given to CheckNewBaseCode, with the exact message expected back.
struct CodeCase
{
    const char *code;
    const char *refusal;  // empty: accepted
};

// Accepted codes are 3 to 15 ASCII letters and digits that name no folder under db/. "ab" (2
// letters) and the 16-letter code get the length message; dots, dashes, underscores, slashes,
// backslashes, colons and Polish letters all get the letters-and-digits message.
TEST(BaseParameters, NewBaseCodes)
{
    TempInstall install;
    // An existing base folder, so a code equal to it in any letter case is refused.
    QDir().mkpath(install.path() + QStringLiteral("db/Angielski1"));
    const std::vector<CodeCase> cases = {
        {"ab", "Proszę wprowadzić poprawny kod bazy (od 3 do 15 znaków)."},
        {"abcdefghijklmnop", "Proszę wprowadzić poprawny kod bazy (od 3 do 15 znaków)."},
        {"abc", ""},
        {"abcdefghijklmno", ""},
        {"Moja2", ""},
        {"angielski1", "Baza o podanym kodzie już istnieje."},  // whatever the letter case
        {"ma kota", "Kod bazy nie może zawierać spacji."},
        {"my.base", "Kod bazy może składa się tylko z liter i cyfr."},
        {"my-base", "Kod bazy może składa się tylko z liter i cyfr."},
        {"my_base", "Kod bazy może składa się tylko z liter i cyfr."},
        {"a/../b", "Kod bazy może składa się tylko z liter i cyfr."},
        {"baza\\x", "Kod bazy może składa się tylko z liter i cyfr."},
        {"bazaźółw", "Kod bazy może składa się tylko z liter i cyfr."},
        {"baza:1", "Kod bazy może składa się tylko z liter i cyfr."},
    };
    // Each message must match in full; the failing code is printed with it.
    for (const CodeCase &c : cases)
        EXPECT_EQ(CheckNewBaseCode(QString::fromUtf8(c.code), install.path()), QString::fromUtf8(c.refusal)) << c.code;
    // A refused code makes no folder.
    EXPECT_FALSE(CreateBaseFolder(QStringLiteral("a/../b"), install.path()));
    EXPECT_FALSE(QFileInfo::exists(install.path() + QStringLiteral("b")));
    EXPECT_TRUE(CreateBaseFolder(QStringLiteral("Nowa1"), install.path()));
    EXPECT_TRUE(QFileInfo(install.path() + QStringLiteral("db/Nowa1")).isDir());
}

TEST(BaseParameters, ScriptBoxStandsForScriptCodes)
{
    // For each script code the box must hold an entry for that script, captioned with the charset
    // number padded to three digits. Script 2 uses charset 204, as the round-trip test below
    // shows, so its caption starts with "204".
    for (int script : {1, 2, 3, 4}) {
        const QList<ScriptEntry> entries = ScriptEntries(script);
        const int index = ScriptEntryIndex(entries, script);
        ASSERT_GE(index, 0) << script;
        EXPECT_TRUE(entries[index].caption.startsWith(
            QString::number(dbparams::CharsetOfScript(script)).rightJustified(3, u'0')))
            << script;
    }
}

class BaseParametersDialog : public ::testing::Test
{
protected:
    // One skinned dialog serves the whole suite. Every test shows it and leaves it closed through
    // ok() or reject(), while each test still gets its own BaseFolder.
    static void SetUpTestSuite()
    {
        LoadSkinModule(QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll"), skinModule);
        Form32 = new TForm32();
        ApplySkinModule(Form32, skinModule);
    }
    static void TearDownTestSuite()
    {
        // The dialog is deleted before the skin module it was skinned from is freed.
        delete Form32;
        Form32 = nullptr;
        FreeSkinModule(nullptr, skinModule);
    }
    // Puts known parameters into skol_s.txt of the current base and loads them back, so the
    // globals the dialog reads match the file. The script code given decides the charset that is
    // loaded with it.
    void writeParams(int script)
    {
        // Starts from defaults, so nothing from an earlier test or loop pass leaks into the file.
        dbparams::ResetDatabaseParams();
        dbparams::BaseName = QStringLiteral("Rosyjski próbny");
        dbparams::ForeignLanguage = 6;
        dbparams::NativeLanguage = 7;
        dbparams::BaseAuthor = QStringLiteral("Autor");
        dbparams::BaseEditable = true;
        dbparams::UserCodeFrom = 40000;
        dbparams::UserCodeTo = 99000;
        dbparams::ScriptCode = script;
        ASSERT_TRUE(dbparams::SaveDatabaseParams().ok);
        ASSERT_TRUE(dbparams::LoadDatabaseParams());
    }
    static inline TSkinModule skinModule;
    // Made anew for each test: a fresh temporary installation with base "kurs" and an empty
    // message recorder.
    wbtest::BaseFolder base;
};

TEST_F(BaseParametersDialog, CurrentBaseRoundTripKeepsTheCharset)
{
    // The current base is shown here, not a new one. Its code field is disabled, the recordings
    // folder and charset rows are hidden for an editable base, and each pass must keep the script
    // and its charset through a save.
    for (int script : {2, 4, 1}) {
        SCOPED_TRACE(script);
        writeParams(script);
        Form32->show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(Form32->E_Id_czesci->isEnabled());
        EXPECT_EQ(Form32->E_Id_czesci->text(), QStringLiteral("kurs"));
        EXPECT_EQ(Form32->CB_Jezyk->currentText(), QStringLiteral("Rosyjski"));
        EXPECT_FALSE(Form32->E_Cd->isVisible());
        EXPECT_FALSE(Form32->CB_Charset->isVisible());
        EXPECT_FALSE(Form32->L_Charset->isVisible());
        Form32->grab().save(QStringLiteral(SKOLITOR_BINARY_DIR "/test-output/wordbase/base_parameters.png"));
        // The keys land after the loaded author, so the stored author becomes "Autor 2".
        QTest::keyClicks(Form32->E_Autor, QStringLiteral(" 2"));
        // ok() saves and closes the dialog. The file is then loaded again instead of trusting the
        // globals.
        ASSERT_TRUE(Form32->ok());
        EXPECT_FALSE(Form32->isVisible());
        ASSERT_TRUE(dbparams::LoadDatabaseParams());
        EXPECT_EQ(dbparams::ScriptCode, script);
        EXPECT_EQ(dbparams::ForeignCharset, dbparams::CharsetOfScript(script));
        EXPECT_EQ(dbparams::ForeignLanguage, 6);
        EXPECT_EQ(dbparams::NativeLanguage, 7);
        EXPECT_EQ(dbparams::BaseAuthor, QStringLiteral("Autor 2"));
        EXPECT_EQ(dbparams::UserCodeFrom, 40000);
    }
    // The hidden box carries the script: another entry stores its script code, not the box
    // position.
    writeParams(3);
    Form32->show();
    QCoreApplication::processEvents();
    // The box is hidden, yet a choice made on it in code still reaches what ok() stores.
    Form32->CB_Charset->setCurrentIndex(Form32->CB_Charset->findText(QStringLiteral("204 - RUSSIAN_CHARSET")));
    ASSERT_TRUE(Form32->ok());
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    EXPECT_EQ(dbparams::ScriptCode, 2);
    EXPECT_EQ(dbparams::ForeignCharset, 204);
}

// The dialog's visible controls from the language box down to its lower edge leave no band
// wider than the gap above the buttons: hidden rows take no room.
TEST_F(BaseParametersDialog, HiddenRowsLeaveNoEmptyBand)
{
    // BaseEditable is changed after the file is written and before show(), so the dialog takes it
    // from the global when it is shown. A fixed base shows the recordings folder row.
    for (const bool editable : {true, false}) {
        SCOPED_TRACE(editable ? "editable base: no recordings folder" : "fixed base: recordings folder shown");
        writeParams(2);
        dbparams::BaseEditable = editable;
        Form32->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Form32->E_Cd->isVisible(), !editable);
        Form32->grab().save(QStringLiteral(SKOLITOR_BINARY_DIR "/test-output/wordbase/base_parameters_%1.png")
                                .arg(editable ? QStringLiteral("editable") : QStringLiteral("fixed")));
        QList<QRect> rows;
        // Only direct children from the language box down are collected. The frame is left out
        // because it covers the whole dialog, as the size check below requires.
        for (QWidget *w : Form32->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w != Form32->frame && w->y() >= Form32->CB_Jezyk->y())
                rows.append(w->geometry());
        // Sorted by top edge, so the sweep below meets the rows from the top down.
        std::sort(rows.begin(), rows.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
        ASSERT_FALSE(rows.isEmpty());
        // reached is the lowest bottom edge seen so far, so overlapping or side-by-side rows make
        // no gap. A gap is top - reached - 1 pixels: reached 100 and a top of 126 give 25, one
        // over the limit.
        int reached = rows.first().bottom();
        for (const QRect &r : rows) {
            EXPECT_LE(r.top() - reached - 1, 24) << "empty band from y " << reached + 1 << " to " << r.top();
            reached = qMax(reached, r.bottom());
        }
        // height() - 1 is the dialog's last pixel row, so this measures the band under the lowest
        // control.
        EXPECT_LE(Form32->height() - 1 - reached, 24) << "empty band under the buttons";
        EXPECT_EQ(Form32->frame->size(), Form32->size());
        // Closed without saving, so the next pass starts again from writeParams.
        Form32->reject();
    }
}

TEST_F(BaseParametersDialog, NewBaseStartsCleanAndIsMadeOnlyWithAGoodCode)
{
    // Parameters are written first, so the test can see that a new base does not inherit them.
    writeParams(2);
    // No base is current: the dialog makes a new one.
    paths::SetBaseAndUser(QString(), paths::UserDir);
    Form32->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form32->E_Id_czesci->isEnabled());
    EXPECT_TRUE(Form32->E_Nazwa->text().isEmpty());
    EXPECT_TRUE(Form32->E_Autor->text().isEmpty());
    EXPECT_EQ(Form32->CB_Jezyk->currentIndex(), 0);
    EXPECT_FALSE(Form32->CB_Charset->isVisible());
    EXPECT_FALSE(Form32->L_Charset->isVisible());
    // The user code range is reset to 1..99000, although 40000 was written.
    EXPECT_EQ(dbparams::UserCodeFrom, 1);
    EXPECT_EQ(dbparams::UserCodeTo, 99000);

    // With the name and the code both empty, the message asks for the name.
    EXPECT_FALSE(Form32->ok());
    EXPECT_EQ(base.messages.infos.last(), QStringLiteral("Proszę wprowadzić nazwę bazy."));
    QTest::keyClicks(Form32->E_Nazwa, QStringLiteral("Moja baza"));
    // The code field is enabled for a new base. A refused code leaves the dialog open, makes no
    // folder and sets no base.
    QTest::keyClicks(Form32->E_Id_czesci, QStringLiteral("moja.baza"));
    EXPECT_FALSE(Form32->ok());
    EXPECT_EQ(base.messages.infos.last(), QStringLiteral("Kod bazy może składa się tylko z liter i cyfr."));
    EXPECT_TRUE(Form32->isVisible());
    EXPECT_FALSE(QFileInfo::exists(base.install.path() + QStringLiteral("db/moja.baza")));
    EXPECT_TRUE(paths::BaseId.isEmpty());

    Form32->E_Id_czesci->clear();
    QTest::keyClicks(Form32->E_Id_czesci, QStringLiteral("MojaBaza"));
    Form32->CB_Jezyk->setCurrentIndex(1);
    ASSERT_TRUE(Form32->ok());
    EXPECT_EQ(paths::BaseId, QStringLiteral("MojaBaza"));
    // A good code makes the folder, makes it the current base and writes skol_s.txt into it. The
    // author stays empty.
    ASSERT_TRUE(QFileInfo(base.install.path() + QStringLiteral("db/MojaBaza/skol_s.txt")).isFile());
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    EXPECT_EQ(dbparams::BaseName, QStringLiteral("Moja baza"));
    EXPECT_EQ(dbparams::ForeignLanguage, 2);
    EXPECT_EQ(dbparams::ScriptCode, 3);
    EXPECT_EQ(dbparams::UserCodeFrom, 1);
    EXPECT_EQ(dbparams::UserCodeTo, 99000);
    EXPECT_TRUE(dbparams::BaseAuthor.isEmpty());
}

// skol_s.txt is an ANSI file of one line per field: a name or author it cannot hold, or one
// pasted with a line break or a tab, is refused where it is entered, the dialog kept open on
// that field, and nothing stored.
TEST_F(BaseParametersDialog, NameAndAuthorOutsideTheCodePageAreRefused)
{
    writeParams(2);
    // The file's bytes before any attempt, kept to prove that each refusal writes nothing.
    const QByteArray file = readFileBytes(base.base() + QStringLiteral("skol_s.txt"));
    struct Case
    {
        const char *name;
        const char *author;
        const char *message;
    };
    // Each message names the first character the field cannot hold. Control characters are shown
    // by their code, so the CR of "\r\n" appears as "U+000D", while an emoji appears as itself.
    const Case cases[] = {
        {"Русский", "Autor", "Nazwa bazy nie może zawierać znaku „Р”."},
        {"Rosyjski", "Иван 😀", "Pole „Autor” nie może zawierać znaku „И”."},
        {"Rosyjski 😀", "Autor", "Nazwa bazy nie może zawierać znaku „😀”."},
        {"Rosyjski\r\nkurs", "Autor", "Nazwa bazy nie może zawierać znaku „U+000D”."},
        {"Rosyjski\nkurs", "Autor", "Nazwa bazy nie może zawierać znaku „U+000A”."},
        {"Rosyjski", "Jan\tKowalski", "Pole „Autor” nie może zawierać znaku „U+0009”."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form32->show();
        QCoreApplication::processEvents();
        // pasteText selects all first, so each case replaces whatever the previous case left in
        // the field.
        wbtest::pasteText(Form32->E_Nazwa, QString::fromUtf8(c.name));
        wbtest::pasteText(Form32->E_Autor, QString::fromUtf8(c.author));
        // Checks that the fields really hold the breaks and tabs; otherwise the refusal would not
        // be tested.
        ASSERT_EQ(Form32->E_Nazwa->text(), QString::fromUtf8(c.name));
        ASSERT_EQ(Form32->E_Autor->text(), QString::fromUtf8(c.author));
        EXPECT_FALSE(Form32->ok());
        EXPECT_TRUE(Form32->isVisible());
        ASSERT_FALSE(base.messages.infos.isEmpty());
        // startsWith is used because the message may go on after the named character.
        EXPECT_TRUE(base.messages.infos.last().startsWith(QString::fromUtf8(c.message))) << base.messages.infos.last().toStdString();
        EXPECT_EQ(dbparams::BaseName, QStringLiteral("Rosyjski próbny"));
        EXPECT_EQ(dbparams::BaseAuthor, QStringLiteral("Autor"));
        EXPECT_EQ(readFileBytes(base.base() + QStringLiteral("skol_s.txt")), file);
        // Closed without saving before the next case opens the dialog again.
        Form32->reject();
    }
    // Polish letters and the code page's own signs pass.
    Form32->show();
    QCoreApplication::processEvents();
    Form32->E_Nazwa->setText(QStringLiteral("Żółć – „próbna”"));
    EXPECT_TRUE(Form32->ok());
    EXPECT_EQ(dbparams::BaseName, QStringLiteral("Żółć – „próbna”"));
}

// "OK" on a full disk: the failure is told, and what the learner then cancels is not left in
// force; a new base that could not be written is not made.
TEST_F(BaseParametersDialog, AFailedSaveLeavesTheParametersAsTheyWere)
{
    FULL_DISK_TEST_OR_SKIP();
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.isMounted());
    // The installation moves onto the small disk. ExeDir points there and base "kurs" is made
    // there, with the learner folder kept, so writeParams writes skol_s.txt to that disk before it
    // is filled.
    QDir().mkpath(disk.path() + QStringLiteral("db/kurs"));
    paths::ExeDir = disk.path();
    paths::SetBaseAndUser(QStringLiteral("kurs"), paths::UserDir);
    writeParams(2);
    const QByteArray file = readFileBytes(base.base() + QStringLiteral("skol_s.txt"));
    // From here on, every write to the disk is expected to fail.
    ASSERT_TRUE(disk.fill());

    Form32->show();
    QCoreApplication::processEvents();
    Form32->E_Nazwa->setText(QStringLiteral("Nowa nazwa"));
    Form32->E_Autor->setText(QStringLiteral("Nowy autor"));
    Form32->CB_Jezyk->setCurrentIndex(1);
    Form32->CB_Charset->setCurrentIndex(Form32->CB_Charset->findText(QStringLiteral("238 - EASTEUROPE_CHARSET")));
    Form32->chKlawiaturka->setChecked(!dbparams::UseCharKeyboard);
    const bool keyboard = dbparams::UseCharKeyboard;
    // ok() fails with exactly one message, and the dialog stays open for the learner.
    EXPECT_FALSE(Form32->ok());
    EXPECT_EQ(base.messages.infos, QStringList{QStringLiteral("Nie udało się zapisać pliku skol_s.txt.")});
    EXPECT_TRUE(Form32->isVisible());
    // Cancelled by clicking the cancel button, as a learner would. Every global must then hold the
    // values loaded before, script 2 with charset 204, and the file must keep its old bytes.
    QTest::mouseClick(Form32->K_Anuluj, Qt::LeftButton, Qt::NoModifier, Form32->K_Anuluj->rect().center());
    EXPECT_FALSE(Form32->isVisible());
    EXPECT_EQ(dbparams::BaseName, QStringLiteral("Rosyjski próbny"));
    EXPECT_EQ(dbparams::BaseAuthor, QStringLiteral("Autor"));
    EXPECT_EQ(dbparams::ForeignLanguage, 6);
    EXPECT_EQ(dbparams::ScriptCode, 2);
    EXPECT_EQ(dbparams::ForeignCharset, 204);
    EXPECT_EQ(dbparams::UseCharKeyboard, keyboard);
    EXPECT_EQ(readFileBytes(base.base() + QStringLiteral("skol_s.txt")), file);

    // A new base.
    base.messages.infos.clear();
    // A new base on the full disk. The failed write must leave no folder, no current base and the
    // old name.
    paths::SetBaseAndUser(QString(), paths::UserDir);
    Form32->show();
    QCoreApplication::processEvents();
    Form32->E_Nazwa->setText(QStringLiteral("Moja baza"));
    Form32->E_Id_czesci->setText(QStringLiteral("MojaBaza"));
    EXPECT_FALSE(Form32->ok());
    EXPECT_EQ(base.messages.infos, QStringList{QStringLiteral("Nie udało się zapisać pliku skol_s.txt.")});
    Form32->reject();
    EXPECT_TRUE(paths::BaseId.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(disk.path() + QStringLiteral("db/MojaBaza")));
    EXPECT_EQ(dbparams::BaseName, QStringLiteral("Rosyjski próbny"));
}

} // namespace
