/*
 * Loads and saves a learner's settings file of 149 lines into global option variables. The fixture
 * points the paths at a temporary install with a learner folder "Jan/", resets the globals, and
 * keeps the lines those reset globals give as the defaults. writeSettings writes that default file
 * with chosen lines replaced or cut short, and each test then calls LoadUserSettings and reads the
 * globals. The options are globals, so the fixture resets them before and after each test and no
 * value carries over to the next.
 */
#include "core/AnsiTextFile.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/UserSettings.h"

#include "TempInstall.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace settings;

namespace {

class UserSettingsTest : public ::testing::Test
{
protected:
    // The paths are set before the reset, so the default lines are taken from freshly reset
    // globals in this install.
    void SetUp() override
    {
        paths::ExeDir = inst.path();
        paths::SetBaseAndUser("en", inst.path() + "Jan/");
        ResetUserSettings();
        defaults = UserSettingsLines();
    }
    void TearDown() override { ResetUserSettings(); }

    // The default file with some lines (1-based) changed.
    void writeSettings(const std::map<int, QString> &changes, int keepLines = 149,
                       const QString &where = "Jan/en.ustaw")
    {
        QStringList lines = defaults;
        for (const auto &[line, value] : changes)
            lines[line - 1] = value;
        ASSERT_TRUE(inst.writeFile(where, text::AnsiFileBytes(lines.mid(0, keepLines))));
    }

    TempInstall inst;
    QStringList defaults;
};

} // namespace

TEST_F(UserSettingsTest, DefaultsWithoutAFile)
{
    OptIntensity = 2;
    LoadUserSettings();
    EXPECT_EQ(UserSettingsLines(), defaults);
    EXPECT_EQ(defaults.size(), 149);
    EXPECT_EQ(DecidingKindWords, 6);
    EXPECT_EQ(DecidingKindSentences, 12);
    EXPECT_EQ(OptRepetitionFactor, 1.3);
    EXPECT_EQ(SessionCounter, 1);
    EXPECT_EQ(OptKnowIntervalDays, 100);
    EXPECT_EQ(OptMaterialChoice, 1);
    EXPECT_EQ(PopupKindIndex, 1);
    EXPECT_TRUE(OptPopupEnabled[7]);
    EXPECT_TRUE(OptKindsEnabled[1][6]);
    EXPECT_FALSE(OptKindsEnabled[1][7]);
    EXPECT_TRUE(OptKindsEnabled[2][10]);
    EXPECT_TRUE(OptKindsEnabled[3][17]);
    EXPECT_FALSE(OptKindsEnabled[4][1]);
    EXPECT_EQ(defaults[43], "1.30");
    EXPECT_EQ(defaults[44], "1.30");
}

TEST_F(UserSettingsTest, ClampTable)
{
    // Each row gives the 1-based line, the text written there, a captureless lambda (it converts
    // to a plain function pointer) that reads the global, and the value expected after loading.
    struct Row { int line; const char *text; int (*read)(); int expected; };
    const Row rows[] = {
        {1, "18", [] { return DecidingKindWords; }, 6},
        {1, "17", [] { return DecidingKindWords; }, 17},
        {1, "5", [] { return DecidingKindWords; }, 6},
        {2, "5", [] { return OptKindFilter[1]; }, 0},
        {21, "4", [] { return OptKindFilter[20]; }, 4},
        {23, "3", [] { return OptIntensity; }, 0},
        {23, "2", [] { return OptIntensity; }, 2},
        {38, "101", [] { return SettingLine38; }, 1},
        {39, "11", [] { return DecidingKindSentences; }, 18},
        {39, "19", [] { return DecidingKindSentences; }, 18},
        {39, "15", [] { return DecidingKindSentences; }, 15},
        {43, "1001", [] { return SettingLine43; }, 1},
        {54, "3", [] { return OptMasteredIntervalDays; }, 6},
        {54, "250", [] { return OptMasteredIntervalDays; }, 200},
        {54, "4", [] { return OptMasteredIntervalDays; }, 4},
        {56, "41", [] { return SessionCounter; }, 42},
        {58, "2", [] { return OptKnowIntervalDays; }, 100},
        {58, "401", [] { return OptKnowIntervalDays; }, 100},
        {58, "3", [] { return OptKnowIntervalDays; }, 3},
        {140, "3", [] { return OptLearningMode; }, 0},
        {140, "2", [] { return OptLearningMode; }, 2},
        {1, "abc", [] { return DecidingKindWords; }, 6},
    };
    for (const Row &r : rows) {
        writeSettings({{r.line, r.text}});
        LoadUserSettings();
        EXPECT_EQ(r.read(), r.expected) << "line " << r.line << " = " << r.text;
    }

    // A number is held to 1.0..4.0; "abc", "1,5" with a comma and "nan" all leave the default 1.3.
    const std::pair<const char *, double> factors[] = {
        {"0.5", 1.0}, {"4.7", 4.0}, {"4.0", 4.0}, {"abc", 1.3}, {"2.25", 2.25}, {"1,5", 1.3}, {"nan", 1.3},
    };
    for (auto [textValue, expected] : factors) {
        writeSettings({{45, textValue}});
        LoadUserSettings();
        EXPECT_DOUBLE_EQ(OptRepetitionFactor, expected) << textValue;
    }
    // The second of the two factor lines wins.
    writeSettings({{44, "3.0"}, {45, "2.0"}});
    LoadUserSettings();
    EXPECT_DOUBLE_EQ(OptRepetitionFactor, 2.0);
}

