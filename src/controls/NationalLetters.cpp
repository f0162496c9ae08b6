/*
 * Maps Ctrl (+ Shift) + letter combinations to the national letters of each course language, and
 * lists the letter sets of the on-screen keyboard. foreignCharFor picks a per-language table, and
 * lookUp scans it. ForeignCharKeyDown stores the result in the shared PendingForeignChar, and
 * ForeignCharKeyPress later copies it into the key, so for each key the key-down hook must run
 * before the key-press hook. The language comes from a replaceable source function, falling back
 * to dbparams::ForeignLanguage.
 */
#include "controls/NationalLetters.h"

#include "core/DatabaseParams.h"

#include <utility>

namespace controls {

// A space means "no letter" here and in every function below, so a space itself can never come out
// as a national letter.
QChar PendingForeignChar = QLatin1Char(' ');

namespace {

struct LetterKey
{
    int key;
    char16_t lower;
    char16_t upper; // 0: Shift gives the same letter
};

// French has no capitals in this table: the combination gives the small letter with or
// without Shift.
constexpr LetterKey kPolish[] = {{Qt::Key_E, u'ę', u'Ę'}, {Qt::Key_O, u'ó', u'Ó'}};
constexpr LetterKey kGerman[] = {{Qt::Key_A, u'ä', u'Ä'}, {Qt::Key_E, u'ë', u'Ë'},
                                 {Qt::Key_O, u'ö', u'Ö'}, {Qt::Key_S, u'ß', 0},
                                 {Qt::Key_U, u'ü', u'Ü'}};
constexpr LetterKey kFrench[] = {{Qt::Key_D, u'è', 0}, {Qt::Key_E, u'ç', 0}, {Qt::Key_F, u'ë', 0},
                                 {Qt::Key_I, u'î', 0}, {Qt::Key_L, u'û', 0}, {Qt::Key_O, u'ô', 0},
                                 {Qt::Key_P, u'ù', 0}, {Qt::Key_Q, u'â', 0}, {Qt::Key_R, u'é', 0},
                                 {Qt::Key_U, u'ï', 0}, {Qt::Key_W, u'à', 0}, {Qt::Key_Y, u'ê', 0}};
constexpr LetterKey kSpanish[] = {{Qt::Key_A, u'á', u'Á'}, {Qt::Key_E, u'é', u'É'},
                                  {Qt::Key_I, u'í', u'Í'}, {Qt::Key_N, u'ñ', u'Ñ'},
                                  {Qt::Key_O, u'ó', u'Ó'}, {Qt::Key_P, u'ü', u'Ü'},
                                  {Qt::Key_Q, u'¡', 0},    {Qt::Key_U, u'ú', u'Ú'},
                                  {Qt::Key_W, u'¿', 0},    {Qt::Key_Y, u'ý', u'Ý'}};
constexpr LetterKey kItalian[] = {{Qt::Key_A, u'à', u'À'}, {Qt::Key_E, u'è', u'È'},
                                  {Qt::Key_I, u'ì', u'Ì'}, {Qt::Key_O, u'ò', u'Ò'},
                                  {Qt::Key_U, u'ù', u'Ù'}, {Qt::Key_W, u'é', u'É'}};

// Linear scan where the first entry for the key wins; a zero upper falls back to lower, so German
// Ctrl+Shift+S finds {Key_S, ß, 0} and gives ß.
template <std::size_t N>
QChar lookUp(const LetterKey (&table)[N], int key, bool shift)
{
    for (const LetterKey &k : table) {
        if (k.key == key)
            return QChar((shift && k.upper) ? k.upper : k.lower);
    }
    return QLatin1Char(' ');
}

// A function-local static exists before its first use whatever the order of static initialisation;
// an empty function means no source was set.
std::function<int()> &languageSource()
{
    static std::function<int()> source;
    return source;
}

} // namespace

QChar foreignCharFor(int language, int key, Qt::KeyboardModifiers modifiers)
{
    const QChar none = QLatin1Char(' ');
    // Some platforms deliver AltGr as Ctrl+Alt, so any combination with Alt gives nothing and
    // AltGr keeps typing its own characters.
    if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier))
        return none;
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (language) {
    // LangOther falls through to the Polish table.
    case LangOther:
    case LangPolish: return lookUp(kPolish, key, shift);
    case LangGerman: return lookUp(kGerman, key, shift);
    case LangFrench: return lookUp(kFrench, key, shift);
    case LangSpanish: return lookUp(kSpanish, key, shift);
    case LangItalian: return lookUp(kItalian, key, shift);
    default: return none; // English, Russian and unknown codes have no letters
    }
}

void ForeignCharKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Overwritten at every key-down, so a plain key clears a letter left by an earlier
    // combination.
    PendingForeignChar = foreignCharFor(currentForeignLanguage(), key, modifiers);
}

void ForeignCharKeyPress(QChar &key)
{
    if (PendingForeignChar != QLatin1Char(' '))
        key = PendingForeignChar;
}

void setForeignLanguageSource(std::function<int()> source)
{
    languageSource() = std::move(source);
}

int currentForeignLanguage()
{
    const auto &source = languageSource();
    // Setting an empty function brings the database parameter back as the source.
    return source ? source() : dbparams::ForeignLanguage;
}

QString symbolsOfSet(TZestaw set)
{
    switch (set) {
    case TZestaw::zHiszpanski: return QStringLiteral("¿¡áéíñóúüÁÉÍÑÓÚÜ");
    case TZestaw::zWloski: return QStringLiteral("éèàìòùÉÈÀÌÒÙ");
    case TZestaw::zFrancuski: return QStringLiteral("àâäæçéèêëîïôöœùûÀÂÄÆÇÉÈÊËÎÏÔÖŒÙÛ");
    case TZestaw::zNiemiecki: return QStringLiteral("äöüÄÖÜß");
    // zInny, and any value outside the enum, leaves the switch and ends with the empty text.
    case TZestaw::zInny: break;
    }
    return {};
}

} // namespace controls
