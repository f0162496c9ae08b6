/*
 * Checks how LoadDatabaseParams reads a base's parameter file, db/en/skol_s.txt under a temporary
 * installation, into the dbparams globals, and how SaveDatabaseParams writes them back. Most tests
 * write the file with AnsiFileBytes, load it, then compare the globals and the messages caught by
 * the recorder. SetUp installs that recorder in place of the current message sink, and TearDown
 * puts the old one back. The cases cover short files, zero and damaged numbers, the learner code
 * range warning, a missing file, a save-and-reload round trip, answer variants and the
 * script-to-charset table.
 */
#include "core/DatabaseParams.h"
#include "core/AnsiTextFile.h"
#include "core/Paths.h"
#include "core/ThematicGroups.h"
#include "core/UserMessages.h"
#include "platform/Cp1250.h"

#include "RecordingMessages.h"
#include "TempInstall.h"

#include <gtest/gtest.h>

namespace {

using Recorder = testsupport::RecordingMessages;

const QString kCodesWarning = QStringLiteral("Proszę sprawdzić ograniczenie kodów nowych słówek!");

// The full nineteen lines of a base parameter file, plus the optional twentieth.
const QStringList kFullFile = {
    "Angielski – podstawy ",   // 1 name, kept untrimmed
    "1",                        // 2 English
    "1",                        // 3 plural exercises
    "  extra4 ",                // 4
    "0",                        // 5
    "1",                        // 6 editable
    " slownik ",                // 7
    "whatever",                 // 8 ignored
    "C:\\old\\wav",             // 9 ignored
    " Jan Kowalski ",           // 10
    "x11",                      // 11
    "7",                        // 12
    "1",                        // 13
    "90000",                    // 14
    "99000",                    // 15
    "3",                        // 16
    "5",                        // 17
    "1",                        // 18
    "1",                        // 19
    "ignored line 20",          // 20
};

class DatabaseParamsTest : public ::testing::Test
{
protected:
    // Globals are reset before the paths are set, so no value from an earlier test leaks into a
    // load; SetBaseAndUser puts the base files under db/en/ of the installation.
    void SetUp() override
    {
        previous = core::setMessages(&rec);
        dbparams::ResetDatabaseParams();
        paths::ExeDir = inst.path();
        paths::SetBaseAndUser("en", inst.path() + "user/");
    }
    void TearDown() override { core::setMessages(previous); }

    void writeParams(const QStringList &lines)
    {
        // A failing ASSERT here returns only from this helper; the calling test goes on.
        ASSERT_TRUE(inst.writeFile("db/en/skol_s.txt", text::AnsiFileBytes(lines)));
    }

    TempInstall inst;
    Recorder rec;
    core::UserMessages *previous = nullptr;
};

} // namespace

TEST_F(DatabaseParamsTest, FullFileWithLineTwenty)
{
    writeParams(kFullFile);
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    using namespace dbparams;
    EXPECT_EQ(BaseName, "Angielski – podstawy ");
    EXPECT_EQ(ForeignLanguage, 1);
    EXPECT_TRUE(BasePluralExercises);
    EXPECT_EQ(BaseExtra4, "extra4");
    EXPECT_FALSE(BaseCaseSensitive);
    EXPECT_TRUE(BaseEditable);
    EXPECT_EQ(DictionaryParam, "slownik");
    EXPECT_EQ(RecordingsDir, inst.path() + "db/en/bonus/wav");
    EXPECT_EQ(paths::SoundRoot, inst.path() + "db/en/bonus/wav/");
    EXPECT_EQ(BaseAuthor, "Jan Kowalski");
    EXPECT_EQ(BaseExtra11, "x11");
    EXPECT_EQ(NativeLanguage, 7);
    EXPECT_TRUE(BaseHasLearningMode2);
    EXPECT_EQ(UserCodeFrom, 90000);
    EXPECT_EQ(UserCodeTo, 99000);
    EXPECT_EQ(ScriptCode, 3);
    EXPECT_EQ(ForeignCharset, 238);
    EXPECT_EQ(BaseExtra17, 5);
    EXPECT_TRUE(BaseAddCdDrive);
    EXPECT_TRUE(UseCharKeyboard);
    EXPECT_EQ(NativeCharset, 238);
    EXPECT_EQ(FontName, "Verdana");
    EXPECT_TRUE(rec.infos.isEmpty());
    // No gt_s.txt: the one group of the learner's own items.
    EXPECT_EQ(wordbase::GroupCount, 1);
    EXPECT_EQ(wordbase::GroupCodes[1], 99);
    EXPECT_EQ(wordbase::GroupNames[1], "Własne...");
}

