#pragma once
// The browser's working folder ("Teczka podręczna"): up to 300 units gathered from the list,
// from which the learner starts a lesson, saves an own exercise, prints flashcards or copies
// the units to the clipboard.
#include <QList>
#include <QString>

namespace browser {

class WorkingFolder
{
public:
    static constexpr int Capacity = 300;

    const QList<int> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    bool contains(int item) const { return m_items.contains(item); }

    // Appends each unit not yet held, in order; with requireCode only units whose code is > 0.
    // False when the folder was full before a unit could be added (the caller tells the
    // learner once).
    bool add(const QList<int> &units, bool requireCode);
    // Removes the entries at these 0-based rows.
    void removeRows(QList<int> rows);
    // Removes every entry of this unit (a unit deleted from the base).
    void removeUnit(int item);
    void clear() { m_items.clear(); }
    void assign(const QList<int> &items);

private:
    QList<int> m_items;
};

// "Do schowka": each unit as "text = meaning" and CR LF, then one more CR LF.
QString FolderClipboardText(const QList<int> &items);

} // namespace browser
