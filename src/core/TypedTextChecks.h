#pragma once
// Checks of what the learner types for the program's own files, made where it is typed so
// that nothing is changed silently on the way to the disk: a "=" would split a line of
// "="-separated fields, and a character that code page 1250 lacks would come back from an
// ANSI file as "?", and a line break would split the line that holds the text.
#include <QString>
#include <QStringView>

namespace text {

// "Niedozwolony znak "="!" when `value` holds "="; empty otherwise.
QString SeparatorRefusal(QStringView value);
// "<subject> nie może zawierać znaku „x”. ..." naming the first character of `value` that the
// code page cannot hold or that is a control character (a pasted line break or tab: every
// name this checks stands on one line of a file, which a CR or LF would split); empty when
// every one fits. A control character is named by its code ("U+000D"), since it shows no
// sign of its own. `subject` begins the sentence ("Nazwa użytkownika").
QString CodePageRefusal(const QString &subject, QStringView value);

} // namespace text
