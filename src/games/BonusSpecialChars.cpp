/*
 * Holds one table of two-character codes per course language and replaces those codes in a text.
 * tableOf picks the table by language number. DecodeSpecialChars walks the table in order and
 * replaces every occurrence of each code before it tries the next one.
 */
#include "games/BonusSpecialChars.h"

#include <span>

namespace bonus {
namespace {

// first and second are the typed pair, and letter is the single character put in their place.
struct Code
{
    char16_t first;
    char16_t second;
    char16_t letter;
};

// Each code pairs one of '^', '&', '#', '@' with a Latin letter. The same pair can stand for a
// different letter in another language's table; "#e" is in both the French and the Italian table
// with different letters.
constexpr Code French[] = {
    {'^', 'e', 0x00E8}, {'&', 'e', 0x00E9}, {'#', 'e', 0x00EA}, {'@', 'e', 0x00EB}, {'&', 'a', 0x00E0},
    {'#', 'a', 0x00E2}, {'#', 'u', 0x00FB}, {'&', 'u', 0x00F9}, {'^', 'u', 0x00FC}, {'#', 'i', 0x00EE},
    {'^', 'i', 0x00EF}, {'#', 'c', 0x00E7}, {'#', 'o', 0x00F4}, {'^', 'E', 0x00C8}, {'&', 'E', 0x00C9},
    {'#', 'E', 0x00CA}, {'@', 'E', 0x00CB}, {'&', 'A', 0x00C0}, {'#', 'A', 0x00C2}, {'#', 'U', 0x00DB},
    {'&', 'U', 0x00D9}, {'^', 'U', 0x00DC}, {'#', 'I', 0x00CE}, {'^', 'I', 0x00CF}, {'#', 'C', 0x00C7},
    {'#', 'O', 0x00D4},
};

// Spanish uses '#' only, and also puts it before '!' and '?'.
constexpr Code Spanish[] = {
    {'#', 'n', 0x00F1}, {'#', 'N', 0x00D1}, {'#', '!', 0x00A1}, {'#', '?', 0x00BF}, {'#', 'm', 0x00F1},
};

constexpr Code Italian[] = {
    {'&', 'a', 0x00E0}, {'&', 'e', 0x00E8}, {'&', 'u', 0x00F9}, {'&', 'i', 0x00EC},
    {'&', 'o', 0x00F2}, {'#', 'e', 0x00E9}, {'&', 'A', 0x00C0}, {'&', 'E', 0x00C8},
    {'&', 'U', 0x00D9}, {'&', 'I', 0x00CC}, {'&', 'O', 0x00D2}, {'#', 'E', 0x00C9},
};

// "#" and the Latin key that carries the letter on the Russian keyboard.
constexpr Code Russian[] = {
    {'#', '`', 0x0451}, {'#', 'q', 0x0439}, {'#', 'w', 0x0446}, {'#', 'e', 0x0443}, {'#', 'r', 0x043A},
    {'#', 't', 0x0435}, {'#', 'y', 0x043D}, {'#', 'u', 0x0433}, {'#', 'i', 0x0448}, {'#', 'o', 0x0449},
    {'#', 'p', 0x0437}, {'#', '[', 0x0445}, {'#', ']', 0x044A}, {'#', 'a', 0x0444}, {'#', 's', 0x044B},
    {'#', 'd', 0x0432}, {'#', 'f', 0x0430}, {'#', 'g', 0x043F}, {'#', 'h', 0x0440}, {'#', 'j', 0x043E},
    {'#', 'k', 0x043B}, {'#', 'l', 0x0434}, {'#', ';', 0x0436}, {'#', '\'', 0x044D}, {'#', 'z', 0x044F},
    {'#', 'x', 0x0447}, {'#', 'c', 0x0441}, {'#', 'v', 0x043C}, {'#', 'b', 0x0438}, {'#', 'n', 0x0442},
    {'#', 'm', 0x044C}, {'#', ',', 0x0431}, {'#', '.', 0x044E},
    {'#', '%', 0x0401}, {'#', 'Q', 0x0419}, {'#', 'W', 0x0426}, {'#', 'E', 0x0423}, {'#', 'R', 0x041A},
    {'#', 'T', 0x0415}, {'#', 'Y', 0x041D}, {'#', 'U', 0x0413}, {'#', 'I', 0x0428}, {'#', 'O', 0x0429},
    {'#', 'P', 0x0417}, {'#', ')', 0x0425}, {'#', '+', 0x042A}, {'#', 'A', 0x0424}, {'#', 'S', 0x042B},
    {'#', 'D', 0x0412}, {'#', 'F', 0x0410}, {'#', 'G', 0x041F}, {'#', 'H', 0x0420}, {'#', 'J', 0x041E},
    {'#', 'K', 0x041B}, {'#', 'L', 0x0414}, {'#', '^', 0x0416}, {'#', '&', 0x042D}, {'#', 'Z', 0x042F},
    {'#', 'X', 0x0427}, {'#', 'C', 0x0421}, {'#', 'V', 0x041C}, {'#', 'B', 0x0418}, {'#', 'N', 0x0422},
    {'#', 'M', 0x042C}, {'#', '*', 0x0411}, {'#', '(', 0x042E},
};

// Language numbers other than 3 to 6 get an empty span, so the decoding loop does not run and the
// text comes back as it was.
std::span<const Code> tableOf(int language)
{
    switch (language) {
    case 3: return French;
    case 4: return Spanish;
    case 5: return Italian;
    case 6: return Russian;
    default: return {};
    }
}

} // namespace

QString DecodeSpecialChars(const QString &text, int language)
{
    // The replacing is done on a copy, so the argument is left untouched.
    QString out = text;
    for (const Code &c : tableOf(language)) {
        const QString code = QString(QChar(c.first)) + QChar(c.second);
        // Each code is replaced from the start of the text until none is left; the letter
        // put in never forms a code with its neighbours ("##ee" gives "#êe").
        for (qsizetype at = out.indexOf(code); at >= 0; at = out.indexOf(code))
            out.replace(at, 2, QChar(c.letter));
    }
    return out;
}

} // namespace bonus
