/*
 * Turns a day count from 1899-12-30 into yyyy-MM-dd text, and reorders that text into dd-MM-yyyy.
 */
#include "controls/DateText.h"

#include "controls/GetField.h"

#include <QDate>

#include <cmath>

QString FormatShortDate(double Date)
{
    // floor drops the time of day and sends negative fractions to the earlier day, e.g. -0.5 gives
    // 1899-12-29.
    const QDate d = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(Date)));
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString FormatDateDMY(double Date)
{
    // The result reorders the fields of the short date.
    const QString t = FormatShortDate(Date);
    const QString a = GetField(1, t, QLatin1Char('-'));
    const int m = GetField(2, t, QLatin1Char('-')).toInt();
    const QString c = GetField(3, t, QLatin1Char('-'));
    QString middle;
    if (m >= 1 && m <= 12)
        middle = QStringLiteral("-%1-").arg(m, 2, 10, QLatin1Char('0'));
    return c + middle + a;
}