TEST_F(DatabaseParamsTest, ShortFilesReuseTheLastLineRead)
{
    // 15 lines: 16..18 come from the text of line 15; the keyboard is off.
    writeParams(kFullFile.mid(0, 15));
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    EXPECT_EQ(dbparams::ScriptCode, 99000);
    EXPECT_EQ(dbparams::ForeignCharset, 0);
    EXPECT_EQ(dbparams::BaseExtra17, 99000);
    EXPECT_FALSE(dbparams::BaseAddCdDrive);
    EXPECT_FALSE(dbparams::UseCharKeyboard);

    // 9 lines: the author is empty, later values come from line 9's text.
    dbparams::ResetDatabaseParams();
    writeParams(kFullFile.mid(0, 9));
    rec.infos.clear();
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    EXPECT_EQ(dbparams::BaseAuthor, "");
    EXPECT_EQ(dbparams::BaseExtra11, "C:\\old\\wav");
    EXPECT_EQ(dbparams::NativeLanguage, 6); // not a number: 0, read as 6
    EXPECT_EQ(dbparams::UserCodeFrom, 0);
    EXPECT_EQ(dbparams::UserCodeTo, 0);
    EXPECT_EQ(rec.infos, QStringList{kCodesWarning});
    EXPECT_EQ(dbparams::RecordingsDir, inst.path() + "db/en/bonus/wav");

    // 1 line: every value comes from the name; nothing crashes, numbers read as 0.
    dbparams::ResetDatabaseParams();
    writeParams({"Tylko nazwa"});
    rec.infos.clear();
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    EXPECT_EQ(dbparams::BaseName, "Tylko nazwa");
    // The name is not a number, so the languages read as 0; a zero foreign language becomes 1, as
    // a zero native language becomes 6.
    EXPECT_EQ(dbparams::ForeignLanguage, 1);
    EXPECT_EQ(dbparams::BaseExtra4, "Tylko nazwa");
    EXPECT_EQ(dbparams::BaseAuthor, "");
    EXPECT_EQ(dbparams::NativeLanguage, 6);
    EXPECT_FALSE(dbparams::UseCharKeyboard);
    EXPECT_EQ(rec.infos, QStringList{kCodesWarning});
}

TEST_F(DatabaseParamsTest, UserCodeRangeWarning)
{
    const std::pair<int, bool> cases[] = {{11, true}, {12, false}, {1, true}, {99000, false}};
    for (auto [to, warns] : cases) {
        QStringList lines = kFullFile;
        lines[13] = "1";
        lines[14] = QString::number(to);
        writeParams(lines);
        rec.infos.clear();
        ASSERT_TRUE(dbparams::LoadDatabaseParams());
        EXPECT_EQ(rec.infos.contains(kCodesWarning), warns) << to;
    }
}

TEST_F(DatabaseParamsTest, ZerosAndDamagedNumbers)
{
    QStringList lines = kFullFile.mid(0, 19);
    lines[1] = "0";
    lines[11] = "0";
    lines[18] = "tak"; // not a number: no keyboard, and the load goes on
    // Trailing letters make the whole value 0, not 12.
    lines[16] = "12abc";
    writeParams(lines);
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    EXPECT_EQ(dbparams::ForeignLanguage, 1);
    EXPECT_EQ(dbparams::NativeLanguage, 6);
    EXPECT_EQ(dbparams::BaseExtra17, 0);
    EXPECT_FALSE(dbparams::UseCharKeyboard);
}

