#pragma once
// What the repetitions of the day count and start, without their dialog: the units due today,
// the list of counts offered when many are due, the labels, and the size of the lesson.
#include "LessonStore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace dayrep {

constexpr int MaxLessonUnits = 300;
constexpr int CountListThreshold = 40;  // above this many due units the learner picks a count

struct DueList
{
    int due = 0;        // every due unit, also beyond 300
    QList<int> items;   // the first 300 of them, in item order
};

// Units whose record is in use, not in the trash, and whose last date + interval is not after
// `today` (a whole TDateTime day).
DueList CollectDue(const lesson::LessonStore &store, double today);

// The counts offered when more than 40 are due: 10, 20, 40, 60, ... each capped to the number
// due and to 300, ending with the first that reaches either. Empty for 40 or fewer.
QList<int> CountListEntries(int due);

// The units a lesson takes: all due units (at most 300) when no count is chosen, else the
// chosen count, never more than are due and never more than 300.
int LessonCount(int due, int chosen);

// The row to select in a refilled count list: the remembered one when it is still there
// (else the last), row 1 ("20") when none was remembered.
int CountListRow(int remembered, int rowCount);

QString DateLabelText(const QDate &today);   // "Powtórki na dzień: yyyy-mm-dd"
QString DueLabelText(int due);               // "Do powtórzenia: N jednostka." / " jednostek."
QString CountLabelText();                    // "Teraz powtarzam               jednostek."

// FillRepetitionList's effect on the lesson list: LessonItems[1..] := the due items and
// SessionCount := LessonCount(due, chosen).
void StoreLessonList(const DueList &list, int chosen);

} // namespace dayrep
