// The exercise list without its window: the tree from a results table, the date and score of
// the history text, and the dispatch of an entry by its type code.
#include "road_support.h"

#include "core/Clock.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "learning/ExerciseGroup.h"
#include "learning/ExerciseLauncher.h"
#include "learning/ExerciseTree.h"
#include "learning/ResultField.h"
#include "TempInstall.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace exchoice;

namespace {

// One results-table row as the tests give it; kind defaults to 80, the code the course rows use
// here, and timesDone and score default to zero.
struct Rec
{
    const char *name;
    const char *title;
    const char *group;
    int kind = 80;
    int timesDone = 0;
    int score = 0;
};

// Clears the table and fills it from index 1 upward, so the n-th record lands in cw_info[n] and
// RecordIndex values checked below count from 1. Every row gets Completed = 1 and the same fixed
// result date, so Done, Score and Date differ only by timesDone and score.
void setTable(std::initializer_list<Rec> recs)
{
    results::ClearCwInfo();
    int i = 0;
    for (const Rec &r : recs) {
        results::TCwInfo &c = results::cw_info[++i];
        c.Name = QString::fromUtf8(r.name);
        c.Title = QString::fromUtf8(r.title);
        c.ShortText = QString::fromUtf8(r.group);
        c.Kind = quint8(r.kind);
        c.TimesDone = r.timesDone;
        c.Score = quint8(r.score);
        c.Completed = 1;
        c.ResultDate = platform::toTDateTime(QDate(2026, 12, 10));
    }
    results::CwInfoCount = i;
}

// Replaces the group list, filling GroupCodes and GroupNames from index 1 with GroupCount as the
// last used index.
void setGroups(std::initializer_list<std::pair<int, const char *>> groups)
{
    wordbase::GroupCount = 0;
    for (const auto &[code, name] : groups) {
        ++wordbase::GroupCount;
        wordbase::GroupCodes[wordbase::GroupCount] = code;
        wordbase::GroupNames[wordbase::GroupCount] = QString::fromUtf8(name);
    }
}

// Flattens the displayed rows into strings, marking group headers with "# ", so one list
// comparison checks both the order and which rows are headers.
QStringList rowTexts(TDrzewo &tree)
{
    QStringList out;
    for (const TDrzewoNode *n : DisplayRows(tree))
        out.append((n->NodeKind == TDrzewoNode::Group ? QStringLiteral("# ") : QString()) + n->Text);
    return out;
}

class ExerciseTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Code 3 has no entry in any table, so its absence from the expected tree shows that empty
        // groups are not listed; code 10 checks a two-digit code.
        setGroups({{1, "Dom"}, {2, "Ludzie"}, {3, "Pusta"}, {10, "Zwierzęta"}});
    }
    // The results table is shared global state, so it is cleared after each test; the group list
    // stays until the next SetUp replaces it.
    void TearDown() override { results::ClearCwInfo(); }
};

} // namespace

TEST_F(ExerciseTreeTest, GroupsRunsTitlesAndEmptyGroups)
{
    setTable({
        {"001_1_slowka", "Dom: słówka, poziom 1=dodatek", "01"},
        // Two kinds of one exercise: one row, done because the second was.
        {"002_2_slowka", "Ludzie 2", "02", 80, 0},
        {"002_2_slowka", "Ludzie 2", "02", 3, 2, 60},
        // A bonus entry carries its group without the leading zero.
        {"tab_jedzenie.tab", "Tabela", "1", 42},
        {"010_1_slowka", "Zwierzęta 1", "10"},
        // No name, a blank title, a group no one has: never listed.
        {"", "Bez nazwy", "01"},
        {"001_3_slowka", "   ", "01"},
        {"099_1_slowka", "Obca grupa", "99"},
    });
    TDrzewo tree;
    BuildExerciseTree(tree, false);
    EXPECT_EQ(rowTexts(tree), QStringList({"# Dom", "Dom: słówka, poziom 1", "Tabela", "# Ludzie", "Ludzie 2",
                                           "# Zwierzęta", "Zwierzęta 1"}));
    const QList<TDrzewoNode *> rows = DisplayRows(tree);
    // Rows 0 to 4 are "# Dom", the Dom exercise, "Tabela", "# Ludzie" and "Ludzie 2", so index 4
    // is the merged row.
    const TDrzewoNode *merged = rows[4];
    // The merged row takes the third record, the kind-3 one with timesDone 2, so its type code,
    // score and done state come from that record and not from the kind-80 one.
    EXPECT_EQ(merged->RecordIndex, 3);
    EXPECT_EQ(merged->TypeCode, 3);
    EXPECT_EQ(merged->LevelDigit, 2);
    EXPECT_TRUE(merged->Done);
    EXPECT_EQ(merged->Score, 60);
    // The date is shown day-month-year with dashes.
    EXPECT_EQ(merged->Date, "10-12-2026");
    // Never done: no date, no score.
    EXPECT_FALSE(rows[1]->Done);
    EXPECT_TRUE(rows[1]->Date.isEmpty());
    EXPECT_EQ(rows[1]->Title, "Dom: słówka, poziom 1=dodatek");
    EXPECT_EQ(rows[2]->TypeCode, 42);
}

