#pragma once
// Correction notes of the editors' correction mode (<BaseDir>korekta_dane.txt, ANSI), one per
// item: a text, four check marks and a hint.
#include "platform/SafeWrite.h"

#include <QString>
#include <array>

#include "core/WordBase.h"

namespace wordbase {

extern bool CorrectionMode;
extern bool ItemHasCorrection[MaxItems + 1];
extern QString ItemCorrectionText[MaxItems + 1];
// The panel's boxes CH_Kor_Tylko_zd, Ch_kor_dodac_zd, Ch_Kor_Wywalic, CH_Kor_Zmienic_gr
// (index 1..4; 0 unused).
extern std::array<bool, 5> ItemCorrectionMarks[MaxItems + 1];
extern QString ItemCorrectionHint[MaxItems + 1];

// Clears every item's note and flag.
void ClearCorrections();
// Reads the notes of the items in the base; a missing file reads nothing.
void LoadCorrections();
// Rewrites the file with one line per item that has a note, in item order.
platform::WriteResult SaveCorrections();

} // namespace wordbase
