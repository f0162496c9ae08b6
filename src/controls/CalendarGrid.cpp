/*
 * Maps the calendar's 7 x 6 grid to pixel rectangles below a 25-pixel header and finds the day
 * each cell shows.
 */
#include "controls/CalendarGrid.h"

namespace controls {

QString calendarDayName(int column)
{
    static const char16_t *names[kCalendarColumns] = {u"Pn", u"Wt", u"Śr", u"Cz",
                                                       u"Pt", u"So", u"Nd"};
    if (column < 0 || column >= kCalendarColumns)
        return {};
    return QString::fromUtf16(names[column]);
}

int FirstWeekdayOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1).dayOfWeek();
}

QRect calendarHeaderRect(int column, int width)
{
    const int c = width / kCalendarColumns;
    // Subtracting the column makes neighbouring boxes overlap by one pixel, so they share a border
    // line.
    const int left = column * c - column;
    return QRect(QPoint(left, 0), QPoint(left + c - 1, 25 - 1));
}

QRect calendarCellRect(int row, int column, int width, int height)
{
    const int c = width / kCalendarColumns;
    const int r = (height - 40) / kCalendarRows;
    const int left = column * c - column;
    // The first row starts at 24, on the header's last line, and rows overlap by one pixel.
    const int top = row * r + 24 - row;
    return QRect(QPoint(left, top), QPoint(left + c - 1, top + r - 1));
}

QRect calendarInnerRect(const QRect &cell)
{
    return cell.adjusted(4, 2, -4, -2);
}

int calendarDayAt(int row, int column, int firstWeekday, int daysInMonth)
{
    // Example: a month starting on Wednesday (3) gives day 1 at row 0, column 2, and 0 at columns
    // 0 and 1.
    const int day = row * kCalendarColumns + column - (firstWeekday - 1) + 1;
    return (day >= 1 && day <= daysInMonth) ? day : 0;
}

} // namespace controls
