#include "controls/DateText.h"

#include "controls/GetField.h"

#include <QDate>

#include <cmath>

QString FormatDateDMY(double Date)
{
    // The program's short date format is yyyy-mm-dd; the result reorders its fields.
    const QDate d = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(Date)));
    const QString t = d.toString(QStringLiteral("yyyy-MM-dd"));
    const QString a = GetField(1, t, QLatin1Char('-'));
    const int m = GetField(2, t, QLatin1Char('-')).toInt();
    const QString c = GetField(3, t, QLatin1Char('-'));
    QString middle;
    if (m >= 1 && m <= 12)
        middle = QStringLiteral("-%1-").arg(m, 2, 10, QLatin1Char('0'));
    return c + middle + a;
}
