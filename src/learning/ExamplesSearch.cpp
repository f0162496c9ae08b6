#include "ExamplesSearch.h"

#include "ExamplesMarkup.h"

#include "core/TextRoutines.h"
#include "core/WordBase.h"

namespace examples {

QString FoldForSearch(QStringView s)
{
    return s.toString().toCaseFolded();
}

QString SearchExamplesPage(const QString &typed, int *hitCount)
{
    if (hitCount)
        *hitCount = 0;
    const QString t = FoldForSearch(text::Trim(typed));
    if (t.isEmpty())
        return {};
    QString page;
    int hits = 0;
    for (int i = wordbase::WordItemCount + 1; i <= wordbase::ItemCount && hits < MaxSearchHits; ++i) {
        // The stored search key keeps only ASCII capitals folded (and loses letters outside
        // the Polish code page), so the sentence's own text is folded here instead.
        if (!FoldForSearch(text::SearchKey(wordbase::ItemText[i])).contains(t))
            continue;
        ++hits;
        page += ExamplePageEntry(i, false);
    }
    if (hitCount)
        *hitCount = hits;
    if (hits == 0)
        page = QStringLiteral("Nie znaleziono!");
    return text::MarkGapsItalic(page);
}

} // namespace examples
