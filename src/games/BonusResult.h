#pragma once
// Records the score of a bonus exercise under the entry and kind captured when its window
// started, and saves the results table.
#include <QString>

namespace bonus {

// False when the entry is not in the results table or the table could not be saved.
bool RecordBonusResult(int score, const QString &key, int kind);

} // namespace bonus
