/*
 * Turns ExerciseTable, one row per slot with attempts and done marks for each kind, into new
 * repetition records for the units in SlotItems, and builds the lesson summary texts.
 * UpdateRepetitions first fills DueDayCounts through CountDueByDay. Then, for each slot, it picks
 * the deciding kind, grows or resets the interval, moves it with CrowdedDayShift and counts the
 * new due day, so later slots in the same pass see the earlier ones. Records already updated today
 * only get their per-kind states refreshed. The summary functions all walk the practised slots in
 * slot order through summaryItems.
 */
#include "RepetitionUpdate.h"

#include "ExerciseTable.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

using lesson::ExerciseTable;
using lesson::SlotCount;
using lesson::SlotItems;

namespace repetition {

// Zeroed and refilled by CountDueByDay; UpdateRepetitions then adds each unit it schedules.
std::array<int, DueDayLimit + 1> DueDayCounts{};

namespace {

bool practised(int slot, int kind)
{
    return kind >= 1 && kind <= lesson::KindCount && ExerciseTable[slot][kind].Attempts >= 1;
}

int firstPractised(int slot, std::initializer_list<int> order)
{
    for (int k : order)
        if (practised(slot, k))
            return k;
    return 0;
}

// Flooring lets a date that carries a time of day match the whole-day today.
bool sameDay(double date, double today)
{
    return std::floor(date) == today;
}

} // namespace

void CountDueByDay(const lesson::LessonStore &store, double today)
{
    DueDayCounts.fill(0);
    // Taking the smaller bound means no record is read past the item list.
    const int last = std::min(store.repetitionMax(), store.itemCount());
    for (int i = 1; i <= last; ++i) {
        const lesson::RepetitionState r = store.record(i);
        if (r.code <= 0 || r.inTrash())
            continue;
        // Overdue items count for today; a damaged date (NaN) rounds to 0 as well.
        const std::int64_t d = std::max<std::int64_t>(0, platform::roundHalfEven64(r.lastDate + double(r.interval) - today));
        // Units due DueDayLimit or more days ahead are not counted, which keeps the index in
        // range.
        if (d < DueDayLimit)
            ++DueDayCounts[int(d)];
    }
}

// Takes the kind the options name for this item type when it was attempted, else the first
// attempted kind in a fixed order; type 3 can only be decided by kind 17.
int DecidingKindOfSlot(int slot, int itemType, const lesson::LessonOptions &o)
{
    switch (itemType) {
    case 1:
        if (practised(slot, o.decidingKindWords))
            return o.decidingKindWords;
        return firstPractised(slot, {6, 16, 3, 4, 2, 5, 1, 7, 8, 9});
    case 2:
        if (practised(slot, o.decidingKindSentences))
            return o.decidingKindSentences;
        return firstPractised(slot, {12, 18, 17, 10, 11, 13, 14, 15});
    case 3:
        return practised(slot, 17) ? 17 : 0;
    default:
        return 0;
    }
}

int GrownInterval(int interval, double factor, double repetitionFactor, double today)
{
    // Computed in long double so the product cannot overflow int before it is capped; for example
    // 10 x 1.5 x 1.0 gives 15.
    const long double grown = static_cast<long double>(interval) * factor * repetitionFactor;
    const long double limit = std::max(1.0L, static_cast<long double>(LastRepetitionDate - today));
    // The negated test also sends NaN to 1.
    if (!(grown >= 1.0L))
        return 1;
    if (grown >= limit)
        return int(limit);
    return int(std::trunc(grown));
}

void UpdateRepetitions(lesson::LessonStore &store, const lesson::LessonOptions &o, double today)
{
    CountDueByDay(store, today);
    const int req = o.requiredCorrect;
    const int maxInterval = int(std::max(1.0, LastRepetitionDate - today));
    for (int s = 1; s <= SlotCount; ++s) {
        const int item = SlotItems[s];
        if (item < 1 || item > store.itemCount())
            continue;
        const lesson::ItemView it = store.item(item);
        const int d = DecidingKindOfSlot(s, it.type, o);
        if (d == 0)
            continue;
        lesson::RepetitionState r = store.record(item);
        const lesson::SlotRow &row = ExerciseTable[s];

        // A second lesson on the same day keeps dates, number, interval and factor. Any attempted
        // kind becomes 1, and a kind that was 0 and done on its only attempt becomes 2; kinds not
        // attempted keep their state.
        if (sameDay(r.lastDate, today)) {
            for (int k = 1; k <= lesson::KindCount; ++k) {
                const quint8 old = r.kindState[k];
                quint8 now = old;
                if (row[k].Attempts > 0)
                    now = 1;
                if (old == 0 && row[k].Done && row[k].Attempts == 1)
                    now = 2;
                r.kindState[k] = now;
            }
            store.setRecord(item, r);
            continue;
        }

        r.code = it.code;
        if (r.repetitionNo == 0)
            r.firstDate = today;
        r.lastDate = today;
        // Capped so that the counter cannot overflow.
        if (r.repetitionNo < INT_MAX)
            ++r.repetitionNo;
        r.prevInterval = r.interval;

        // Passed only when the deciding kind is done in exactly requiredCorrect attempts: with 1
        // required, a kind done on the second attempt counts as failed.
        const bool passed = row[d].Done && row[d].Attempts == req;
        // A first pass gives 2 days and later passes grow the interval; a failure gives 1 day on
        // the first repetition and 2 after that.
        if (passed)
            r.interval = r.repetitionNo == 1 ? 2 : GrownInterval(r.interval, r.factor, o.repetitionFactor, today);
        else
            r.interval = r.repetitionNo < 2 ? 1 : 2;
        if (r.interval < 1)
            r.interval = 1;

        // CrowdedDayShift reads the current due counts and gives the days to add; the clamp
        // afterwards keeps the shifted interval within 1..maxInterval.
        r.interval += CrowdedDayShift(DueDayCounts.data(), r.interval);
        r.interval = std::clamp(r.interval, 1, maxInterval);
        // Counting the new due day here lets the later slots of this pass see it.
        if (r.interval < DueDayLimit)
            ++DueDayCounts[r.interval];

        // Kind state 19 overrides the interval with knowIntervalDays and is then cleared; this
        // comes after the count, so DueDayCounts keeps the computed day.
        if (r.kindState[19] == 1) {
            r.interval = std::clamp(o.knowIntervalDays, 1, maxInterval);
            r.kindState[19] = 0;
        }

        // The factor starts at 1.5, is multiplied by 1.2 on a pass and divided by 1.1 on a
        // failure, then kept within 1..3: 2.6 passed gives 3.12, which is cut to 3.
        if (r.repetitionNo == 1)
            r.factor = 1.5;
        else if (passed)
            r.factor = r.factor * 1.2;
        else
            r.factor = r.factor / 1.1;
        if (r.factor > 3.0)
            r.factor = 3.0;
        // The negated test also turns NaN into 1.
        if (!(r.factor >= 1.0))
            r.factor = 1.0;

        // Fresh states after a new repetition: 0 when not attempted, 2 when done on its only
        // attempt, otherwise 1.
        for (int k = 1; k <= lesson::KindCount; ++k) {
            quint8 now = 1;
            if (row[k].Attempts == 0)
                now = 0;
            if (row[k].Done && row[k].Attempts == 1)
                now = 2;
            r.kindState[k] = now;
        }
        store.setRecord(item, r);
    }
}

namespace {
// A slot counts as practised when any of its kinds had an attempt.
bool slotPractised(int s)
{
    for (int k = 1; k <= lesson::KindCount; ++k)
        if (ExerciseTable[s][k].Attempts > 0)
            return true;
    return false;
}

// The items the lesson summary lists: those of the practised slots, in slot order.
QList<int> summaryItems(const lesson::LessonStore &store)
{
    QList<int> items;
    for (int s = 1; s <= SlotCount; ++s) {
        const int item = SlotItems[s];
        if (item < 1 || item > store.itemCount() || !slotPractised(s))
            continue;
        items.append(item);
    }
    return items;
}
} // namespace

QList<SummaryRow> SummaryRows(const lesson::LessonStore &store)
{
    QList<SummaryRow> rows;
    for (const int item : summaryItems(store)) {
        const lesson::ItemView it = store.item(item);
        const bool trash = store.record(item).inTrash();
        // Each row reads "text - meaning", with a trash marker before the closing blank when the
        // record is in the trash.
        rows.append({item, it.text + QStringLiteral(" - ") + it.meaning
                               + (trash ? QStringLiteral(" (kosz) ") : QStringLiteral(" "))});
    }
    return rows;
}

QString SummaryDetailText(const lesson::RepetitionState &r)
{
    return QStringLiteral("Powtórka nr: ") + QString::number(r.repetitionNo) + QStringLiteral(", interwał: ")
           + QString::number(r.interval);
}

QString SummaryClipboardText(const lesson::LessonStore &store)
{
    QString text;
    for (const int item : summaryItems(store)) {
        const lesson::ItemView it = store.item(item);
        text += it.text + QStringLiteral(" = ") + it.meaning + QStringLiteral("\r\n");
    }
    return text + QStringLiteral("\r\n");
}

void SetTrashFlag(lesson::LessonStore &store, int item, bool inTrash)
{
    if (item < 1 || item > store.itemCount())
        return;
    lesson::RepetitionState r = store.record(item);
    // The trash state is kept in kind state 20; item numbers out of range are ignored.
    r.kindState[20] = inTrash ? 1 : 0;
    store.setRecord(item, r);
}

} // namespace repetition
