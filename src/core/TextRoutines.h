#pragma once
// Small text and field routines shared by every file reader and every exercise screen.
// Positions are 1-based as in the data files' descriptions; "not found" is -1.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

namespace text {

// Blanks and control characters (code <= 32) cut from the ends; other spaces (no-break space)
// stay, so a typed answer keeps them.
constexpr bool IsTrimmedUnit(char16_t u)
{
    return u <= 32;
}
QString Trim(QStringView s);
// Inline: the loaders trim a dozen fields of every line of a full base.
inline QStringView TrimmedView(QStringView s)
{
    const char16_t *const p = s.utf16();
    qsizetype b = 0, e = s.size();
    while (b < e && IsTrimmedUnit(p[b]))
        ++b;
    while (e > b && IsTrimmedUnit(p[e - 1]))
        --e;
    return QStringView(p + b, e - b);
}
QString TrimLeft(QStringView s);
QString TrimRight(QStringView s);
QByteArray Trim(QByteArrayView s);

// QStringView::toInt(ok, 10) exactly, with a quick way for a plain run of up to nine digits:
// the loaders convert a few numbers of every line of a full base.
int ToInt(QStringView s, bool *ok);

// The code unit of a four-digit hexadecimal text ("0105" -> 'ą'); U+FFFD and ok = false for
// text that is not a hexadecimal number of at most four digits.
QChar HexToWideChar(QStringView hex, bool *ok = nullptr);

// Position of the first `sub` in `s` at or after `start`; -1 when either is empty, when start
// is below 1 or beyond the end of s, or when sub does not occur.
int WPosFrom(int start, QStringView s, QStringView sub);
// The same for byte strings.
int PosFromA(int start, QByteArrayView s, QByteArrayView sub);

// Field n (1-based) of s split at sep. When s has fewer than n separators, or n < 1, the text
// after the last separator (all of s when there is none). Empty fields count. Not trimmed.
QString GetFieldUni(int n, QStringView s, QChar sep);

// ASCII letters lowered, everything else kept: how names and search keys are compared, so a
// Cyrillic or Polish letter never turns into another one.
QString LowerAscii(QStringView s);
void LowerAsciiInPlace(QString &s);

// Mode 1: every "=" becomes "#"; any other mode: every "#" becomes "=". Lets comment texts
// live inside "="-separated lines.
QString SwapSeparatorChars(QStringView s, int mode);

// Decimal text of value with "0" put in front until it is `width` long; longer texts are kept
// whole, and the zeros go in front of a minus sign too (-42 at width 5 is "00-42").
QString ZeroPad(int width, qint64 value);

// Trimmed decimal (or "$" hexadecimal) integer; 0 for empty text and for anything that is not
// an integer in the 32-bit range, so a damaged number never stops a load.
int StrToIntOrZero(QStringView s);
int StrToIntOrZero(QByteArrayView s);

// The pieces of s between occurrences of sep are trimmed and joined again by the trimmed sep
// and one blank. With a blank sep, empty pieces are dropped, so runs of blanks shrink to one.
QString NormalizeSpacing(QStringView s, QStringView sep);
// Trimmed, then NormalizeSpacing with " ", ",", ";", ".", "!", ":", "-" in that order.
// Letter case is kept.
QString NormalizeAnswer(QStringView s);
// Gap marks "<" and ">" removed, blanks normalised: the key under which sentences are found.
QString SearchKey(QStringView s);
// Trimmed; "<" becomes "^" (opens italics in the rich labels) and ">" becomes "</i>".
QString MarkGapsItalic(QStringView s);
// Every gap from "<" to the next ">" becomes " <...> "; an unclosed "<" is left as it is.
QString MaskGaps(QStringView s);

// Text from a file quoted in a message: whole up to `maxChars`, else its first `maxChars`
// characters and `cutMark`. A message box draws whatever it is given, and a damaged file can
// hold a line of millions of characters.
constexpr int MaxQuotedChars = 200;
QString QuotedExcerpt(QStringView s, int maxChars = MaxQuotedChars, QStringView cutMark = u"...");

} // namespace text
