#pragma once
// The examples browser's search over the sentences of the base, without any widget.
//
// Usage: const QString page = examples::SearchExamplesPage(E_Szukaj->text());
//        (empty result: nothing to do; otherwise the page to tokenize and draw)
#include <QString>

namespace examples {

inline constexpr int MaxSearchHits = 50;

// Letter case folded the same way for the searched text and for every sentence, Polish and
// Cyrillic capitals included ("Ż" finds "ż", "Д" finds "д").
QString FoldForSearch(QStringView s);

// The page for a search: up to 50 sentences (in item order) whose search text contains the
// trimmed text, each as ExamplePageEntry without gaps, or "Nie znaleziono!" with no hit. The
// page has passed MarkGapsItalic. An empty (or blank) text gives an empty page: no search.
QString SearchExamplesPage(const QString &typed, int *hitCount = nullptr);

} // namespace examples
