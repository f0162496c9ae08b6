/*
 * Turns the page markup into tokens and builds page text for sentences of the word base.
 * TokenizePage walks the page once, gathering letters into a word that a blank, a tag or the end
 * of the page closes, and endWord decides whether that word is an icon. EscapeMarkupText, SoundTag
 * and TranslationTag write what the tokenizer reads back, and ExamplePageEntry joins them into one
 * line per sentence.
 */
#include "ExamplesMarkup.h"

#include "core/TextRoutines.h"
#include "core/WordBase.h"

namespace examples {

namespace {

constexpr QChar Escape = u'\\';

// The seven tags in the order they are tried.
struct Tag
{
    QStringView text;
    TokenKind kind;
};
// Tried in this order, without regard to case, at a "<", "@" or "^", so "<BR>" is a new line too;
// the first tag the rest of the page starts with wins.
constexpr Tag Tags[] = {
    {u"<br>", TokenKind::NewLine}, {u"@", TokenKind::NewLine},     {u"<i>", TokenKind::ItalicOn},
    {u"</i>", TokenKind::ItalicOff}, {u"<b>", TokenKind::BoldOn}, {u"</b>", TokenKind::BoldOff},
    {u"^", TokenKind::ItalicOn},
};

bool startsTag(QChar c)
{
    return c == u'<' || c == u'>' || c == u'@' || c == u'^';
}

// "#S=nnnnn#" / "#N=nnnnn#": the icon's kind and item, or Word when the text is no icon.
TokenKind iconKind(QStringView word, int &item)
{
    // The shortest icon is "#S=n#", five characters; the digits lie between "=" and the closing
    // "#", so "#N=00012#" gives Translation with item 12.
    if (word.size() < 5 || word[0] != u'#' || word[2] != u'=' || word.back() != u'#')
        return TokenKind::Word;
    const QChar k = word[1];
    if (k != u'S' && k != u'N')
        return TokenKind::Word;
    const QStringView digits = word.mid(3, word.size() - 4);
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok || digits.isEmpty())
        return TokenKind::Word;
    // toInt alone would also accept a sign or blanks, so each character must be a digit.
    for (QChar d : digits)
        if (!d.isDigit())
            return TokenKind::Word;
    item = n;
    return k == u'S' ? TokenKind::Sound : TokenKind::Translation;
}

} // namespace

QList<PageToken> TokenizePage(const QString &page, int maxTokens)
{
    QList<PageToken> tokens;
    if (maxTokens <= 0)
        return tokens;
    QString word;
    bool escaped = false;  // the word holds an escaped character: never an icon
    // Once maxTokens tokens are held, every further word or tag is dropped and the loop stops.
    const auto full = [&] { return tokens.size() >= maxTokens; };
    const auto endWord = [&] {
        if (word.isEmpty() || full()) {
            word.clear();
            escaped = false;
            return;
        }
        PageToken t;
        int item = 0;
        // An escaped word stays text even if it reads like an icon, so "\#S=00012#" is shown as
        // written.
        const TokenKind k = escaped ? TokenKind::Word : iconKind(word, item);
        t.kind = k;
        if (k == TokenKind::Word)
            t.text = word;
        else
            t.item = item;
        tokens.append(t);
        word.clear();
        escaped = false;
    };

    const qsizetype n = page.size();
    qsizetype i = 0;
    while (i < n && !full()) {
        const QChar c = page[i];
        // A trailing "\" with nothing after it falls through and is kept as a letter of the word.
        if (c == Escape && i + 1 < n) {
            word += page[i + 1];
            escaped = true;
            i += 2;
            continue;
        }
        if (c == u' ') {
            endWord();
            ++i;
            continue;
        }
        if (startsTag(c)) {
            const QStringView rest = QStringView(page).mid(i);
            const Tag *found = nullptr;
            for (const Tag &tag : Tags)
                if (rest.startsWith(tag.text, Qt::CaseInsensitive)) {
                    found = &tag;
                    break;
                }
            if (found) {
                // The word before the tag is closed first, so "ab<b>" gives the word "ab" and then
                // BoldOn.
                endWord();
                if (!full())
                    tokens.append(PageToken{found->kind, {}, 0});
                i += found->text.size();
                continue;
            }
            // No tag begins here: the character is an ordinary letter of the word.
        }
        word += c;
        ++i;
    }
    endWord();
    return tokens;
}

QString EscapeMarkupText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (startsTag(c) || c == u'#' || c == Escape)
            out += Escape;
        out += c;
    }
    return out;
}

QString SoundTag(int item)
{
    return QStringLiteral("#S=") + text::ZeroPad(5, item) + u'#';
}

QString TranslationTag(int item)
{
    return QStringLiteral("#N=") + text::ZeroPad(5, item) + u'#';
}

QString SentenceTranslation(int item)
{
    if (item < 1 || item > wordbase::ItemCount)
        return {};
    return wordbase::ItemSentSynonyms[item];
}

QString ExamplePageEntry(int item, bool showGaps)
{
    if (item < 1 || item > wordbase::ItemCount)
        return {};
    QString line;
    // The blank after the loudspeaker is always added; without a recording it becomes a leading
    // blank, which the tokenizer ignores. An item 12 with both icons starts "#S=00012# #N=00012#
    // ".
    if (!wordbase::ItemSound[item].isEmpty())
        line += SoundTag(item);
    line += u' ';
    if (!SentenceTranslation(item).isEmpty())
        line += TranslationTag(item) + u' ';
    if (showGaps) {
        // Gap marks become italics; everything else is shown as written.
        const QString t = text::Trim(wordbase::ItemText[item]);
        // Each character is escaped on its own, so "I <am> here" becomes "I <i>am</i> here" and a
        // "#" in the text can never start an icon.
        for (QChar c : t) {
            if (c == u'<')
                line += QStringLiteral("<i>");
            else if (c == u'>')
                line += QStringLiteral("</i>");
            else
                line += EscapeMarkupText(QString(c));
        }
    } else {
        line += EscapeMarkupText(text::SearchKey(wordbase::ItemText[item]));
    }
    line += u'@';
    return line;
}

} // namespace examples
