// The repetitions of the day without their dialog: which units are due, the count list
// offered above 40 due, and the size of the lesson.
#include "road_support.h"

#include "learning/engine/MemoryLessonStore.h"
#include "learning/engine/RepetitionsOfTheDayLogic.h"

#include <gtest/gtest.h>

using namespace dayrep;

namespace {

constexpr double Today = 46003.0;  // 2025-12-12

// Gives the record one repetition and factor 1.5. The cases in DueListEdges show the unit is due
// once last + interval reaches the day asked. A nonzero kindState[20] keeps it out of the due list
// whatever its dates.
lesson::RepetitionState record(int code, double last, int interval, bool trash = false)
{
    lesson::RepetitionState r;
    r.code = code;
    r.lastDate = last;
    r.firstDate = last;
    r.repetitionNo = 1;
    r.interval = interval;
    r.factor = 1.5;
    r.kindState[20] = trash ? 1 : 0;
    return r;
}

// Adds one item per record, in list order, so item numbers match the 1-based positions the tests
// expect; for example, the third record is item 3. Each item's own code is 100 + i and need not
// equal the record's code.
lesson::MemoryLessonStore storeWith(const QList<lesson::RepetitionState> &records)
{
    lesson::MemoryLessonStore store;
    for (int i = 0; i < records.size(); ++i) {
        lesson::ItemView v;
        v.code = 100 + i;
        v.text = QStringLiteral("w%1").arg(i);
        const int item = store.addItem(v);
        store.setRecord(item, records[i]);
    }
    return store;
}

} // namespace

TEST(DayRepetitions, DueListEdges)
{
    const auto store = storeWith({
        record(100, Today - 3, 3),          // last + interval = today: due
        record(101, Today - 3, 4),          // tomorrow: not yet
        record(102, Today - 30, 2),         // overdue
        record(103, Today - 3, 3, true),    // in the trash: never
        record(0, Today - 30, 1),           // no record
        record(105, Today - 400, 1, true),  // long overdue, but in the trash
        record(106, Today, 0),              // interval 0 from today
    });
    // Of the seven records, item 1 (due exactly today), item 3 (overdue) and item 7 (interval 0
    // from today) are due. Item 5 has code 0, so it counts as having no record and is skipped like
    // the trashed items 4 and 6.
    const DueList d = CollectDue(store, Today);
    EXPECT_EQ(d.due, 3);
    EXPECT_EQ(d.items, (QList<int>{1, 3, 7}));
}

TEST(DayRepetitions, MoreThan300DueAreCountedButOnlyTheFirst300Listed)
{
    QList<lesson::RepetitionState> records;
    for (int i = 0; i < 350; ++i)
        records.append(record(100 + i, Today - 5, 2));
    // All 350 records are due, so due counts every one of them. The item list stops at 300
    // entries, and because items come in store order the last listed item is number 300.
    const DueList d = CollectDue(storeWith(records), Today);
    EXPECT_EQ(d.due, 350);
    ASSERT_EQ(d.items.size(), 300);
    EXPECT_EQ(d.items.last(), 300);
    EXPECT_EQ(DueLabelText(d.due), QStringLiteral("Do powtórzenia: 350 jednostek."));
}

TEST(DayRepetitions, CountListForManyDue)
{
    struct Case { int due; QList<int> entries; };
    // The list is empty up to 40 due. Above that it holds 10, 20 and 40, then further steps of 20
    // while they stay below the due count, and finally the due count itself unless it would exceed
    // 300. For example, 61 due gives 10, 20, 40, 60, 61.
    const Case cases[] = {
        {0, {}},
        {40, {}},
        {41, {10, 20, 40, 41}},
        {45, {10, 20, 40, 45}},
        {60, {10, 20, 40, 60}},
        {61, {10, 20, 40, 60, 61}},
        {350, {10, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300}},
        {500, {10, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CountListEntries(c.due), c.entries) << c.due;
}

TEST(DayRepetitions, LessonNeverTakesMoreThanAreDueNorMoreThan300)
{
    struct Case { int due, chosen, expected; };
    // The chosen row's value is capped by the due count and by 300, and chosen 0 means all that
    // are due, up to 300. For example, due 350 with chosen 1000 gives 300, and due 41 with chosen
    // 300 gives 41.
    const Case cases[] = {
        {0, 0, 0}, {1, 0, 1}, {40, 0, 40},
        {41, 0, 41},     // no row chosen: all due, not 300
        {41, 300, 41},   // a row remembered from a day with more due
        {41, 20, 20},
        {350, 0, 300}, {350, 300, 300}, {350, 40, 40}, {350, 1000, 300},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LessonCount(c.due, c.chosen), c.expected) << c.due << " " << c.chosen;
}

TEST(DayRepetitions, StoredLessonListMatchesTheDueList)
{
    // The lesson lists are global, so they are cleared on both sides of the test to keep its 999
    // entries from reaching other tests.
    lessonlists::ClearLessonLists();
    for (int i = 1; i <= 300; ++i)
        lessonlists::LessonItems[i] = 999;  // an older, longer list
    DueList d;
    d.due = 41;
    for (int i = 1; i <= 41; ++i)
        d.items.append(i * 2);
    // With chosen 0 all 41 items are stored, so slot 41 holds 41 * 2 = 82 and the count drops from
    // the old list's 300 to 41. A remembered 300 still gives 41.
    StoreLessonList(d, 0);
    EXPECT_EQ(lessonlists::SessionCount, 41);
    EXPECT_EQ(lessonlists::LessonItems[41], 82);
    StoreLessonList(d, 300);
    EXPECT_EQ(lessonlists::SessionCount, 41);
    lessonlists::ClearLessonLists();
}

TEST(DayRepetitions, LabelsAndRememberedRow)
{
    EXPECT_EQ(DateLabelText(QDate(2026, 12, 12)), QStringLiteral("Powtórki na dzień: 2026-12-12"));
    EXPECT_EQ(DueLabelText(1), QStringLiteral("Do powtórzenia: 1 jednostka."));
    EXPECT_EQ(DueLabelText(0), QStringLiteral("Do powtórzenia: 0 jednostek."));
    // A remembered row outside the list falls back to a valid one. No memory (-1) picks row 1, and
    // a row past the end of a four-row list picks its last row, 3. An empty list has no row to
    // pick and gives -1.
    EXPECT_EQ(CountListRow(-1, 4), 1);   // none remembered: "20"
    EXPECT_EQ(CountListRow(2, 4), 2);
    EXPECT_EQ(CountListRow(9, 4), 3);    // the list got shorter
    EXPECT_EQ(CountListRow(-1, 0), -1);
}
