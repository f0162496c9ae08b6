#pragma once
// Moving a new repetition interval away from a day that already has many items due.

namespace repetition {

// Days ahead that the day counts cover (0..DueDayLimit-1); one more slot stays empty.
constexpr int DueDayLimit = 1500;

// The shift (-2..+3) that the crowded-day rules give an interval of `interval` days, given
// the number of items due on each day ahead (`dueDayCounts`[0..DueDayLimit]). Only intervals
// of 6 up to 596 days on a day with more than 20 items due are moved, by the first rule that
// matches; the differences are absolute, so a quieter or a busier neighbour both count.
int CrowdedDayShift(const int *dueDayCounts, int interval);

} // namespace repetition
