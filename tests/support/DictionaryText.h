#pragma once
// Texts as long as a real dictionary's (meanings of up to 450 characters, comments of 420): a
// phrase repeated until the length, cut there and trimmed.
#include <QString>

namespace testsupport {

inline QString DictionaryText(const QString &phrase, int length)
{
    QString s;
    while (s.size() < length)
        s += phrase;
    return s.left(length).trimmed();
}

} // namespace testsupport