TEST_F(ExerciseTreeTest, OwnExercisesModeAndManyExercisesInOneGroup)
{
    setTable({{"001_1_slowka", "Kurs", "01"}, {"201_1-0001", "Moje", "01", 82}});
    TDrzewo tree;
    BuildExerciseTree(tree, true);
    // In own mode only the kind-82 "201_..." row is listed, under its group; the course row "Kurs"
    // is dropped.
    EXPECT_EQ(rowTexts(tree), QStringList({"# Dom", "Moje"}));

    // More than a hundred exercises in one group are all listed.
    results::ClearCwInfo();
    for (int i = 1; i <= 130; ++i) {
        results::cw_info[i].Name = QStringLiteral("001_1_n%1").arg(i);
        results::cw_info[i].Title = QStringLiteral("T%1").arg(i);
        results::cw_info[i].ShortText = QStringLiteral("01");
    }
    results::CwInfoCount = 130;
    BuildExerciseTree(tree, false);
    // One group header plus 130 exercise rows gives 131.
    EXPECT_EQ(DisplayRows(tree).size(), 131);
}

TEST(ResultField, DateAndScoreOfTheHistoryText)
{
    setTable({{"001_1_slowka", "Dom", "01", 80}});
    // A fixed clock makes the date written into the history text known in advance.
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    ASSERT_TRUE(results::RecordExerciseResult(80, "001_1_slowka", 3, 0, 1));
    // Two results of 80 and 60 for the same exercise: the history reports their mean, (80 + 60) /
    // 2 = 70.
    ASSERT_TRUE(results::RecordExerciseResult(60, "001_1_slowka", 4, 0, 0));
    const QString history = results::ExerciseHistoryText("001_1_slowka");
    ASSERT_TRUE(history.startsWith("Ostatnio: 2026-12-12 ")) << history.toStdString();
    // The DATA field keeps the year-month-day form of the history text, while ResultDateText turns
    // it into day-month-year.
    EXPECT_EQ(ParseResultField(history, "DATA"), "2026-12-12");
    EXPECT_EQ(ParseResultField(history, "WYNIK"), "70");
    EXPECT_EQ(ResultScore(history), 70);
    EXPECT_EQ(ResultDateText(history), "12-12-2026");
    results::ClearCwInfo();

    // Each case holds the WYNIK field as raw text, the number ResultScore makes of it and the date
    // text.
    struct Case
    {
        const char *line;
        const char *score;
        int value;
        // In these cases "abc" scores 0, "250" is capped at 100, "7 %!" still reads 7, and a line
        // without a percent sign or an empty line reads "0". An impossible date such as day 30 of
        // month 2 gives an empty date.
        const char *date;
    } cases[] = {
        {"Ostatnio: 2026-01-05 Dyktando 100 % ", "100", 100, "05-01-2026"},
        {"Ostatnio: 2026-01-05 Dyktando 7 %! ", "7", 7, "05-01-2026"},
        {"", "0", 0, ""},
        {"Ostatnio: 20xx-13-45 Dyktando abc % ", "abc", 0, ""},
        {"Ostatnio: 2026-02-30 x 250 %", "250", 100, ""},
        {"bez procentu", "0", 0, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ParseResultField(c.line, "WYNIK"), c.score) << c.line;
        EXPECT_EQ(ResultScore(c.line), c.value) << c.line;
        EXPECT_EQ(ResultDateText(c.line), c.date) << c.line;
    }
}

