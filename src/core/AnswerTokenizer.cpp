/*
 * Splits the trimmed answer held in TokenText, advancing the global 1-based TokenPos on each call.
 * For "a  b,c" successive calls give "a", " ", "b", ",", "c", then an empty text.
 */
#include "core/AnswerTokenizer.h"

#include "core/TextRoutines.h"

namespace text {

QString TokenText;
int TokenPos = 1;

namespace {

bool isSpecial(QChar c)
{
    switch (c.unicode()) {
    case u'%': case u',': case u'<': case u'>': case u'@': case u'^':
        return true;
    default:
        return false;
    }
}

} // namespace

void StartTokens(QStringView s)
{
    TokenText = Trim(s);
    TokenPos = 1;
}

QString NextToken()
{
    const qsizetype n = TokenText.size();
    // A TokenPos below 1 is treated as the start.
    if (TokenPos < 1)
        TokenPos = 1;
    qsizetype i = TokenPos - 1;
    if (i >= n)
        return {};
    const QChar c = TokenText[i];
    if (c == u' ') {
        while (i < n && TokenText[i] == u' ')
            ++i;
        TokenPos = int(i + 1);
        return QStringLiteral(" ");
    }
    if (isSpecial(c)) {
        // Plus two: one for the special character taken, one for the 1-based count.
        TokenPos = int(i + 2);
        return QString(c);
    }
    const qsizetype from = i;
    while (i < n && TokenText[i] != u' ' && !isSpecial(TokenText[i]))
        ++i;
    TokenPos = int(i + 1);
    return TokenText.mid(from, i - from);
}

} // namespace text