TEST_F(DatabaseParamsTest, MissingFileAsksToEnd)
{
    // No parameter file exists: the load fails, reports one message and asks once for the program
    // to end.
    EXPECT_FALSE(dbparams::LoadDatabaseParams());
    EXPECT_EQ(rec.infos, QStringList{"Brak plików systemowych programu (parametry bazy) !"});
    EXPECT_EQ(rec.terminations, 1);
}

TEST_F(DatabaseParamsTest, SaveThenLoadGivesTheSameValues)
{
    writeParams(kFullFile);
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    dbparams::BaseName = "Zmieniona ąę";
    dbparams::UseCharKeyboard = false;
    ASSERT_TRUE(dbparams::SaveDatabaseParams().ok);

    QStringList written;
    ASSERT_TRUE(text::ReadAnsiFile(inst.path() + "db/en/skol_s.txt", written));
    // Index 7 is written back as the base id "en" and index 8 as the derived recordings path,
    // whatever the file held; index 18 holds the cleared keyboard flag as "0".
    ASSERT_EQ(written.size(), 19); // line 20 is never written
    EXPECT_EQ(written[0], "Zmieniona ąę");
    EXPECT_EQ(written[7], "en");
    EXPECT_EQ(written[8], inst.path() + "db/en/bonus/wav");
    EXPECT_EQ(written[18], "0");
    EXPECT_TRUE(inst.readFile("db/en/skol_s.txt").endsWith("\r\n"));

    const QByteArray first = inst.readFile("db/en/skol_s.txt");
    dbparams::ResetDatabaseParams();
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    EXPECT_EQ(dbparams::BaseName, "Zmieniona ąę");
    EXPECT_EQ(dbparams::BaseExtra4, "extra4");
    EXPECT_EQ(dbparams::UserCodeTo, 99000);
    EXPECT_FALSE(dbparams::UseCharKeyboard);
    ASSERT_TRUE(dbparams::SaveDatabaseParams().ok);
    // A second save after reloading must give the same bytes, so load and save agree on every
    // field they keep.
    EXPECT_EQ(inst.readFile("db/en/skol_s.txt"), first);
}

TEST_F(DatabaseParamsTest, AnswerVariants)
{
    writeParams(kFullFile); // English: ss_1
    QStringList variants = {"don't=do not", "=x", "ab", "a = b ", "I'm=I am"};
    for (int i = 0; i < 40; ++i)
        variants << QString("w%1=v%1").arg(i);
    ASSERT_TRUE(inst.writeFile("ss_1", text::AnsiFileBytes(variants)));
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    using namespace dbparams;
    // 45 lines are offered and two skipped, yet only 35 are kept: the three valid first lines take
    // entries 1 to 3, then w0 to w31 fill 4 to 35.
    EXPECT_EQ(AnswerVariantCount, 35);
    EXPECT_EQ(AnswerVariantFrom[1], "don't");
    EXPECT_EQ(AnswerVariantTo[1], "do not");
    // "=x" (nothing to replace) and "ab" (no "=") are skipped; nothing is trimmed.
    EXPECT_EQ(AnswerVariantFrom[2], "a ");
    EXPECT_EQ(AnswerVariantTo[2], " b ");
    EXPECT_EQ(AnswerVariantFrom[3], "I'm");
    EXPECT_EQ(AnswerVariantFrom[35], "w31");
    for (int i = 1; i <= AnswerVariantCount; ++i)
        EXPECT_FALSE(AnswerVariantFrom[i].isEmpty());

    // A base of another language without its file has none.
    QStringList german = kFullFile;
    german[1] = "2";
    writeParams(german);
    ASSERT_TRUE(LoadDatabaseParams());
    EXPECT_EQ(AnswerVariantCount, 0);
}

TEST(CharsetOfScript, Table)
{
    EXPECT_EQ(dbparams::CharsetOfScript(1), 0);
    EXPECT_EQ(dbparams::CharsetOfScript(2), 204);
    EXPECT_EQ(dbparams::CharsetOfScript(3), 238);
    EXPECT_EQ(dbparams::CharsetOfScript(4), 860);
    EXPECT_EQ(dbparams::CharsetOfScript(0), 0);
    EXPECT_EQ(dbparams::CharsetOfScript(5), 0);
}
