#pragma once
// The date and the score of an exercise's history text ("Ostatnio: 2026-12-12 <kind> 70 % ").
#include <QString>

namespace exchoice {

// "DATA": characters 11..20 of the line (the date after "Ostatnio: "). "WYNIK": the last word
// of the trimmed text before the first "%" (the score digits), or "0" when there is none.
QString ParseResultField(const QString &line, const QString &field);

// The date of a history text as "dd-mm-yyyy"; empty when the line holds no valid date.
QString ResultDateText(const QString &historyLine);
// The score of a history text, 0..100; 0 when it is not a number.
int ResultScore(const QString &historyLine);

} // namespace exchoice
