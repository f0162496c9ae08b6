#include "controls/GetField.h"

QString GetField(int N, const QString &S, QChar Sep)
{
    if (S.isEmpty() || N < 1)
        return {};
    const qsizetype len = S.size();
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= len; ++i) {
        // The end of the text acts as the separator the original appends when it is missing.
        const bool atSep = i == len ? S.back() != Sep : S[i] == Sep;
        if (!atSep)
            continue;
        if (++count == N)
            return S.mid(start, i - start);
        start = i + 1;
    }
    return {};
}
