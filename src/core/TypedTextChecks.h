#pragma once
// What the learner types for a line of the program's own files. A name is checked where it is
// typed, so that nothing is changed silently on the way to the disk: a "=" would split a line
// of "="-separated fields, a character that code page 1250 lacks would come back from an ANSI
// file as "?", and a line break would split the line that holds the text. A unit's texts and
// comments are stored as one line gives them back.
#include <QString>
#include <QStringView>

namespace text {

// C0, DEL and C1: nothing a line of text has a use for. Pasted text brings them (a line break,
// a tab), and a CR splits the line of the file that holds the text.
constexpr bool IsControlCharacter(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// "Niedozwolony znak "="!" when `value` holds "="; empty otherwise.
QString SeparatorRefusal(QStringView value);
// "<subject> nie może zawierać znaku „x”. ..." naming the first character of `value` that the
// code page cannot hold or that is a control character (a pasted line break or tab: every
// name this checks stands on one line of a file, which a CR or LF would split); empty when
// every one fits. A control character is named by its code ("U+000D"), since it shows no
// sign of its own. `subject` begins the sentence ("Nazwa użytkownika").
QString CodePageRefusal(const QString &subject, QStringView value);

// `value` as a text of one line of a file gives it back: a unit's texts, a comment, a note.
// Every run of control characters (a pasted CR LF, a tab) becomes one space, byte-order marks
// are dropped (the UTF-16 readers skip them) and the ends are trimmed as the readers trim
// them. Storing this keeps what the learner sees the same after the next load; the text is
// not refused for a character he cannot see.
QString OneLineText(QStringView value);

} // namespace text
