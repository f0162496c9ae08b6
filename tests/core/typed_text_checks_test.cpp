// The check of names that stand on one line of a file: what code page 1250 lacks and every
// control character are refused, the first of them named; a control character by its code,
// since it shows nothing of its own.
#include "core/TypedTextChecks.h"

#include <gtest/gtest.h>

TEST(TypedTextChecks, CodePageRefusalNamesTheFirstCharacterAFileLineCannotHold)
{
    struct Case
    {
        QString value;
        QString named; // empty: taken
    };
    const Case cases[] = {
        {QStringLiteral("Żółć – „próbna” §1 €"), {}},
        {QStringLiteral("Moje\r\nsłówka"), QStringLiteral("U+000D")},
        {QStringLiteral("Moje\nsłówka"), QStringLiteral("U+000A")},
        {QStringLiteral("Moje\tsłówka"), QStringLiteral("U+0009")},
        {QStringLiteral("Moje") + QChar(0) + QStringLiteral("x"), QStringLiteral("U+0000")},
        {QStringLiteral("Moje\x7F"), QStringLiteral("U+007F")},
        {QStringLiteral("Moje") + QChar(0x85), QStringLiteral("U+0085")},
        // One of the C1 controls that the code page keeps for its undefined bytes.
        {QStringLiteral("Moje") + QChar(0x81), QStringLiteral("U+0081")},
        {QStringLiteral("Кот\nдом"), QStringLiteral("К")},
        {QStringLiteral("Moje\nКот"), QStringLiteral("U+000A")},
        {QStringLiteral("Ola😀\t"), QStringLiteral("😀")},
    };
    for (const Case &c : cases) {
        const QString refusal = text::CodePageRefusal(QStringLiteral("Nazwa"), c.value);
        if (c.named.isEmpty())
            EXPECT_EQ(refusal, QString()) << qPrintable(c.value);
        else
            EXPECT_EQ(refusal, QStringLiteral("Nazwa nie może zawierać znaku „%1”. Użyj liter alfabetu łacińskiego "
                                              "(także polskich), cyfr lub znaków interpunkcyjnych.")
                                   .arg(c.named))
                << qPrintable(c.named);
    }
}

// A unit's text or a comment as one line of a file gives it back: every run of controls (a
// pasted line break of any kind, a tab) one space, byte-order marks gone (also inside a run),
// the ends trimmed as the readers trim them, and everything else kept.
TEST(TypedTextChecks, OneLineTextIsWhatTheLineGivesBack)
{
    const struct
    {
        QString typed, stored;
    } cases[] = {
        {QStringLiteral("kot\r\npies"), QStringLiteral("kot pies")},
        {QStringLiteral("kot\npies"), QStringLiteral("kot pies")},
        {QStringLiteral("kot\rpies"), QStringLiteral("kot pies")},
        {QStringLiteral("kot\tpies"), QStringLiteral("kot pies")},
        {QStringLiteral("kot\r\n\r\n\tpies"), QStringLiteral("kot pies")},
        {QStringLiteral("kot\r\n\uFEFF\r\npies"), QStringLiteral("kot pies")},
        {QStringLiteral("kot \r\n pies"), QStringLiteral("kot   pies")},
        {QStringLiteral("\r\n\tkot\r\n"), QStringLiteral("kot")},
        {QStringLiteral("ko\uFEFFt"), QStringLiteral("kot")},
        {QStringLiteral("kot") + QChar(0) + QStringLiteral("pies"), QStringLiteral("kot pies")},
        {QStringLiteral("kot\x7F\bpies"), QStringLiteral("kot pies")},
        {QStringLiteral("kot") + QChar(0x85) + QChar(0x9F) + QStringLiteral("pies"), QStringLiteral("kot pies")},
        // A no-break space is no control, and the readers keep it at the ends too.
        {QStringLiteral("\u00A0kot\u00A0"), QStringLiteral("\u00A0kot\u00A0")},
        {QStringLiteral("Żółć – „próbna” 😀 книга"), QStringLiteral("Żółć – „próbna” 😀 книга")},
        {QStringLiteral("\r\n\t"), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text::OneLineText(c.typed), c.stored) << qPrintable(c.stored);
}
