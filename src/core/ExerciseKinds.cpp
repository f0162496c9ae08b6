/*
 * Maps exercise kind numbers to their Polish display names; any kind not listed gives an empty
 * string. The one-argument overload takes the foreign language from the loaded base.
 */
#include "core/ExerciseKinds.h"

#include "core/DatabaseParams.h"

namespace text {

QString ExerciseKindName(int kind, int foreignLanguage)
{
    switch (kind) {
    case 1: return QStringLiteral("Rozpoznawanie ze słuchu");
    case 2: return QStringLiteral("Rozumienie tekstu");
    case 3: return QStringLiteral("Rozumienie ze słuchu");
    case 4: return QStringLiteral("Wybór tłumaczenia");
    case 5: return QStringLiteral("Dyktando");
    case 6: return QStringLiteral("Wpisywanie tłumaczenia");
    case 7: return QStringLiteral("Wybór rodzajnika");
    case 8: return QStringLiteral("Wpisywanie l.mnogiej");
    case 9: return QStringLiteral("Ćwiczenie wymowy");
    case 10: return QStringLiteral("Wybór");
    case 11: return QStringLiteral("Tłumaczenie zwrotu");
    case 12: return QStringLiteral("Uzupełnianie luk");
    case 13: return QStringLiteral("Tłumaczenie (...>p)");
    case 14:
        // Languages 1, 2, 3 and 6 get the three-dot form, and every other language, including
        // unknown ones, gets two dots.
        switch (foreignLanguage) {
        case 1: case 2: case 3: case 6:
            return QStringLiteral("Tłumaczenie (p>...)");
        default:
            return QStringLiteral("Tłumaczenie (p>..)");
        }
    case 15: return QStringLiteral("Rozumienie ze słuchu");
    case 16: return QStringLiteral("Samoocena");
    case 17: return QStringLiteral("Tryb QA");
    case 18: return QStringLiteral("Samoocena (zdania)");
    case 80: return QStringLiteral("Słówka - ćwiczenia");
    case 81: return QStringLiteral("Zdania - ćwiczenia");
    case 82: return QStringLiteral("Ćwiczenie użytkownika");
    // Kinds 19..79, anything above 82, and 0 or negative kinds all land here.
    default: return {};
    }
}

QString ExerciseKindName(int kind)
{
    // dbparams::ForeignLanguage is read at each call, so the name follows whichever base is loaded
    // at that moment.
    return ExerciseKindName(kind, dbparams::ForeignLanguage);
}

} // namespace text