TEST(ExerciseGroup, TheCodeWithAndWithoutItsLeadingZero)
{
    // A field matches a code written plainly or with one leading zero. "001" does not match 1, and
    // an empty field matches nothing.
    EXPECT_TRUE(GroupFieldMatches("01", 1));
    EXPECT_TRUE(GroupFieldMatches("1", 1));
    EXPECT_TRUE(GroupFieldMatches("10", 10));
    EXPECT_TRUE(GroupFieldMatches("010", 10));
    EXPECT_FALSE(GroupFieldMatches("11", 1));
    EXPECT_FALSE(GroupFieldMatches("", 1));
    EXPECT_FALSE(GroupFieldMatches("001", 1));
}

// The list files every entry under the one code its field can match: the code must be the one
// the comparison with each group accepts, and no other.
TEST(ExerciseGroup, TheOneCodeAFieldMatches)
{
    const struct
    {
        const char *field;
        int code;
    } cases[] = {{"01", 1}, {"1", 1}, {"010", 10}, {"10", 10}, {"0", 0}, {"00", 0}, {"001", -1}, {"", -1},
                 {"x1", -1}, {"1x", -1}, {"0x", -1}, {"123456789", 123456789}, {"1234567890", -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(GroupFieldCode(QString::fromLatin1(c.field)), c.code) << c.field;
        // Matching must hold exactly when the field has a code and the group equals it, so a field
        // code of -1 never matches group -1.
        for (const int group : {-1, 0, 1, 10, 123456789})
            EXPECT_EQ(GroupFieldMatches(QString::fromLatin1(c.field), group), c.code >= 0 && group == c.code)
                << c.field << " " << group;
    }
}

namespace {

// Builds a throwaway install with base "kurs" and a user folder. The hooks only record each window
// call as text, so the tests check which window a launch would open without showing one.
class Dispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        QDir().mkpath(install.path() + "db/kurs/bonus/ustaw");
        QDir().mkpath(install.path() + "user/");
        paths::ExeDir = install.path();
        paths::SetBaseAndUser(QStringLiteral("kurs"), install.path() + "user/");
        roadtest::clearAll();
        hooks.runTable = [this](const QString &n) { calls.append("table " + n); };
        hooks.runPresentation = [this](const QString &n) { calls.append("presentation " + n); };
        hooks.runArranging = [this](const QString &n) { calls.append("arranging " + n); };
        hooks.runDefinitions = [this](const QString &n) { calls.append("definitions " + n); };
        hooks.startMatching = [this](const QString &p) { calls.append("matching " + p); };
    }
    // WordBaseBrowserOpen is global and two tests set it, so it is reset here for the tests that
    // follow.
    void TearDown() override { WordBaseBrowserOpen = false; }

    TempInstall install;
    roadtest::ScopedMessages messages;
    ExerciseLaunchHooks hooks;
    QStringList calls;
};

} // namespace

TEST_F(Dispatch, EachTypeCodeGoesToItsExercise)
{
    const QString ustaw = paths::BaseDir + "bonus/ustaw/";
    struct Case
    {
        const char *name;
        int type;
        Chooser chooser;
        QString call;
    } cases[] = {
        {"tab_jedzenie.tab", 42, Chooser::ExerciseList, "table tab_jedzenie.tab"},
        {"pre_dom.pre", 60, Chooser::ExerciseList, "presentation pre_dom.pre"},
        {"pre_dom.pre", 63, Chooser::Sections, "presentation pre_dom.pre"},
        {"def_ludzie.def", 100, Chooser::ExerciseList, "definitions def_ludzie.def"},
        {" ust_zwroty.ust ", 99, Chooser::ExerciseList, "matching " + ustaw + "zwroty.xml"},
        {"ust_zwroty.ust", 99, Chooser::Sections, "arranging ust_zwroty.ust"},
    };
    for (const Case &c : cases) {
        calls.clear();
        EXPECT_EQ(LaunchExercise({c.name, "T", c.type, 2}, c.chooser, hooks), LaunchResult::BonusStarted) << c.name;
        EXPECT_EQ(calls, QStringList{c.call}) << c.name;
        // The key stored is the name exactly as given, spaces included.
        EXPECT_EQ(results::CurrentExerciseKey, QString::fromUtf8(c.name));
        EXPECT_EQ(results::CurrentExerciseType, c.type);
        // The fourth field of the entry, 2 here, is stored as the current level.
        EXPECT_EQ(results::CurrentExerciseLevel, 2);
    }
    EXPECT_TRUE(messages.sink.infos.isEmpty());
}

