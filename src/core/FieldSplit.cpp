#include "core/FieldSplit.h"

#include <QtAlgorithms>
#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace text {

FieldSplit::FieldSplit(QStringView s, QChar sep, int separators)
    : m_s(s), m_limit(qBound(0, separators, MaxSeparators))
{
    m_at[0] = -1;
    const char16_t c = sep.unicode();
    const char16_t *const p = s.utf16();
    const qsizetype n = s.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // A unit line holds a dozen fields in a few hundred characters: eight characters are
    // compared at a time, and only the blocks holding a separator are looked into.
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(c));
    for (; i + 8 <= n && m_count < m_limit; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        // Two mask bits per character.
        unsigned hits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(block, wanted)));
        while (hits != 0 && m_count < m_limit) {
            m_at[++m_count] = i + qCountTrailingZeroBits(hits) / 2;
            hits &= hits - 1;
            hits &= hits - 1;
        }
    }
#endif
    for (; i < n && m_count < m_limit; ++i)
        if (p[i] == c)
            m_at[++m_count] = i;
}

} // namespace text
