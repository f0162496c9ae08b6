#pragma once
// Reading a positional file (one value per line, no keys): once the file is used up, every
// further value is read from the text of the last line that was there.
#include "core/TextRoutines.h"

#include <QString>
#include <QStringList>

namespace text {

class PositionalLines
{
public:
    explicit PositionalLines(QStringList lines) : m_lines(std::move(lines)) {}
    bool atEnd() const { return m_next >= m_lines.size(); }
    // The next line, or the last line read again when the file is used up.
    const QString &next()
    {
        if (!atEnd())
            m_last = m_lines[m_next++];
        return m_last;
    }
    // The next line; when the file is used up, `missing` becomes the text read (and the
    // text that later values repeat).
    const QString &nextOr(const QString &missing)
    {
        if (atEnd())
            m_last = missing;
        return next();
    }

private:
    QStringList m_lines;
    qsizetype m_next = 0;
    QString m_last;
};

// A flag is stored as "1" or "0"; anything but 1 (a damaged value too) reads as clear.
inline bool ReadFlag(QStringView line)
{
    return StrToIntOrZero(line) == 1;
}

inline QString FlagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace text
