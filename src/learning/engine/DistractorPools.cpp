/*
 * Gives each choice-kind answer its pool of wrong-answer candidates, from lists that are built
 * from the store on demand. buildTexts and buildMeanings each fill one side: narrow lists under a
 * two-part key, wider lists under one part, and the whole base. pool() drops both sides whenever
 * the lesson key changes or unitShown has flagged an edit of the unit on screen. It then composes
 * the answer from the unit's narrow list, its wider list and the whole list, in that order.
 * LessonDistractorPools hands out one shared instance.
 */
#include "DistractorPools.h"

#include "LessonPlan.h"

namespace exercise {

namespace {

// appendCapped ignores entries past these caps, so each list keeps its first entries in base
// order.
constexpr int MaxPoolWords = 3999;
constexpr int MaxPoolMeanings = 2999;
// Below these sizes the first step of a pool is widened, then replaced by the whole base.
constexpr int WidenTextsBelow = 12;
constexpr int WidenMeaningsBelow = 20;
constexpr int WholeBaseBelow = 10;

// Sentences count as "other" words when a word's candidates are matched by part of speech.
int posClass(int partOfSpeech)
{
    // A sentence (5) is filed under part of speech 4, so its key is the same as that of a
    // part-of-speech-4 word.
    return partOfSpeech == 5 ? 4 : partOfSpeech;
}

quint64 pairKey(int high, int low)
{
    // Packs two ints into one hash key. For example, group 3 with class 2 gives
    // 0x0000000300000002.
    return (quint64(quint32(high)) << 32) | quint32(low);
}

void appendCapped(QStringList &list, const QString &text, int cap)
{
    if (list.size() < cap)
        list.append(text);
}

// `first`, then as much of `then` as fits under the cap; the whole base when that is too few.
QStringList compose(const QStringList &first, const QStringList &then, int widenBelow, const QStringList &whole)
{
    QStringList pool = first;
    // The wider list is added only when the first step is short. For example, with a threshold of
    // 12, a narrow list of 3 plus a wider list of 4 gives 7. That is under WholeBaseBelow (10), so
    // the whole base is returned instead.
    if (pool.size() < widenBelow) {
        const qsizetype room = MaxPoolMeanings - pool.size();
        pool.append(then.mid(0, room));
    }
    return pool.size() < WholeBaseBelow ? whole : pool;
}

} // namespace

void DistractorPools::buildTexts(const lesson::LessonStore &store)
{
    // The side is reset before filling, so a rebuild never keeps entries from earlier lists.
    m_texts = Side{};
    m_texts.built = true;
    const int count = store.itemCount();
    for (int i = 1; i <= count; ++i) {
        const QString text = store.itemText(i);
        const int pos = store.itemPartOfSpeech(i);
        // Sentences stay out of the whole and wider lists, but still reach the narrow list under
        // class 4.
        if (pos != 5)
            appendCapped(m_texts.whole, text, MaxPoolWords);
        // An empty text has no first character, so it can only reach the whole list.
        if (text.isEmpty())
            continue;
        const char16_t first = text.at(0).unicode();
        appendCapped(m_texts.narrow[pairKey(posClass(pos), first)], text, MaxPoolMeanings);
        if (pos != 5)
            appendCapped(m_texts.wider[first], text, MaxPoolMeanings);
    }
}

void DistractorPools::buildMeanings(const lesson::LessonStore &store)
{
    m_meanings = Side{};
    m_meanings.built = true;
    const int count = store.itemCount();
    for (int i = 1; i <= count; ++i) {
        const int pos = store.itemPartOfSpeech(i);
        const int group = store.itemGroup(i);
        const QString meaning = store.itemMeaning(i);
        // A meaning of 50 or more characters skips the narrow list, but still reaches the wider
        // and whole lists unless it is a sentence.
        if (meaning.size() < 50)
            appendCapped(m_meanings.narrow[pairKey(group, posClass(pos))], meaning, MaxPoolMeanings);
        if (pos != 5) {
            appendCapped(m_meanings.wider[quint32(group)], meaning, MaxPoolMeanings);
            appendCapped(m_meanings.whole, meaning, MaxPoolMeanings);
        }
    }
}

DistractorPools::UnitSeen DistractorPools::seen(const lesson::LessonStore &store, int item)
{
    return {item, store.itemText(item), store.itemMeaning(item), store.itemPartOfSpeech(item), store.itemGroup(item)};
}

void DistractorPools::unitShown(const lesson::LessonStore &store, int item)
{
    // Item 0 means no unit has been shown yet, so there is nothing to compare.
    if (m_onScreen.item > 0) {
        const UnitSeen now = seen(store, m_onScreen.item);
        // Data pointers are compared, not contents: a text that still shares its data was not
        // reassigned. Once set, the flag stays true until pool() rebuilds the lists.
        m_unitEdited = m_unitEdited || now.text.constData() != m_onScreen.text.constData()
                       || now.meaning.constData() != m_onScreen.meaning.constData()
                       || now.partOfSpeech != m_onScreen.partOfSpeech || now.group != m_onScreen.group;
    }
    m_onScreen = seen(store, item);
}

QStringList DistractorPools::pool(const lesson::LessonStore &store, int kind, const lesson::ItemView &unit)
{
    // Any change in lesson generation, units stamp or item count throws both sides away, and they
    // are rebuilt lazily.
    const Key key{lesson::LessonGeneration(), store.unitsStamp(), store.itemCount()};
    if (!(key == m_key) || m_unitEdited) {
        m_key = key;
        m_unitEdited = false;
        m_texts = Side{};
        m_meanings = Side{};
    }
    const int p = posClass(unit.partOfSpeech);
    // Kind 2 picks meanings, keyed by thematic group and part-of-speech class. Every other kind
    // picks foreign texts, keyed by class and first character.
    if (kind == 2) {
        if (!m_meanings.built)
            buildMeanings(store);
        return compose(m_meanings.narrow.value(pairKey(unit.group, p)), m_meanings.wider.value(quint32(unit.group)),
                       WidenMeaningsBelow, m_meanings.whole);
    }
    if (!m_texts.built)
        buildTexts(store);
    // An empty text uses character 0. No narrow or wider list is filed under it, because empty
    // texts are skipped, so the pool falls back to the whole list.
    const char16_t first = unit.text.isEmpty() ? 0 : unit.text.at(0).unicode();
    return compose(m_texts.narrow.value(pairKey(p, first)), m_texts.wider.value(first), WidenTextsBelow,
                   m_texts.whole);
}

// A function-local static, so it is created on the first call and then shared.
DistractorPools &LessonDistractorPools()
{
    static DistractorPools pools;
    return pools;
}

} // namespace exercise
