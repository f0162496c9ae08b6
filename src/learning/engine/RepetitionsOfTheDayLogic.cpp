/*
 * Computes what the day's repetitions show and start. CollectDue counts the due records,
 * CountListEntries and CountListRow fill the count choice and pick its row, and StoreLessonList
 * writes the chosen units into the shared lesson list of lessonlists. The label functions only
 * format text.
 */
#include "RepetitionsOfTheDayLogic.h"

#include "core/LessonLists.h"

#include <algorithm>

namespace dayrep {

DueList CollectDue(const lesson::LessonStore &store, double today)
{
    DueList d;
    const int n = std::clamp(store.repetitionMax(), 0, store.itemCount());
    for (int i = 1; i <= n; ++i) {
        const lesson::RepetitionState r = store.record(i);
        if (r.code <= 0 || r.inTrash())
            continue;
        // Due once lastDate + interval is at most today: lastDate 100 with interval 3 is due from
        // day 103 on.
        if (r.lastDate + r.interval > today)
            continue;
        ++d.due;
        // Counting goes on past the cap, so due holds the full number.
        if (d.items.size() < MaxLessonUnits)
            d.items.append(i);
    }
    return d;
}

QList<int> CountListEntries(int due)
{
    QList<int> entries;
    if (due <= CountListThreshold)
        return entries;
    const int top = std::min(due, MaxLessonUnits);
    entries.append(10);
    // The step runs 20, 40, 60, and so on; 75 due gives 10, 20, 40, 60, 75.
    for (int step = 20;; step = step == 20 ? 40 : step + 20) {
        const int value = std::min(step, top);
        entries.append(value);
        if (value >= top)
            break;
    }
    return entries;
}

int LessonCount(int due, int chosen)
{
    const int all = std::clamp(due, 0, MaxLessonUnits);
    return chosen > 0 ? std::min(chosen, all) : all;
}

int CountListRow(int remembered, int rowCount)
{
    if (rowCount <= 0)
        return -1;
    // A negative value means nothing was remembered; with only one row, row 0 is chosen.
    if (remembered < 0)
        return std::min(1, rowCount - 1);
    return std::min(remembered, rowCount - 1);
}

QString DateLabelText(const QDate &today)
{
    return QStringLiteral("Powtórki na dzień: ") + today.toString(QStringLiteral("yyyy-MM-dd"));
}

QString DueLabelText(int due)
{
    return QStringLiteral("Do powtórzenia: ") + QString::number(due)
           + (due == 1 ? QStringLiteral(" jednostka.") : QStringLiteral(" jednostek."));
}

QString CountLabelText()
{
    return QStringLiteral("Teraz powtarzam               jednostek.");
}

void StoreLessonList(const DueList &list, int chosen)
{
    // At most MaxSessionItems units are copied, starting at LessonItems[1].
    const int n = std::min(int(list.items.size()), lessonlists::MaxSessionItems);
    for (int i = 0; i < n; ++i)
        lessonlists::LessonItems[i + 1] = list.items[i];
    // Capped by the number copied, so SessionCount never points past the stored units.
    lessonlists::SessionCount = std::min(LessonCount(list.due, chosen), n);
}

} // namespace dayrep
