#include "core/TypedTextChecks.h"

#include "core/TextRoutines.h"
#include "platform/Cp1250.h"

#include <algorithm>

namespace text {

QString SeparatorRefusal(QStringView value)
{
    return value.contains(u'=') ? QStringLiteral("Niedozwolony znak \"=\"!") : QString();
}

QString CodePageRefusal(const QString &subject, QStringView value)
{
    // The code page holds C0, DEL and five of C1, but a name has no use for any.
    const auto isControl = [](QChar c) { return IsControlCharacter(c.unicode()); };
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

QString OneLineText(QStringView value)
{
    QString out;
    out.reserve(value.size());
    bool inControls = false;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u == 0xFEFF)  // a byte-order mark: no run of controls ends at it
            continue;
        if (IsControlCharacter(u)) {
            if (!inControls)
                out += u' ';
            inControls = true;
            continue;
        }
        inControls = false;
        out += c;
    }
    return Trim(out);
}

} // namespace text
