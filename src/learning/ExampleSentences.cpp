#include "ExampleSentences.h"

#include "core/Connections.h"
#include "core/TextRoutines.h"
#include "core/WordBase.h"

namespace exercise {

QList<int> ExampleSentences(int item, int foreignLanguage)
{
    using namespace wordbase;
    QList<int> found;
    if (item < 1 || item > ItemCount || item > MaxItems)
        return found;
    const int code = ItemCode[item];
    auto add = [&found](int i) {
        if (i >= 1 && i <= ItemCount && !found.contains(i))
            found.append(i);
    };
    for (int c = 1; c <= ConnectionCount && c <= MaxConnections && found.size() < MaxExampleCandidates; ++c)
        if (ConnectionFrom[c] == code)
            add(FindWordIndex(ConnectionTo[c]));

    const QString word = text::SearchKey(ItemText[item]).toLower();
    if (!word.isEmpty()) {
        QStringList needles{QLatin1Char(' ') + word + QLatin1Char(' ')};
        if (foreignLanguage == 1) {
            needles.append(QLatin1Char(' ') + word + QStringLiteral("s "));
            needles.append(QLatin1Char(' ') + word + QStringLiteral("es "));
        }
        for (int i = 1; i <= ItemCount && found.size() < MaxExampleCandidates; ++i) {
            if (i == item || ItemPartOfSpeech[i] != 5)
                continue;
            QString key = ItemSearchKey[i].isEmpty() ? text::SearchKey(ItemText[i]) : ItemSearchKey[i];
            key = QLatin1Char(' ') + key.toLower() + QLatin1Char(' ');
            // Punctuation ends a word as a blank does.
            for (QChar &ch : key)
                if (ch.isPunct())
                    ch = QLatin1Char(' ');
            for (const QString &n : needles)
                if (key.contains(n)) {
                    add(i);
                    break;
                }
        }
    }
    if (found.size() > MaxExamplesUsed)
        found.resize(MaxExamplesUsed);
    return found;
}

} // namespace exercise
