#include "core/TypedTextChecks.h"

#include "platform/Cp1250.h"

namespace text {

QString SeparatorRefusal(QStringView value)
{
    return value.contains(u'=') ? QStringLiteral("Niedozwolony znak \"=\"!") : QString();
}

QString CodePageRefusal(const QString &subject, QStringView value)
{
    const QString odd = platform::firstCharacterOutsideCp1250(value);
    if (odd.isEmpty())
        return {};
    return subject
           + QStringLiteral(" nie może zawierać znaku „%1”. Użyj liter alfabetu łacińskiego (także polskich), cyfr "
                            "lub znaków interpunkcyjnych.")
                 .arg(odd);
}

} // namespace text
