/*
 * Reads the date and the score from an exercise's history line. ParseResultField picks out the raw
 * field, and the two wrappers turn it into a formatted date or a bounded score.
 */
#include "learning/ResultField.h"

#include "controls/DateText.h"
#include "core/TextRoutines.h"
#include "platform/TDateTime.h"

#include <QDate>

namespace exchoice {

QString ParseResultField(const QString &line, const QString &field)
{
    if (field == QLatin1String("DATA"))
        return line.mid(10, 10);
    if (field == QLatin1String("WYNIK")) {
        const int percent = int(line.indexOf(QLatin1Char('%')));
        // The text before "%" ends in the blank that separates the score from it: trimmed
        // first, else the last word would always be empty.
        const QString before = percent < 0 ? QString() : text::Trim(QStringView(line).left(percent));
        // Example: before "%" the text trims to "... x 70", whose last blank gives "70". A line
        // with no "%" gives "0".
        const int blank = int(before.lastIndexOf(QLatin1Char(' ')));
        const QString word = before.mid(blank + 1);
        return word.isEmpty() ? QStringLiteral("0") : word;
    }
    return QString();
}

QString ResultDateText(const QString &historyLine)
{
    const QString raw = ParseResultField(historyLine, QStringLiteral("DATA"));
    if (raw.isEmpty())
        return QString();
    const QDate date = QDate::fromString(raw, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return QString();
    return FormatDateDMY(platform::toTDateTime(date));
}

int ResultScore(const QString &historyLine)
{
    // Text that is not a number gives 0, and the result is clamped to 0..100.
    return qBound(0, text::StrToIntOrZero(ParseResultField(historyLine, QStringLiteral("WYNIK"))), 100);
}

} // namespace exchoice
