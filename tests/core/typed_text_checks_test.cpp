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
