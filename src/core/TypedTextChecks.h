#pragma once
// Checks of what the learner types for the program's own files, made where it is typed so
// that nothing is changed silently on the way to the disk: a "=" would split a line of
// "="-separated fields, and a character that code page 1250 lacks would come back from an
// ANSI file as "?".
#include <QString>
#include <QStringView>

namespace text {

// "Niedozwolony znak "="!" when `value` holds "="; empty otherwise.
QString SeparatorRefusal(QStringView value);
// "<subject> nie może zawierać znaku „x”. ..." naming the first character of `value` that the
// code page cannot hold; empty when every one fits. `subject` begins the sentence
// ("Nazwa użytkownika").
QString CodePageRefusal(const QString &subject, QStringView value);

} // namespace text
