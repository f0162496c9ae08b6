// The progress screen's figures without the screen: the summary rows and the group rows counted
// from a small base in the data core's tables, the rounding of the percents, and the rows and
// scroll range of the list.
#include "road_support.h"

#include "core/UserSettings.h"
#include "learning/ProgressTree.h"
#include "learning/SectionsChooserLogic.h"

#include <gtest/gtest.h>

#include <map>

using namespace progress;

namespace {

constexpr double Day = 46360.0;

class ProgressCounts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        roadtest::clearAll();
        settings::ResetUserSettings();
        ASSERT_EQ(settings::OptMasteredIntervalDays, 6);
    }
    void TearDown() override { roadtest::clearAll(); }

    void addGroup(int code, const char *name)
    {
        const int k = ++wordbase::GroupCount;
        wordbase::GroupCodes[k] = code;
        wordbase::GroupNames[k] = QString::fromUtf8(name);
    }

    // Three words of "Dom": two with long intervals, one just at the mastered threshold. Eight
    // units of "Przyroda": one mastered verb, one adverb in the trash with an interval, a
    // sentence, a question-answer item and four new nouns. "Pusty" has none.
    void fillFixture()
    {
        addGroup(1, "Dom");
        addGroup(2, "Przyroda");
        addGroup(3, "Pusty");
        roadtest::setRecord(roadtest::addUnit({"dog", "pies", 1, 1, 1, 1}), Day, 7);
        roadtest::setRecord(roadtest::addUnit({"cat", "kot", 1, 1, 1, 1}), Day, 8);
        roadtest::setRecord(roadtest::addUnit({"big", "duży", 1, 2, 1, 2}), Day, 6);
        roadtest::setRecord(roadtest::addUnit({"run", "biegać", 1, 3, 2, 3}), Day, 10);
        roadtest::setRecord(roadtest::addUnit({"fast", "szybko", 1, 2, 2, 6}), Day, 3, true);
        roadtest::addUnit({"I run.", "Biegam.", 2, 1, 2});
        roadtest::addUnit({"Who?", "Kto?", 3, 4, 2, 4});
        for (const char *w : {"sun", "moon", "star", "sky"})
            roadtest::addUnit({w, "x", 1, 1, 2, 1});
    }

    // Rows by name: (learning count, learning total, learning %, mastered count, mastered total, mastered %).
    static std::map<QString, std::array<int, 6>> figures(const TDrzewo &tree)
    {
        std::map<QString, std::array<int, 6>> out;
        for (const auto &header : tree.Root().children)
            for (const auto &row : header->children)
                out[row->name] = {row->learningCount, row->learningTotal, row->learningPercent,
                                  row->masteredCount, row->masteredTotal, row->masteredPercent};
        return out;
    }
};

} // namespace