TEST_F(Dispatch, MissingWindowsUnsafeNamesAndTheBrowserAreToldNeverSilent)
{
    // Nothing wired yet: the learner hears which file could not be opened.
    EXPECT_EQ(LaunchExercise({"tab_jedzenie.tab", "T", 42, 0}, Chooser::ExerciseList, {}), LaunchResult::TargetMissing);
    ASSERT_EQ(messages.sink.infos.size(), 1);
    EXPECT_TRUE(messages.sink.infos[0].startsWith("Nie można odnaleźć pliku: \"")) << messages.sink.infos[0].toStdString();
    EXPECT_TRUE(messages.sink.infos[0].endsWith("bonus/tabele/jedzenie.tab\""));

    // A name from the table that would leave the bonus folder reaches no window.
    for (const char *name : {"tab_../../etc/passwd", "ust_..", "pre_a/b.pre", "def_"}) {
        EXPECT_EQ(LaunchExercise({name, "T", 100, 0}, Chooser::ExerciseList, hooks), LaunchResult::TargetMissing) << name;
        EXPECT_EQ(LaunchExercise({name, "T", 99, 0}, Chooser::ExerciseList, hooks), LaunchResult::TargetMissing) << name;
    }
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(MatchingFileName("ust_zwroty.ust"), "zwroty.xml");
    EXPECT_TRUE(MatchingFileName("ust_../x.ust").isEmpty());

    messages.sink.infos.clear();
    WordBaseBrowserOpen = true;
    // While the word-base browser is open, a presentation launched from the sections chooser is
    // refused with the browser's message, and no window is opened.
    EXPECT_EQ(LaunchExercise({"pre_dom.pre", "T", 61, 0}, Chooser::Sections, hooks), LaunchResult::BrowserRefused);
    EXPECT_EQ(messages.sink.infos, QStringList{BrowserRefusalText()});
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(Dispatch, OtherTypesLoadTheExercisesItems)
{
    roadtest::addUnit({"dog", "pies"});
    roadtest::addUnit({"cat", "kot"});
    // The items file holds one UTF-16 line with the exercise's name, its title and three item
    // codes.
    ASSERT_TRUE(install.writeFile("db/kurs/cwa_su_u.txt",
                                  QByteArray("\xff\xfe") +
                                      QByteArray(reinterpret_cast<const char *>(
                                                     u"9=201_1-0001=Moje=01001=01002=09999\r\n"),
                                                 2 * 36)));
    EXPECT_EQ(LaunchExercise({"201_1-0001", "Moje", 82, 0}, Chooser::ExerciseList, hooks), LaunchResult::LessonReady);
    // Only two of the three codes resolve to the units added above, so the lesson holds two items
    // in that order.
    EXPECT_EQ(lessonlists::SessionCount, 2);  // the code that is not in the base is dropped
    EXPECT_EQ(lessonlists::LessonItems[1], 1);
    EXPECT_EQ(lessonlists::LessonItems[2], 2);
    EXPECT_EQ(results::CurrentExerciseTitle, "Moje");
    EXPECT_EQ(results::CurrentExerciseKey, "201_1-0001");

    WordBaseBrowserOpen = true;
    // From the sections chooser while the browser is open, the items are handed to the browser
    // instead of a lesson.
    EXPECT_EQ(LaunchExercise({"201_1-0001", "Moje", 82, 0}, Chooser::Sections, hooks), LaunchResult::SelectionForBrowser);
    WordBaseBrowserOpen = false;

    // An exercise without items of the base says so instead of opening an empty plan.
    EXPECT_EQ(LaunchExercise({"001_1_slowka", "Kurs", 80, 0}, Chooser::ExerciseList, hooks),
              LaunchResult::EmptySelection);
    EXPECT_EQ(messages.sink.infos, QStringList{"Brak materiału do nauki!"});
    // A course type such as 80 is not a bonus exercise, so no hook runs even when there is nothing
    // to load.
    EXPECT_TRUE(calls.isEmpty());
}
