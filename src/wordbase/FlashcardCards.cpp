/*
 * Turns a list of word-base item indices into paired cards: a foreign card with the item's text
 * and part-of-speech tag, and a Polish card with its meaning. Words get the example sentence
 * connected to their code, while a sentence item carries itself as the sentence. An index out of
 * range still adds a pair of empty cards, so both sides always have one card per item.
 */
#include "wordbase/FlashcardCards.h"

#include "core/Connections.h"
#include "core/TextRoutines.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"

#include <QHash>

namespace flashcards {

QString PosTag(int partOfSpeech)
{
    // Only codes 1, 2, 3 and 6 have a tag; any other value gives an empty string.
    switch (partOfSpeech) {
    case 1: return QStringLiteral("(n)");
    case 2: return QStringLiteral("(adj)");
    case 3: return QStringLiteral("(v)");
    case 6: return QStringLiteral("(adv)");
    default: return QString();
    }
}

CardSet PrepareCards(QList<int> &items)
{
    using namespace wordbase;
    // The caller's list is truncated too, so later users of `items` see the same 1000 units.
    if (items.size() > MaxCards) {
        items.resize(MaxCards);
        core::messages().info(QStringLiteral("Wybrano ponad ") + QString::number(MaxCards)
                              + QStringLiteral(" słówek. Baza zostanie ograniczona do ") + QString::number(MaxCards)
                              + QLatin1Char('.'));
    }
    // Of the connections of a code the last one wins.
    QHash<int, int> sentenceOf;
    // The count is clamped into 0..MaxConnections so that the loop reads only indices
    // 1..MaxConnections.
    const int connections = qBound(0, ConnectionCount, MaxConnections);
    for (int c = 1; c <= connections; ++c)
        sentenceOf.insert(ConnectionFrom[c], ConnectionTo[c]);

    CardSet set;
    for (int i : items) {
        Card front, back;
        if (i >= 1 && i <= ItemCount) {
            if (ItemType[i] != TypeSentence) {
                front.Text = ItemText[i];
                if (ItemPartOfSpeech[i] > 0)
                    front.PosTag = PosTag(ItemPartOfSpeech[i]);
                back.Text = ItemMeaning[i];
                const auto it = sentenceOf.constFind(ItemCode[i]);
                // The connected code is turned back into an item index. A missing connection gives
                // -1, and any index below 1 leaves the sentence empty.
                const int s = it == sentenceOf.constEnd() ? -1 : FindWordIndex(it.value());
                if (s >= 1) {
                    front.Sentence = text::SearchKey(ItemText[s]);
                    back.Sentence = ItemSentSynonyms[s];
                }
            } else {
                front.Sentence = text::SearchKey(ItemText[i]);
                back.Sentence = ItemSentSynonyms[i];
            }
        }
        set.foreign.append(front);
        set.polish.append(back);
    }
    return set;
}

} // namespace flashcards