TEST_F(UserSettingsTest, KindRowsAreForcedAfterReading)
{
    // Deciding kind 12 is set in row 1 and then cleared again with kinds 10-15.
    writeSettings({{1, "12"}, {60 + 0, "0"}, {60 + 11, "1"}, {60 + 20 + 0, "1"}, {60 + 40 + 4, "1"}});
    LoadUserSettings();
    EXPECT_EQ(DecidingKindWords, 12);
    EXPECT_FALSE(OptKindsEnabled[1][12]);
    EXPECT_FALSE(OptKindsEnabled[1][1]);
    EXPECT_FALSE(OptKindsEnabled[2][1]);   // row 2 kinds 1-8 off
    EXPECT_TRUE(OptKindsEnabled[2][12]);   // deciding kind of sentences
    EXPECT_FALSE(OptKindsEnabled[3][5]);   // row 3: only kind 17
    EXPECT_TRUE(OptKindsEnabled[3][17]);
}

TEST_F(UserSettingsTest, PopupPairsAndEmptyLines)
{
    writeSettings({{24, " 0 "}, {25, "30"}, {26, ""}, {27, "  "}, {28, "2"}, {2, ""}});
    OptKindFilter[1] = 3; // from an earlier login: must not survive
    LoadUserSettings();
    EXPECT_FALSE(OptPopupEnabled[1]);
    EXPECT_EQ(OptPopupEvery[1], 30);
    EXPECT_TRUE(OptPopupEnabled[2]);  // empty: the default stays
    EXPECT_EQ(OptPopupEvery[2], 0);
    EXPECT_FALSE(OptPopupEnabled[3]); // "2" is not "1"
    EXPECT_EQ(OptKindFilter[1], 0);
}

TEST_F(UserSettingsTest, ShortFileRepeatsItsLastLine)
{
    // Cut after line 57: line 58 reads "100", and every later value comes from "100".
    writeSettings({{57, "77"}}, 57);
    LoadUserSettings();
    EXPECT_EQ(LastRepetitionCount, 77);
    EXPECT_EQ(OptKnowIntervalDays, 100);
    EXPECT_FALSE(OptSummaryAfterExercise);
    EXPECT_EQ(OptLearningMode, 0);   // 100 is outside 0..2
    EXPECT_EQ(OptMaterialChoice, 100);
    EXPECT_TRUE(OptKindsEnabled[3][17]);

    // One line only: everything else is read from it.
    writeSettings({{1, "7"}}, 1);
    LoadUserSettings();
    EXPECT_EQ(DecidingKindWords, 7);
    EXPECT_EQ(OptKindFilter[5], 0);      // 7 > 4
    EXPECT_EQ(DecidingKindSentences, 18); // 7 is outside 12..18
    // The repeated "7" is read as the session counter too, and the load then counts one login on
    // top.
    EXPECT_EQ(SessionCounter, 8);
    EXPECT_EQ(OptKnowIntervalDays, 100); // a missing line 58 reads "100"
    EXPECT_EQ(OptMaterialChoice, 100);
}

TEST_F(UserSettingsTest, SaveLoadRoundTripAndBaseFolderFallback)
{
    // A base can bring initial settings; the next save goes to the learner's folder.
    writeSettings({{23, "1"}, {56, "9"}}, 149, "db/en/en.ustaw");
    // The learner folder exists but holds no settings file, so the load falls back to the base
    // folder's file, and the save has a folder to write into.
    ASSERT_TRUE(QDir().mkpath(inst.path() + "Jan"));
    LoadUserSettings();
    EXPECT_EQ(OptIntensity, 1);
    // 9 from the base file plus the one login this load counts.
    EXPECT_EQ(SessionCounter, 10);
    ASSERT_TRUE(SaveUserSettings().ok);
    const QByteArray saved = inst.readFile("Jan/en.ustaw");
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(text::ReadAnsiLines(saved).size(), 149);
    EXPECT_TRUE(saved.endsWith("\r\n"));

    // Each read counts one more login; everything else comes back unchanged.
    LoadUserSettings();
    EXPECT_EQ(SessionCounter, 11);
    // Takes back the login the second load counted, so the lines match the bytes saved at 10.
    SessionCounter = 10;
    EXPECT_EQ(text::AnsiFileBytes(UserSettingsLines()), saved);
}

TEST_F(UserSettingsTest, RequiredCorrectAnswers)
{
    lessonlists::NewMaterialMode = true;
    // In new-material mode intensity 0, 1 and 2 need 1, 2 and 4 answers, and an intensity outside
    // 0..2 such as 7 needs 1.
    const std::pair<int, int> table[] = {{0, 1}, {1, 2}, {2, 4}, {7, 1}};
    for (auto [intensity, answers] : table) {
        OptIntensity = intensity;
        EXPECT_EQ(RequiredCorrectAnswers(), answers) << intensity;
    }
    lessonlists::NewMaterialMode = false;
    OptIntensity = 2;
    // Outside new-material mode this flag turns intensity 2 down to a single answer.
    OptRepetitionIntensity1 = true;
    EXPECT_EQ(RequiredCorrectAnswers(), 1);
    OptRepetitionIntensity1 = false;
    EXPECT_EQ(RequiredCorrectAnswers(), 4);
    lessonlists::NewMaterialMode = true;
}
