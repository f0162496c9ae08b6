#include "core/FieldSplit.h"

#include <QtGlobal>

namespace text {

FieldSplit::FieldSplit(QStringView s, QChar sep, int separators)
    : m_s(s), m_limit(qBound(0, separators, MaxSeparators))
{
    m_at[0] = -1;
    // Fields are a few characters long: a plain scan costs less than setting up the library's
    // vector search once per field.
    const char16_t c = sep.unicode();
    const char16_t *const p = s.utf16();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n && m_count < m_limit; ++i)
        if (p[i] == c)
            m_at[++m_count] = i;
}

TextField FieldSplit::field(int k) const
{
    TextField f;
    if (k < 1 || k - 1 > m_count)
        return f;
    f.found = true;
    f.start = m_at[k - 1] + 1;
    f.closed = k <= m_count;
    const qsizetype end = f.closed ? m_at[k] : m_s.size();
    f.text = m_s.mid(f.start, end - f.start);
    return f;
}

} // namespace text
