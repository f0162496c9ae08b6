/*
 * Builds the setup window's label texts from the material choice's figures and reads the lesson
 * state from the exercise table. Each function reads only its arguments or that table and returns
 * a new value, so any of them can be called in any order.
 */
#include "learning/LearningSetupLogic.h"

#include "learning/engine/ExerciseTable.h"

#include <algorithm>

namespace setup {

QString SectionText(const material::MaterialCounts &c, bool sectionChosen)
{
    QString text = material::LearningLabelText(c, sectionChosen);
    if (c.inTrash > 0)
        text += QStringLiteral("\n\rW koszu: %1").arg(c.inTrash);
    text += QStringLiteral("\n\r") + material::ToLearnLabelText(c);
    // The closing line appears only when words, sentences and question-answer units add up to
    // zero; units in the trash are not part of that sum.
    if (c.words + c.sentences + c.questionAnswer == 0)
        text += QStringLiteral("\n\rBrak nowego materiału do nauki!");
    return text;
}

QString FilteredText(const material::FilteredCount &count)
{
    return QStringLiteral("Wybrano: %1 z %2").arg(count.passing).arg(count.sectionTotal);
}

QString DrawnText(int drawn, int learningMode)
{
    // A drawn count of zero or below picks the empty message, and only filter mode (1) adds the
    // hint to change the filter or the group.
    if (drawn < 1)
        return learningMode == 1
                   ? QStringLiteral("Brak materiału do nauki! Zmień ustawienia filtru lub grupę tematyczną.")
                   : QStringLiteral("Brak materiału do nauki!");
    QString text = QStringLiteral("Wybrano do nauki: %1").arg(drawn);
    if (learningMode == 1)
        text += QStringLiteral("\n\rTryb: filtr");
    return text;
}

QString ModeText(int learningMode)
{
    return learningMode == 1 ? QStringLiteral("Tryb: filtr") : QStringLiteral("Tryb: paczki");
}

bool LessonStillRunning()
{
    // The slot count is clamped to MaxSlots so the loop stays inside the table whatever SlotCount
    // holds; slots and kinds are read from index 1, never 0.
    const int slotCount = std::clamp(lesson::SlotCount, 0, lesson::MaxSlots);
    for (int s = 1; s <= slotCount; ++s)
        for (int k = 1; k <= 18; ++k)
            if (lesson::ExerciseTable[s][k].Remaining > 0)
                return true;
    return false;
}

QString LessonStateText(bool running, int sessionCount)
{
    return running ? QStringLiteral("Trwa nauka %1 jednostek.").arg(sessionCount)
                   : QStringLiteral("Koniec ćwiczeń. Wybierz nowe jednostki do nauki.");
}

// Row 3 gives 10 + 5 * 3 = 25; rows outside 0..8 are clamped, so the result is always 10..50.
int UnitsOfRow(int row)
{
    return 10 + 5 * std::clamp(row, 0, 8);
}

int RowOfStoredUnits(int stored)
{
    // Rounds to the nearest row: stored 13 (23 units) gives (13 + 2) / 5 = 3, which is 25 units,
    // and stored 12 (22 units) gives 14 / 5 = 2, which is 20 units.
    return std::clamp((std::clamp(stored, 0, material::MaxUnitsPosition) + 2) / 5, 0, 8);
}

} // namespace setup
