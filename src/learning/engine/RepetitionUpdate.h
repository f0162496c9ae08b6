#pragma once
// After a lesson: bringing the repetition records of the practised units forward (dates,
// number, interval, factor, per-kind states) and the rows of the lesson summary.
#include "CrowdedDays.h"
#include "LessonOptions.h"
#include "LessonStore.h"

#include <QList>
#include <QString>
#include <array>

namespace repetition {

// Items due in d days from today (d = 0..1499); the last slot stays 0.
extern std::array<int, DueDayLimit + 1> DueDayCounts;

// The last day a repetition may fall on (9999-12-31 as TDateTime).
constexpr double LastRepetitionDate = 2958465.0;

// Fills DueDayCounts from the records 1..repetitionMax that are in use and not in the trash.
// `today` is a whole TDateTime day.
void CountDueByDay(const lesson::LessonStore &store, double today);

// The deciding kind of a slot: the kind whose result moves the interval (0: none practised).
int DecidingKindOfSlot(int slot, int itemType, const lesson::LessonOptions &options);

// The new interval of a passed repetition: interval x factor x repetition factor, cut toward
// zero, at least 1 and never past the last representable day.
int GrownInterval(int interval, double factor, double repetitionFactor, double today);

// Updates the record of every slot of the exercise table (see the lesson plan's closing).
void UpdateRepetitions(lesson::LessonStore &store, const lesson::LessonOptions &options, double today);

// Lesson summary.
struct SummaryRow
{
    int item = 0;
    QString text;
};
QList<SummaryRow> SummaryRows(const lesson::LessonStore &store);
// "Powtórka nr: " + number + ", interwał: " + interval.
QString SummaryDetailText(const lesson::RepetitionState &record);
// Every practised unit as "text = meaning" CR LF, and one more CR LF at the end.
QString SummaryClipboardText(const lesson::LessonStore &store);
// The summary's trash buttons.
void SetTrashFlag(lesson::LessonStore &store, int item, bool inTrash);

} // namespace repetition
