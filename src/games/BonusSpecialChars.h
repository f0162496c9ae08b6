#pragma once
// The escape codes of the bonus text files: two plain characters that stand for a national
// letter of the course language ("&e" for é under French, "#f" for а under Russian).
#include <QString>

namespace bonus {

// Text with the codes of `language` (3 French, 4 Spanish, 5 Italian, 6 Russian) replaced;
// every other language returns the text unchanged. Codes are applied one after another in
// the table's order, each until it no longer occurs.
QString DecodeSpecialChars(const QString &text, int language);

} // namespace bonus
