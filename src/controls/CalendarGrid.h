#pragma once
// Cell arithmetic of the month calendar: where each weekday header and day cell lies and which
// date a cell shows.
#include <QDate>
#include <QRect>
#include <QString>

namespace controls {

constexpr int kCalendarRows = 6;
constexpr int kCalendarColumns = 7;

// Day names of the header, Monday first.
QString calendarDayName(int column);

// Weekday of the first day of `date`'s month: 1 = Monday ... 7 = Sunday.
int FirstWeekdayOfMonth(const QDate &date);

// Header box of column 0..6 in a calendar `width` wide (neighbours share their border).
QRect calendarHeaderRect(int column, int width);
// Grid cell at row 0..5, column 0..6 of a calendar of the given size.
QRect calendarCellRect(int row, int column, int width, int height);
// The part of a cell the day number and the owner's content go into.
QRect calendarInnerRect(const QRect &cell);

// Day of the month (1..days) shown in the cell, 0 for a cell outside the month.
int calendarDayAt(int row, int column, int firstWeekday, int daysInMonth);

} // namespace controls
