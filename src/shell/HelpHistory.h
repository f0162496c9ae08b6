#pragma once
// The help viewer's own history: 50 places, each a page (a file, or the current file with an
// anchor) and the scroll position on it. Stepping past the 50th place starts again at the
// first and the history counts as wrapped; going back below the first place then cycles to
// the 50th instead of closing the viewer.
#include <QString>

#include <array>
#include <optional>

namespace shell {

class HelpHistory
{
public:
    static constexpr int Capacity = 50;

    struct Entry
    {
        QString page;
        int scroll = 0;
    };

    // The first page of a showing: index 1, not wrapped.
    void start(const QString &page, int scroll = 0);
    // A new step: `currentScroll` is kept for the place being left.
    void advance(const QString &page, int currentScroll);
    // One step back; the entry to load, or nothing when the viewer should close.
    std::optional<Entry> back();

    int index() const { return m_index; }
    bool wrapped() const { return m_wrapped; }
    const Entry &current() const { return m_entries[m_index]; }
    const Entry &entry(int index) const { return m_entries[index]; }

private:
    std::array<Entry, Capacity + 1> m_entries{}; // 1-based
    int m_index = 1;
    bool m_wrapped = false;
};

} // namespace shell
