/*
 * Shows one month as a grid of day cells under a header of day names, with an optional summary
 * line under the grid. SetData stores only the month, as its first day, together with the weekday
 * that day falls on and the month's length; DayRect and paintEvent both derive cell positions from
 * those two values. Painting runs OnStartPaint, then the header, then every cell, calling
 * OnDrawDataCell for each day, then OnEndPaint, and finally the summary.
 */
#include "controls/KvKalendarz.h"

#include "controls/AntiAliasText.h"
#include "controls/CalendarGrid.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "core/Clock.h"
#include "platform/BgrQColor.h"

#include <QPainter>

using namespace controls;

TKvKalendarz::TKvKalendarz(QWidget *parent) : QWidget(parent)
{
    SetData(core::today());
}

void TKvKalendarz::SetData(const QDate &value)
{
    // An invalid date falls back to today, so the month is never left unset.
    const QDate d = value.isValid() ? value : core::today();
    m_data = QDate(d.year(), d.month(), 1);
    m_firstWeekday = FirstWeekdayOfMonth(m_data);
    m_daysInMonth = m_data.daysInMonth();
    update();
}

QRect TKvKalendarz::DayRect(int day) const
{
    if (day < 1 || day > m_daysInMonth)
        return {};
    // Shifts the day by the month's leading blank cells: with m_firstWeekday 3, day 1 gets index 2
    // and day 10 gets index 11. The row is index / kCalendarColumns and the column is index %
    // kCalendarColumns.
    const int index = day - 1 + (m_firstWeekday - 1);
    return calendarInnerRect(calendarCellRect(index / kCalendarColumns, index % kCalendarColumns,
                                              width(), height()));
}

void TKvKalendarz::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (OnStartPaint)
        OnStartPaint(this, p);
    QFont f = font();
    p.setFont(f);
    const int W = width();
    const int H = height();

    // Header of day names.
    QFont bold = f;
    bold.setBold(true);
    p.setFont(bold);
    for (int i = 0; i < kCalendarColumns; ++i) {
        const QRect r = calendarHeaderRect(i, W);
        p.setPen(Qt::black);
        p.setBrush(palette().color(QPalette::Button));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        QRect text = r;
        WideDrawText(p, text, calendarDayName(i), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    p.setFont(f);

    const QDate today = core::today();
    const QColor columnColours[kCalendarColumns] = {
        platform::toQColor(0x8C8C8C), platform::toQColor(0x8C8C8C), platform::toQColor(0x8C8C8C),
        platform::toQColor(0x8C8C8C), platform::toQColor(0x8C8C8C), platform::toQColor(0xFF0000),
        platform::toQColor(0x0000FF)};
    for (int row = 0; row < kCalendarRows; ++row) {
        for (int col = 0; col < kCalendarColumns; ++col) {
            const QRect cell = calendarCellRect(row, col, W, H);
            const int day = calendarDayAt(row, col, m_firstWeekday, m_daysInMonth);
            // Cells outside the month report day 0 and get no date.
            const QDate date = day > 0 ? m_data.addDays(day - 1) : QDate();
            const bool isToday = day > 0 && date == today;
            p.setPen(Qt::black);
            // Only a cell of the current month whose date equals today is tinted; every other
            // cell, including the empty ones, is white.
            p.setBrush(isToday ? platform::toQColor(0xFFCE05) : QColor(Qt::white));
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            if (day == 0)
                continue;
            const QRect inner = calendarInnerRect(cell);
            p.setPen(columnColours[col]);
            WideTextOut(p, inner.left(), inner.top(), QString::number(day));
            if (OnDrawDataCell) {
                // The handler's pen, brush and font changes are undone before the next cell, so
                // the day numbers keep their column colours.
                p.save();
                OnDrawDataCell(this, p, inner, date);
                p.restore();
            }
        }
    }
    // OnEndPaint runs before the summary, so the summary is drawn over anything the handler
    // paints.
    if (OnEndPaint)
        OnEndPaint(this, p);
    // The summary goes under the grid: below the inner rectangle of its last cell.
    const QRect lastInner = calendarInnerRect(calendarCellRect(kCalendarRows - 1, kCalendarColumns - 1, W, H));
    if (!m_podsumowanie.isEmpty()) {
        const QFont sum = SkinFont(QStringLiteral("Trebuchet MS"), 10, true);
        p.setFont(sum);
        p.setPen(Qt::white);
        // Right-aligns the summary 20 pixels from the right edge; its top is 5 pixels below the
        // first row beneath the last cell's inner rectangle.
        const int x = W - 20 - WideTextWidth(sum, m_podsumowanie);
        DrawAntiAliasText(p, x, lastInner.bottom() + 1 + 5, m_podsumowanie);
    }
}
