/*
 * Keeps a ring of Capacity places in slots 1 to 50; slot 0 is never used. Going back from slot 1
 * cycles to 50 only once wrapped; otherwise it resets to 1 and reports nothing, so the viewer
 * closes.
 */
#include "shell/HelpHistory.h"

namespace shell {

void HelpHistory::start(const QString &page, int scroll)
{
    m_entries.fill(Entry{});
    m_index = 1;
    m_wrapped = false;
    m_entries[1] = Entry{page, scroll};
}

void HelpHistory::advance(const QString &page, int currentScroll)
{
    m_entries[m_index].scroll = currentScroll;
    ++m_index;
    if (m_index > Capacity) {
        m_index = 1;
        m_wrapped = true;
    }
    m_entries[m_index] = Entry{page, 0};
}

std::optional<HelpHistory::Entry> HelpHistory::back()
{
    --m_index;
    if (m_index < 1 && m_wrapped)
        m_index = Capacity;
    if (m_index >= 1)
        return m_entries[m_index];
    m_index = 1;
    return std::nullopt;
}

} // namespace shell
