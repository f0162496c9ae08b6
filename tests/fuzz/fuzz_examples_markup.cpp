// The markup tokenizer of the examples browser's pages (words, "#S=...#" and "#N=...#" tags,
// escapes), on any text.
#include "FuzzSupport.h"

#include "learning/ExamplesMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString page = QString(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    const QList<examples::PageToken> tokens = examples::TokenizePage(page);
    FUZZ_CHECK(tokens.size() <= examples::MaxPageTokens);
    // Text of the base escaped for a page comes back as exactly the words it holds.
    const QString word = page.left(60).remove(QLatin1Char(' '));
    if (!word.isEmpty()) {
        const QList<examples::PageToken> one = examples::TokenizePage(examples::EscapeMarkupText(word));
        FUZZ_CHECK(one.size() == 1 && one[0].kind == examples::TokenKind::Word && one[0].text == word);
    }
    return 0;
}
