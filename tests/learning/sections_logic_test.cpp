// The sections chooser's counting without its window: section figures, the known-units
// statistics with damaged codes, package averages, and the learning panel's pool and range.
#include "road_support.h"

#include "core/Random.h"
#include "core/Results.h"
#include "learning/SectionsChooserLogic.h"

#include <gtest/gtest.h>

using namespace sections;

namespace {

// Each test starts from empty road data with three groups coded 1 to 3 in slots 1 to 3, so slot 0
// of the group tables goes unused. The package table is emptied as well. Both are cleared again
// afterwards, so no test sees another's units or records.
class SectionsLogic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        roadtest::clearAll();
        wordbase::GroupCount = 3;
        wordbase::GroupCodes[1] = 1;
        wordbase::GroupNames[1] = QStringLiteral("Dom");
        wordbase::GroupCodes[2] = 2;
        wordbase::GroupNames[2] = QStringLiteral("Ludzie");
        wordbase::GroupCodes[3] = 3;
        // No test here gives group 3 any units, which yields the row whose figures are 0 of 0.
        wordbase::GroupNames[3] = QStringLiteral("Pusta");
        results::ClearCwInfo();
    }
    void TearDown() override
    {
        roadtest::clearAll();
        results::ClearCwInfo();
    }
};

} // namespace

TEST_F(SectionsLogic, StartedAndMasteredFiguresOfEachSection)
{
    for (int i = 0; i < 3; ++i)
        roadtest::addUnit({"a", "b", 1, 1, 1});
    roadtest::addUnit({"c", "d", 1, 1, 2});
    roadtest::setRecord(1, 46000, 3);
    roadtest::setRecord(2, 46000, 40);
    roadtest::setRecord(3, 46000, 50, true);  // in the trash: neither started nor mastered
    // false asks for started units and true for mastered ones. Each percent is the group's share
    // rounded to a whole number: 2 of 3 started gives 67, and 1 of 3 mastered gives 33.
    const QList<SectionRow> started = SectionStats(false, 30);
    ASSERT_EQ(started.size(), 3);
    EXPECT_EQ(started[0].percent, 67);
    EXPECT_EQ(started[0].text, "2 z 3 w grupie: Dom");
    EXPECT_EQ(started[1].percent, 0);  // nothing started
    // A group without units shows 0 instead of dividing by its zero total.
    EXPECT_EQ(started[2].percent, 0);  // no units at all
    EXPECT_EQ(started[2].text, "0 z 0 w grupie: Pusta");
    const QList<SectionRow> mastered = SectionStats(true, 30);
    EXPECT_EQ(mastered[0].percent, 33);
    EXPECT_EQ(mastered[0].text, "Umiesz 1 z 3 jednostek.");
    EXPECT_EQ(SectionList().size(), 3);
}

TEST_F(SectionsLogic, CountKnownKeepsOutOfRangeCodesInsideItsTables)
{
    roadtest::addUnit({"a", "b", 1, 2, 1, 3});
    roadtest::addUnit({"c", "d", 3, 4, 1, 6});
    const int damaged = roadtest::addUnit({"e", "f", 1, 1, 1, 1});
    // Level 200, part of speech -7 and type 99 lie outside every table. The counts below show
    // where they land instead of being written past the arrays; level 200 joins level 4.
    wordbase::ItemLevel[damaged] = 200;
    wordbase::ItemPartOfSpeech[damaged] = -7;
    wordbase::ItemType[damaged] = 99;
    const int zero = roadtest::addUnit({"g", "h", 1, 1, 1, 1});
    // Level 0 lands in level 1 and is the only unit counted there, since the others sit at levels
    // 2 and 4.
    wordbase::ItemLevel[zero] = 0;
    wordbase::ItemType[zero] = 0;
    roadtest::setRecord(1, 46000, 2);
    roadtest::setRecord(damaged, 46000, 90);

    // With false, both records count as known, 2 of the 4 units. With true, only one of them still
    // counts at 30.
    const KnownStats learning = CountKnown(false, 30);
    EXPECT_EQ(learning.UnitTotal, 4);
    EXPECT_EQ(learning.KnownTotal, 2);
    EXPECT_EQ(learning.byLevel[4].all, 2);   // the unit of level 4 and the damaged one
    EXPECT_EQ(learning.byLevel[1].all, 1);
    EXPECT_EQ(learning.byPartOfSpeech[1].all, 2);
    EXPECT_EQ(learning.byPartOfSpeech[1].known, 1);
    EXPECT_EQ(learning.byType[3].all, 2);
    EXPECT_EQ(learning.byType[1].all, 2);
    const KnownStats mastered = CountKnown(true, 30);
    EXPECT_EQ(mastered.KnownTotal, 1);
    EXPECT_EQ(mastered.byLevel[2].known, 0);

    // The first line sums every unit and carries -1 instead of a percent. The other lines appear
    // only for slots that hold units, which is why level 3 has no line.
    const QList<StatLine> lines = StatisticsLines(learning);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0].text, "Wszystkich 2 z 4");
    EXPECT_EQ(lines[0].percent, -1);
    QStringList texts;
    for (const StatLine &l : lines)
        texts.append(l.text);
    EXPECT_EQ(texts, QStringList({"Wszystkich 2 z 4", "Poziom 1: 0 z 1", "Poziom 2: 1 z 1", "Poziom 4: 1 z 2",
                                  "Rzeczowniki: 1 z 2", "Przysłówki: 0 z 1", "Czasowniki: 1 z 1", "Słówka: 1 z 2",
                                  "Tryb QA: 1 z 2"}));
}

