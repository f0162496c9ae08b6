#pragma once
// The small markup of the examples browser's page, without any widget: words separated by
// blanks; "<br>" or "@" new line; "<b>" / "</b>" bold; "<i>" or "^" / "</i>" italic;
// "#S=nnnnn#" a loudspeaker for item nnnnn (plays its recording) and "#N=nnnnn#" a
// translation icon (shows the sentence's translation).
//
// Text from the word base never goes into a page as it is: EscapeMarkupText puts a "\" before
// every character that would start a tag or an icon (and before "\" itself), and the
// tokenizer takes the character after a "\" as a plain letter of the word.
//
// Usage (the exercise window filling the browser):
//   QString page;
//   for (int i : exercise::ExampleSentences(item, dbparams::ForeignLanguage))
//       page += examples::ExamplePageEntry(i, true);
//   InformacjaForm->Label1 = page;  InformacjaForm->exec();
#include <QList>
#include <QString>

namespace examples {

inline constexpr int MaxPageTokens = 2100;

enum class TokenKind { Word, NewLine, BoldOn, BoldOff, ItalicOn, ItalicOff, Sound, Translation };

struct PageToken
{
    TokenKind kind = TokenKind::Word;
    QString text;   // the word (escapes removed); empty for tags
    int item = 0;   // Sound / Translation: the item number

    bool operator==(const PageToken &) const = default;
};

// Splits a page into its tokens, at most maxTokens of them (the rest of the page is dropped).
// A "<", ">", "@" or "^" that begins none of the seven tags is kept as a letter of the word.
QList<PageToken> TokenizePage(const QString &page, int maxTokens = MaxPageTokens);

// The text with every markup character escaped: shown exactly as written.
QString EscapeMarkupText(const QString &text);

// Icon tokens as they are written in a page.
QString SoundTag(int item);        // "#S=00012#"
QString TranslationTag(int item);  // "#N=00012#"

// The translation of sentence `item` as a whole (its meaning holds only the gap word's);
// empty when it has none.
QString SentenceTranslation(int item);

// One line of the page for sentence `item`: the loudspeaker when it has a recording, the
// translation icon when it has a translation, the sentence's text and a new line. With
// showGaps the gap marks "<" ">" of the sentence are shown in italics, otherwise the text is
// shown as SearchKey gives it (gap marks removed, blanks normalised).
QString ExamplePageEntry(int item, bool showGaps);

} // namespace examples
