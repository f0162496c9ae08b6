#include "core/FieldSplit.h"

#include <QtGlobal>

namespace text {

FieldSplit::FieldSplit(QStringView s, QChar sep, int separators)
    : m_s(s), m_limit(qBound(0, separators, MaxSeparators))
{
    m_at[0] = -1;
    // The library's search looks at many characters at once.
    qsizetype from = 0;
    while (m_count < m_limit) {
        const qsizetype at = s.indexOf(sep, from);
        if (at < 0)
            break;
        m_at[++m_count] = at;
        from = at + 1;
    }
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