TEST_F(SectionsLogic, PackagesOfASectionAverageOnlyRealResults)
{
    // add appends a package entry at the next 1-based slot of cw_info. ShortText carries the group
    // number as text, and the section matches whether it is written "01" or "1".
    const auto add = [](const char *name, const char *group, int kind, int done, int score) {
        results::TCwInfo &r = results::cw_info[++results::CwInfoCount];
        r.Name = QString::fromUtf8(name);
        r.Title = r.Name;
        r.ShortText = QString::fromUtf8(group);
        r.Kind = quint8(kind);
        r.TimesDone = done;
        r.Score = quint8(score);
    };
    add("001_1_slowka", "01", 80, 0, 0);  // list entry
    add("001_1_slowka", "01", 3, 1, 80);
    add("001_1_slowka", "01", 4, 2, 61);
    add("tab_dom.tab", "1", 42, 0, 0);    // a bonus entry: group without the zero
    add("002_1_slowka", "02", 80, 0, 0);
    add("001_2_slowka", "01", 80, 0, 0);
    // Entries with the same name merge into one row that takes the last slot as its record (3) and
    // sums the runs (1 + 2 = 3). The bonus at slot 4 and the package at slot 6 follow, while slot
    // 5 belongs to group 2.
    const QList<PackageRow> rows = PackagesOf(1);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].record, 3);
    EXPECT_EQ(rows[0].average, 70);  // (80 + 61) / 2 rounded, the list entry left out
    EXPECT_EQ(rows[0].timesDone, 3);
    EXPECT_EQ(rows[1].record, 4);
    EXPECT_EQ(rows[1].average, 0);
    EXPECT_EQ(rows[2].record, 6);
    EXPECT_EQ(PackagesOf(2).size(), 1);
}

TEST_F(SectionsLogic, LearningPanelPoolRangeAndDraw)
{
    // Section 1: levels 1, 1, 2, 3, a sentence at level 1, one learning, one in the trash.
    roadtest::addUnit({"a", "1", 1, 1, 1});
    roadtest::addUnit({"b", "2", 1, 1, 1});
    roadtest::addUnit({"c", "3", 1, 2, 1});
    roadtest::addUnit({"d", "4", 1, 3, 1});
    roadtest::addUnit({"Ein Satz.", "Zdanie.", 2, 1, 1});
    roadtest::addUnit({"e", "6", 1, 9, 1});  // a level outside 1..4 counts as level 1
    const int learning = roadtest::addUnit({"f", "7", 1, 1, 1});
    const int trash = roadtest::addUnit({"g", "8", 1, 1, 1});
    roadtest::setRecord(learning, 46000, 2);
    roadtest::setRecord(trash, 46000, 2, true);

    // The candidates are ordered by level: 1, 2, the sentence 5 and the level-9 unit 6, then 3 and
    // 4. The learning unit 7 and the trashed unit 8 are left out, yet levelCounts[1] = 4 still
    // counts the sentence.
    const SectionMaterial m = CountSectionMaterial(1);
    EXPECT_EQ(m.all, 8);
    EXPECT_EQ(m.learning, 1);
    EXPECT_EQ(m.inTrash, 1);
    EXPECT_EQ(m.levelCounts[1], 4);
    EXPECT_EQ(m.candidates, (QList<int>{1, 2, 5, 6, 3, 4}));
    EXPECT_EQ(SectionMaterialText(m), "Elementów w grupie: 8\n\rUczysz się: 1\n\rW koszu: 1");

    // Mode 0 keeps all six candidates, the sentence included; mode 2 drops sentence 5; mode 1
    // builds no pool at all.
    EXPECT_EQ(FilterPool(m, 0).pool.size(), 6);
    EXPECT_FALSE(FilterPool(m, 0).includeSentences);
    EXPECT_EQ(FilterPool(m, 2).pool, (QList<int>{1, 2, 6, 3, 4}));
    EXPECT_TRUE(FilterPool(m, 2).includeSentences);
    EXPECT_TRUE(FilterPool(m, 1).pool.isEmpty());
    // The text shows the smaller of the two figures.
    EXPECT_EQ(ChosenText(10, 6), "Wybrano 6 elementów do nauki.");
    EXPECT_EQ(ChosenText(10, 60), "Wybrano 10 elementów do nauki.");

    // The range: the lower levels while they hold enough, never beyond the pool.
    SectionMaterial big;
    // Slot 0 is unused; slots 1 to 4 hold the unit counts of levels 1 to 4, 75 in all.
    big.levelCounts = {0, 40, 30, 5, 0};
    // Wanting 10, level 1's 40 units make a large enough range. Wanting 35, they do not, and the
    // range becomes the whole pool of 75, which a last argument of 1 also gives.
    EXPECT_EQ(DrawRange(big, 75, 10, 0), 40);
    EXPECT_EQ(DrawRange(big, 75, 35, 0), 75);
    EXPECT_EQ(DrawRange(big, 75, 10, 1), 75);
    big.levelCounts = {0, 1000, 0, 0, 0};
    // A level holding 1000 units is cut down to the pool of 300.
    EXPECT_EQ(DrawRange(big, 300, 10, 0), 300);
}
