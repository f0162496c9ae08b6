#include "core/TextRoutines.h"

#include <limits>

namespace text {
namespace {

// 1-based position of sub in s from position start on; -1 when absent or start is outside s.
template <typename View>
int posFrom(int start, View s, View sub)
{
    if (sub.isEmpty() || s.isEmpty() || start < 1 || start > s.size())
        return -1;
    const qsizetype at = s.indexOf(sub, start - 1);
    return at < 0 ? -1 : int(at + 1);
}

} // namespace

QString TrimLeft(QStringView s)
{
    qsizetype b = 0;
    while (b < s.size() && IsTrimmedUnit(s[b].unicode()))
        ++b;
    return s.mid(b).toString();
}

QString TrimRight(QStringView s)
{
    qsizetype e = s.size();
    while (e > 0 && IsTrimmedUnit(s[e - 1].unicode()))
        --e;
    return s.left(e).toString();
}

QString Trim(QStringView s)
{
    return TrimmedView(s).toString();
}

QByteArray Trim(QByteArrayView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && IsTrimmedUnit(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && IsTrimmedUnit(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.sliced(b, e - b).toByteArray();
}

int ToInt(QStringView s, bool *ok)
{
    if (!s.isEmpty() && s.size() <= 9) {
        int v = 0;
        bool digits = true;
        for (QChar c : s) {
            const char16_t u = c.unicode();
            if (u < u'0' || u > u'9') {
                digits = false;
                break;
            }
            v = v * 10 + (u - u'0');
        }
        if (digits) {
            *ok = true;
            return v;
        }
    }
    return s.toInt(ok, 10);
}

QChar HexToWideChar(QStringView hex, bool *ok)
{
    bool good = false;
    uint value = 0;
    if (!hex.isEmpty() && hex.size() <= 4)
        value = hex.toUInt(&good, 16);
    if (ok)
        *ok = good;
    return good ? QChar(char16_t(value)) : QChar(QChar::ReplacementCharacter);
}

// The search works on the Unicode text itself: going through the ANSI code page would let
// every Cyrillic letter match every other one and shift positions after characters beyond
// the Basic Multilingual Plane.
int WPosFrom(int start, QStringView s, QStringView sub)
{
    return posFrom(start, s, sub);
}

int PosFromA(int start, QByteArrayView s, QByteArrayView sub)
{
    return posFrom(start, s, sub);
}

QString GetFieldUni(int n, QStringView s, QChar sep)
{
    qsizetype fieldStart = 0;
    int field = 1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != sep)
            continue;
        if (n >= 1 && field == n)
            return s.mid(fieldStart, i - fieldStart).toString();
        ++field;
        fieldStart = i + 1;
    }
    // Fewer separators than n (or n < 1): what follows the last separator.
    return s.mid(fieldStart).toString();
}

void LowerAsciiInPlace(QString &s)
{
    for (QChar &c : s)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + 32);
}

QString LowerAscii(QStringView s)
{
    QString out = s.toString();
    LowerAsciiInPlace(out);
    return out;
}

QString SwapSeparatorChars(QStringView s, int mode)
{
    QString out = s.toString();
    if (mode == 1)
        out.replace(u'=', u'#');
    else
        out.replace(u'#', u'=');
    return out;
}

QString ZeroPad(int width, qint64 value)
{
    QString digits = QString::number(value);
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), u'0'));
    return digits;
}

int StrToIntOrZero(QStringView s)
{
    const QStringView t = TrimmedView(s);
    if (t.isEmpty())
        return 0;
    if (t.size() <= 9) {
        bool plain = true;
        for (QChar c : t)
            plain = plain && c.unicode() >= u'0' && c.unicode() <= u'9';
        if (plain) {
            bool ok = false;
            return ToInt(t, &ok);
        }
    }
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(u'$'))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(u"-$"))
        v = -t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return 0;
    return int(v);
}

int StrToIntOrZero(QByteArrayView s)
{
    return StrToIntOrZero(QString::fromLatin1(s));
}

QString NormalizeSpacing(QStringView s, QStringView sep)
{
    if (sep.isEmpty())
        return Trim(s);
    const QString joiner = Trim(sep);
    const bool blankSep = joiner.isEmpty();
    QString out;
    out.reserve(s.size() + 8);
    qsizetype from = 0;
    bool any = false;
    while (true) {
        const qsizetype at = s.indexOf(sep, from);
        const QString piece = Trim(s.mid(from, at < 0 ? s.size() - from : at - from));
        if (at < 0) {
            if (!(blankSep && piece.isEmpty())) {
                out += piece;
                any = true;
            }
            break;
        }
        // Empty pieces between blanks are the extra blanks of a run: dropping them is what
        // shrinks a run to one blank.
        if (!(blankSep && piece.isEmpty())) {
            out += piece;
            out += joiner;
            out += u' ';
            any = true;
        }
        from = at + sep.size();
    }
    return any ? Trim(out) : QString();
}

QString NormalizeAnswer(QStringView s)
{
    QString out = Trim(s);
    for (const char16_t *sep : {u" ", u",", u";", u".", u"!", u":", u"-"})
        out = NormalizeSpacing(out, QStringView(sep));
    return out;
}

QString SearchKey(QStringView s)
{
    // The gap marks removed and then NormalizeSpacing(.., " "), in one pass: the pieces
    // between blanks, each without its marks and trimmed, the empty ones dropped, joined by one
    // blank. Every sentence of a base passes through here at login, so each character is looked
    // at once: a piece's leading blanks and controls are never written, its trailing ones are
    // cut when the piece ends, and the joining blank goes in front of a piece's first kept
    // character. The result is never longer than the text.
    QString out(s.size(), Qt::Uninitialized);
    char16_t *const o = reinterpret_cast<char16_t *>(out.data());
    const char16_t *const in = s.utf16();
    qsizetype w = 0;
    qsizetype keep = 0;  // the result's length up to the last kept character of the piece
    bool inPiece = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = in[i];
        if (c == u' ') {
            if (inPiece) {
                w = keep;
                inPiece = false;
            }
            continue;
        }
        if (c == u'<' || c == u'>')
            continue;
        if (!inPiece) {
            if (IsTrimmedUnit(c))
                continue;
            if (w > 0)
                o[w++] = u' ';
            inPiece = true;
        }
        o[w++] = c;
        if (!IsTrimmedUnit(c))
            keep = w;
    }
    if (inPiece)
        w = keep;
    if (w == 0)
        return QString();
    out.truncate(w);
    return out;
}

QString MarkGapsItalic(QStringView s)
{
    QString out;
    const QString t = Trim(s);
    out.reserve(t.size() + 16);
    for (QChar c : t) {
        if (c == u'<')
            out += u'^';
        else if (c == u'>')
            out += QStringLiteral("</i>");
        else
            out += c;
    }
    return out;
}

QString MaskGaps(QStringView s)
{
    QString out;
    out.reserve(s.size() + 16);
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == u'<') {
            const qsizetype close = s.indexOf(u'>', i + 1);
            if (close >= 0) {
                out += QStringLiteral(" <...> ");
                i = close + 1;
                continue;
            }
        }
        out += s[i];
        ++i;
    }
    return out;
}

QString QuotedExcerpt(QStringView s, int maxChars, QStringView cutMark)
{
    if (s.size() <= maxChars)
        return s.toString();
    qsizetype cut = qMax(0, maxChars);
    if (cut > 0 && QChar::isHighSurrogate(s.at(cut - 1).unicode()))
        --cut; // never half a letter
    return s.left(cut).toString() + cutMark.toString();
}

} // namespace text