TEST_F(ProgressCounts, SummaryAndGroupRowsOnAFixture)
{
    fillFixture();
    TDrzewo tree;
    BuildProgressTree(tree);
    ASSERT_EQ(tree.Root().children.size(), 2u);
    EXPECT_EQ(tree.Root().children[0]->name, "Podsumowanie");
    EXPECT_EQ(tree.Root().children[1]->name, "Działy");

    QStringList summaryNames;
    for (const auto &row : tree.Root().children[0]->children) {
        summaryNames.append(row->name);
        EXPECT_EQ(row->depth, 2);
        EXPECT_TRUE(row->expanded);
    }
    EXPECT_EQ(summaryNames, (QStringList{"Wszystkie", "Poziom 1", "Poziom 2", "Poziom 3", "Poziom 4", "Rzeczowniki",
                                         "Przymiotniki", "Przysłówki", "Czasowniki", "Słówka", "Tryb QA", "Zdania"}));

    const auto f = figures(tree);
    using Row = std::array<int, 6>;
    // The summary counts a record in use as being learned, also in the trash ("fast"); mastered
    // needs an interval longer than six days.
    EXPECT_EQ(f.at("Wszystkie"), (Row{5, 11, 45, 3, 11, 27}));
    EXPECT_EQ(f.at("Poziom 1"), (Row{2, 7, 29, 2, 7, 29}));
    EXPECT_EQ(f.at("Poziom 2"), (Row{2, 2, 100, 0, 2, 0}));
    EXPECT_EQ(f.at("Poziom 3"), (Row{1, 1, 100, 1, 1, 100}));
    EXPECT_EQ(f.at("Poziom 4"), (Row{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(f.at("Rzeczowniki"), (Row{2, 6, 33, 2, 6, 33}));
    EXPECT_EQ(f.at("Przymiotniki"), (Row{1, 1, 100, 0, 1, 0}));
    EXPECT_EQ(f.at("Przysłówki"), (Row{1, 1, 100, 0, 1, 0}));
    EXPECT_EQ(f.at("Czasowniki"), (Row{1, 1, 100, 1, 1, 100}));
    EXPECT_EQ(f.at("Słówka"), (Row{5, 9, 56, 3, 9, 33}));
    EXPECT_EQ(f.at("Tryb QA"), (Row{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(f.at("Zdania"), (Row{0, 1, 0, 0, 1, 0}));
    // A group counts as learned what has an interval and is not in the trash: 2 of 3 mastered
    // is 67%, 1 of 8 is 12.5% and goes to the even 12.
    EXPECT_EQ(f.at("Dom"), (Row{3, 3, 100, 2, 3, 67}));
    EXPECT_EQ(f.at("Przyroda"), (Row{1, 8, 12, 1, 8, 12}));
    EXPECT_EQ(f.at("Pusty"), (Row{0, 0, 0, 0, 0, 0}));
}

TEST_F(ProgressCounts, SummaryIsTheSectionsChoosersStatisticsAlsoForCodesOutOfRange)
{
    fillFixture();
    // Codes a damaged unit file can hold: each unit still counts once in every table.
    roadtest::setRecord(roadtest::addUnit({"odd", "dziwny", 0, 0, 1, 0}), Day, 9);
    roadtest::setRecord(roadtest::addUnit({"odder", "dziwniejszy", 7, 9, 1, 12}), Day, 2);
    TDrzewo tree;
    BuildProgressTree(tree);
    const auto f = figures(tree);
    for (const bool mastered : {false, true}) {
        const sections::KnownStats s = sections::CountKnown(mastered, settings::OptMasteredIntervalDays);
        const int count = mastered ? 3 : 0, total = mastered ? 4 : 1;
        const auto expect = [&](const char *row, const sections::CountPair &p) {
            EXPECT_EQ(f.at(QString::fromUtf8(row))[count], p.known) << row << " " << mastered;
            EXPECT_EQ(f.at(QString::fromUtf8(row))[total], p.all) << row << " " << mastered;
        };
        expect("Wszystkie", {s.UnitTotal, s.KnownTotal});
        for (int level = 1; level <= 4; ++level)
            expect(QStringLiteral("Poziom %1").arg(level).toUtf8().constData(), s.byLevel[level]);
        expect("Rzeczowniki", s.byPartOfSpeech[1]);
        expect("Przymiotniki", s.byPartOfSpeech[2]);
        expect("Przysłówki", s.byPartOfSpeech[6]);
        expect("Czasowniki", s.byPartOfSpeech[3]);
        expect("Słówka", s.byType[1]);
        expect("Tryb QA", s.byType[3]);
        expect("Zdania", s.byType[2]);
    }
    // So the levels and the kinds each add up to the whole base.
    int levels = 0, kinds = 0;
    for (const char *row : {"Poziom 1", "Poziom 2", "Poziom 3", "Poziom 4"})
        levels += f.at(QString::fromUtf8(row))[1];
    for (const char *row : {"Słówka", "Tryb QA", "Zdania"})
        kinds += f.at(QString::fromUtf8(row))[1];
    EXPECT_EQ(f.at("Wszystkie")[1], 13);
    EXPECT_EQ(levels, 13);
    EXPECT_EQ(kinds, 13);
}

TEST_F(ProgressCounts, MasteredThresholdIsTheLearnersSetting)
{
    fillFixture();
    // "Dom" holds intervals 7, 8 and 6: mastered is strictly longer than the setting.
    for (const auto &[threshold, mastered] : {std::pair{5, 3}, std::pair{6, 2}, std::pair{7, 1}, std::pair{8, 0}}) {
        settings::OptMasteredIntervalDays = threshold;
        TDrzewo tree;
        BuildProgressTree(tree);
        const auto f = figures(tree);
        EXPECT_EQ(f.at("Dom")[3], mastered) << threshold;
        EXPECT_EQ(f.at("Dom")[0], 3) << threshold;
    }
}

TEST_F(ProgressCounts, WithoutRecordsEveryRowIsZeroOfItsTotal)
{
    fillFixture();
    repetitions::ClearRepetitions();
    TDrzewo tree;
    BuildProgressTree(tree);
    for (const auto &[name, row] : figures(tree)) {
        EXPECT_EQ(row[0], 0) << name.toStdString();
        EXPECT_EQ(row[2], 0) << name.toStdString();
        EXPECT_EQ(row[3], 0) << name.toStdString();
        EXPECT_EQ(row[5], 0) << name.toStdString();
        EXPECT_EQ(row[1], row[4]) << name.toStdString();
    }
    EXPECT_EQ(figures(tree).at("Wszystkie")[1], 11);
}

TEST(ProgressFigures, PercentRoundsHalvesToEvenAndTheBarIsHalfOfIt)
{
    struct Case { int count, total, percent, bar; };
    const Case cases[] = {
        {2, 3, 67, 33}, {1, 8, 12, 6}, {3, 8, 38, 19}, {1, 40, 2, 1}, {0, 5, 0, 0}, {5, 5, 100, 50}, {3, 0, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Percent(c.count, c.total), c.percent) << c.count << "/" << c.total;
        EXPECT_EQ(BarWidth(Percent(c.count, c.total)), c.bar) << c.count << "/" << c.total;
    }
    EXPECT_EQ(CountText(2, 3), "(2 z 3)");
}

TEST_F(ProgressCounts, RowsAndScrollRangeForNineAndThirtyGroups)
{
    struct Case { int groups, rows, scrollMax; };
    for (const Case c : {Case{0, 13, 1}, Case{8, 22, 1}, Case{9, 23, 1}, Case{10, 24, 2}, Case{30, 44, 22}}) {
        roadtest::clearAll();
        for (int g = 1; g <= c.groups; ++g)
            addGroup(g, "Grupa");
        roadtest::addUnit({"dog", "pies"});
        TDrzewo tree;
        BuildProgressTree(tree);
        const std::vector<ProgressRow> rows = BuildRows(tree);
        ASSERT_EQ(int(rows.size()), c.rows) << c.groups;
        EXPECT_TRUE(rows[0].header);
        EXPECT_EQ(rows[0].node->name, "Podsumowanie");
        if (c.groups > 0) {
            EXPECT_TRUE(rows[13].header);
            EXPECT_EQ(rows[13].node->name, "Działy");
        }
        EXPECT_EQ(ScrollMax(c.rows), c.scrollMax) << c.groups;
        // The last position shows the last row at the bottom of the list.
        EXPECT_EQ(FirstShownRow(c.scrollMax, c.rows) + VisibleRows, std::max(VisibleRows, c.rows)) << c.groups;
    }
}

TEST(ProgressFigures, AHeaderTakesAtMostAHundredRows)
{
    TDrzewo tree;
    TProgressNode *header = tree.Add(tree.Root(), QStringLiteral("Działy"), 1);
    for (int i = 0; i < MaxChildren; ++i)
        ASSERT_NE(tree.Add(*header, QStringLiteral("g"), 2), nullptr);
    EXPECT_EQ(tree.Add(*header, QStringLiteral("g"), 2), nullptr);
    EXPECT_EQ(int(header->children.size()), MaxChildren);
    EXPECT_EQ(header->children.back()->parent, header);
}
