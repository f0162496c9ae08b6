// The search dialog through its widgets, and the dictionary launcher against a fake process
// list and a fake starter.
#include "BaseFolderFixture.h"

#include "controls/KvCheckBox.h"
#include "controls/KvResButton.h"
#include "controls/SkinModule.h"
#include "core/UserSettings.h"
#include "wordbase/DictionaryLauncher.h"
#include "wordbase/SearchDialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// Each case pairs the text given with the word handed over. Outer spaces and trailing "!", "." and
// "," are dropped, "?" is kept ("Wer?!" gives "Wer?"), and the result gets the "xxx" prefix. ".."
// keeps one dot, and empty or blank text gives "" with no prefix.
TEST(Dictionary, WordHandedOver)
{
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"Hund!", "xxxHund"},
        {"  Wer?! ", "xxxWer?"},
        {"Haus.", "xxxHaus"},
        {"ja,", "xxxja"},
        {"Haus", "xxxHaus"},
        {"..", "xxx."},
        {"", ""},
        {"   ", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(dictionary::DictionaryWord(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// Stands in for the operating system: it reports the running programs a test sets, and records
// each program it is asked to start, the folder it is started in and each window retitling.
class FakeSystem : public dictionary::DictionarySystem
{
public:
    QStringList running;
    QStringList started;
    QStringList startedIn;
    QList<QPair<QString, QString>> retitled;
    QStringList runningPrograms() override { return running; }
    bool start(const QString &program, const QString &folder) override
    {
        started << program;
        startedIn << folder;
        return true;
    }
    bool retitleWindow(const QString &title, const QString &newTitle) override
    {
        retitled.append({title, newTitle});
        return true;
    }
};

// Three cases run against one fake system in order: no dictionary file, the file present, and the
// program already in the running list.
TEST(Dictionary, StartedOnlyFromTheProgramFolderAndOnlyOnce)
{
    wbtest::BaseFolder base;
    dbparams::DictionaryParam = QStringLiteral("Słownik");
    FakeSystem system;
    system.running = {QStringLiteral("bash"), QStringLiteral("skolitor")};

    // Not installed: nothing is started, nothing is said.
    dictionary::LaunchDictionary(QStringLiteral("Hund!"), system);
    EXPECT_TRUE(system.started.isEmpty());
    EXPECT_TRUE(system.retitled.isEmpty());
    EXPECT_TRUE(base.messages.infos.isEmpty());

    // Installed: started by its absolute path in the program folder, whatever the current folder.
    ASSERT_TRUE(base.install.writeFile(QStringLiteral("LEXA_4_S.EXE"), QByteArray("#!")));
    const QString elsewhere = QDir::currentPath();
    dictionary::LaunchDictionary(QStringLiteral("Hund!"), system);
    ASSERT_EQ(system.started.size(), 1);
    EXPECT_EQ(system.started[0], QDir(base.install.path()).absoluteFilePath(QStringLiteral("LEXA_4_S.EXE")));
    EXPECT_TRUE(QDir::isAbsolutePath(system.started[0]));
    EXPECT_EQ(QDir::currentPath(), elsewhere);
    ASSERT_EQ(system.retitled.size(), 1);
    EXPECT_EQ(system.retitled[0].first, QStringLiteral("Słownik"));
    EXPECT_EQ(system.retitled[0].second, QStringLiteral("xxxHund"));

    // Running already (the name compared without case): no second copy.
    system.running << QStringLiteral("Lexa_4_S.exe");
    // With an empty word nothing new is started, yet the window is still retitled, now to an empty
    // title.
    dictionary::LaunchDictionary(QString(), system);
    EXPECT_EQ(system.started.size(), 1);
    EXPECT_EQ(system.retitled.last().second, QString());
}

// Form23 is built and skinned once for the suite. Its options and the search globals outlive each
// test, so a test puts them back at its end.
class SearchDialogWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        LoadSkinModule(QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll"), skinModule);
        Form23 = new TForm23();
        ApplySkinModule(Form23, skinModule);
    }
    static void TearDownTestSuite()
    {
        delete Form23;
        Form23 = nullptr;
        FreeSkinModule(nullptr, skinModule);
    }
    static inline TSkinModule skinModule;
};

TEST_F(SearchDialogWindow, OptionsInAndOut)
{
    // Starting state: both sides off, whole words on, case off, last search "alt".
    settings::OptSearchForeign = false;
    settings::OptSearchPolish = false;
    settings::OptSearchWholeWords = true;
    settings::OptSearchCaseSensitive = false;
    searchdialog::SearchText = QStringLiteral("alt");
    dbparams::ForeignLanguage = 2;
    Form23->show();
    QCoreApplication::processEvents();
    // Both sides switched off in the settings: both shown on.
    EXPECT_TRUE(Form23->CH_Jak_ang->Checked());
    EXPECT_TRUE(Form23->CH_Jak_pol->Checked());
    EXPECT_TRUE(Form23->CH_Jak_cale->Checked());
    // Opening selects the whole previous text, so one Backspace clears it and hides b_ok. Return
    // with nothing to search leaves the dialog open.
    EXPECT_EQ(Form23->Edit1->selectedText(), QStringLiteral("alt"));
    EXPECT_TRUE(Form23->b_ok->isVisible());
    QTest::keyClick(Form23->Edit1, Qt::Key_Backspace);
    EXPECT_FALSE(Form23->b_ok->isVisible());
    QTest::keyClick(Form23->Edit1, Qt::Key_Return);  // nothing to search: stays
    EXPECT_TRUE(Form23->isVisible());
    // The text typed with spaces around it is stored trimmed as "Haus". Clicking CH_Jak_pol
    // switches the Polish side off, and cbWszystkieInOne sets OptSearchWholePhrase.
    QTest::keyClicks(Form23->Edit1, QStringLiteral(" Haus "));
    Form23->CH_Jak_pol->Click();
    Form23->cbWszystkieInOne->Click();
    QTest::keyClick(Form23->Edit1, Qt::Key_Return);
    EXPECT_FALSE(Form23->isVisible());
    EXPECT_EQ(searchdialog::SearchText, QStringLiteral("Haus"));
    EXPECT_TRUE(settings::OptSearchForeign);
    EXPECT_FALSE(settings::OptSearchPolish);
    EXPECT_TRUE(searchdialog::OptSearchWholePhrase);

    // Closing discards.
    Form23->show();
    QCoreApplication::processEvents();
    QTest::keyClicks(Form23->Edit1, QStringLiteral("x"));
    QTest::keyClick(Form23->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(Form23->isVisible());
    EXPECT_EQ(searchdialog::SearchText, QStringLiteral("Haus"));
    // Clears the shared search state so that later tests start without a phrase or text.
    searchdialog::OptSearchWholePhrase = false;
    searchdialog::SearchText.clear();
}

} // namespace
