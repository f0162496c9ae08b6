/*
 * Holds units in four parallel lists (items, records, flags, changed) that addItem grows together,
 * so one 1-based number addresses the same unit in each. Every accessor checks the number with
 * valid and gives a default value, or does nothing, when it is out of range. Each added unit takes
 * a fresh negative stamp for unitsStamp.
 */
#include "MemoryLessonStore.h"

namespace lesson {

// Negative, so that a store in memory never shares a stamp with the data core's tables, nor
// with another store in memory.
qint64 MemoryLessonStore::NextStamp()
{
    // One counter shared by every instance: the first call gives -1, the next -2, so no two stamps
    // in a run are equal and none is 0 or positive.
    static qint64 last = 0;
    return --last;
}

int MemoryLessonStore::addItem(const ItemView &item)
{
    m_stamp = NextStamp();
    m_items.append(item);
    // A new unit starts with a default record, every flag off and not changed, keeping the four
    // lists the same length.
    m_records.append(RepetitionState{});
    m_flags.append(std::array<bool, 21>{});
    m_changed.append(false);
    // The new unit is last, so its number is the count: the third addition returns 3.
    return itemCount();
}

ItemView MemoryLessonStore::item(int index) const
{
    return valid(index) ? m_items.at(index - 1) : ItemView{};
}

void MemoryLessonStore::setItemType(int index, int type)
{
    if (valid(index))
        m_items[index - 1].type = type;
}

void MemoryLessonStore::setItemComment(int index, const QString &comment)
{
    if (valid(index))
        m_items[index - 1].comment = comment;
}

void MemoryLessonStore::markItemChanged(int index)
{
    if (valid(index))
        m_changed[index - 1] = true;
}

RepetitionState MemoryLessonStore::record(int index) const
{
    return valid(index) ? m_records.at(index - 1) : RepetitionState{};
}

void MemoryLessonStore::setRecord(int index, const RepetitionState &state)
{
    if (valid(index))
        m_records[index - 1] = state;
}

bool MemoryLessonStore::repetitionFlag(int index, int kind) const
{
    // Each flag array has 21 entries with index 0 unused; kinds outside 1..20 read as false and
    // are never written.
    return valid(index) && kind >= 1 && kind <= 20 && m_flags.at(index - 1)[kind];
}

void MemoryLessonStore::setRepetitionFlag(int index, int kind, bool on)
{
    if (valid(index) && kind >= 1 && kind <= 20)
        m_flags[index - 1][kind] = on;
}

bool MemoryLessonStore::changed(int index) const
{
    return valid(index) && m_changed.at(index - 1);
}

} // namespace lesson
