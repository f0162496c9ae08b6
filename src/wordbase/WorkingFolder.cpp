/*
 * Keeps an ordered list of unit indices, capped at `Capacity`. `add` filters out indices outside
 * 1..`ItemCount`, duplicates and optionally uncoded units. `removeRows` deletes by position and
 * `assign` replaces the whole content.
 */
#include "wordbase/WorkingFolder.h"

#include "core/WordBase.h"

#include <algorithm>

namespace browser {

bool WorkingFolder::add(const QList<int> &units, bool requireCode)
{
    for (int item : units) {
        // Out-of-range and already-held units are skipped silently.
        if (item < 1 || item > wordbase::ItemCount || m_items.contains(item))
            continue;
        if (requireCode && wordbase::ItemCode[item] <= 0)
            continue;
        // Capacity is checked only for a unit that would really be added: a full folder given only
        // held units still returns true.
        if (count() >= Capacity)
            return false;
        m_items.append(item);
    }
    return true;
}

void WorkingFolder::removeRows(QList<int> rows)
{
    // Descending order keeps earlier removals from shifting later rows; rows {3,1,3} become {3,1},
    // removing row 3 and then row 1.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows)
        if (row >= 0 && row < count())
            m_items.removeAt(row);
}

void WorkingFolder::removeUnit(int item)
{
    m_items.removeAll(item);
}

void WorkingFolder::assign(const QList<int> &items)
{
    m_items.clear();
    // No code filter here; beyond 300 valid units only the first 300 are kept, and the false
    // result is ignored.
    add(items, false);
}

QString FolderClipboardText(const QList<int> &items)
{
    QString text;
    for (int i : items)
        text += wordbase::ItemText[i] + QStringLiteral(" = ") + wordbase::ItemMeaning[i] + QStringLiteral("\r\n");
    return text + QStringLiteral("\r\n");
}

} // namespace browser
