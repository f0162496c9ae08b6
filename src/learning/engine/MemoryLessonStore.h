#pragma once
// A word base and repetition table held in plain lists: the store of the headless lesson
// that tests and benchmarks run, without loading a base from disk.
#include "LessonStore.h"

#include <QList>

namespace lesson {

class MemoryLessonStore : public LessonStore
{
public:
    // Appends a unit and returns its item number (1-based).
    int addItem(const ItemView &item);

    int itemCount() const override { return int(m_items.size()); }
    ItemView item(int index) const override;
    QString itemText(int index) const override { return valid(index) ? m_items.at(index - 1).text : QString(); }
    QString itemMeaning(int index) const override { return valid(index) ? m_items.at(index - 1).meaning : QString(); }
    int itemPartOfSpeech(int index) const override { return valid(index) ? m_items.at(index - 1).partOfSpeech : 0; }
    int itemGroup(int index) const override { return valid(index) ? m_items.at(index - 1).group : 0; }
    int itemType(int index) const override { return valid(index) ? m_items.at(index - 1).type : 0; }
    int itemLevel(int index) const override { return valid(index) ? m_items.at(index - 1).level : 0; }
    qint64 unitsStamp() const override { return m_stamp; }
    void setItemType(int index, int type) override;
    void setItemComment(int index, const QString &comment) override;
    void markItemChanged(int index) override;

    int repetitionMax() const override { return itemCount(); }
    RepetitionState record(int index) const override;
    void setRecord(int index, const RepetitionState &state) override;
    bool repetitionFlag(int index, int kind) const override;
    void setRepetitionFlag(int index, int kind, bool on);

    bool changed(int index) const;

private:
    bool valid(int index) const { return index >= 1 && index <= itemCount(); }
    QList<ItemView> m_items;
    QList<RepetitionState> m_records;
    QList<std::array<bool, 21>> m_flags;
    QList<bool> m_changed;
    qint64 m_stamp = NextStamp();
    static qint64 NextStamp();
};

} // namespace lesson
