#include "core/TypedTextChecks.h"

#include "platform/Cp1250.h"

#include <algorithm>

namespace text {

QString SeparatorRefusal(QStringView value)
{
    return value.contains(u'=') ? QStringLiteral("Niedozwolony znak \"=\"!") : QString();
}

QString CodePageRefusal(const QString &subject, QStringView value)
{
    // C0, DEL and C1: the code page holds C0, DEL and five of C1, but a name has no use for any.
    const auto isControl = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); };
    const qsizetype control = std::find_if(value.begin(), value.end(), isControl) - value.begin();
    QString odd = platform::firstCharacterOutsideCp1250(value.left(control));
    if (odd.isEmpty() && control < value.size())
        odd = QStringLiteral("U+%1").arg(value[control].unicode(), 4, 16, QLatin1Char('0')).toUpper();
    if (odd.isEmpty())
        return {};
    return subject
           + QStringLiteral(" nie może zawierać znaku „%1”. Użyj liter alfabetu łacińskiego (także polskich), cyfr "
                            "lub znaków interpunkcyjnych.")
                 .arg(odd);
}

} // namespace text
