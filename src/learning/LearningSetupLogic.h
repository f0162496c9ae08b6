#pragma once
// The texts and the lesson state of the learning setup window, without the window. The
// counting, the filter and the draw are the material choice's own.
#include "MaterialChoiceLogic.h"

#include <QString>

namespace setup {

// The section's figures: learning, trash, still to learn, and a last line when nothing is
// left to learn.
QString SectionText(const material::MaterialCounts &counts, bool sectionChosen);
// "Wybrano: <passing> z <all>".
QString FilteredText(const material::FilteredCount &count);
// After a draw: "Wybrano do nauki: <n>" (with the filter's mode line), or why nothing was drawn.
QString DrawnText(int drawn, int learningMode);
// "Tryb: filtr" or "Tryb: paczki".
QString ModeText(int learningMode);

// True while some exercise cell of the lesson still needs right answers.
bool LessonStillRunning();
// "Trwa nauka <n> jednostek." or "Koniec ćwiczeń. Wybierz nowe jednostki do nauki.".
QString LessonStateText(bool running, int sessionCount);

// The unit count of the count list: 10, 15, ... 50 by row; the settings keep it as count - 10.
int UnitsOfRow(int row);
int RowOfStoredUnits(int stored);

} // namespace setup
