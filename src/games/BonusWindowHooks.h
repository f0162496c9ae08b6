#pragma once
// What the bonus exercise windows need from the shell: the skin, the title-bar fill-in, the
// help viewer, the exit box, minimising, and the error box of a missing file. The shell fills
// these once after creating its windows; an empty hook does nothing (or, for the error box,
// tells the learner through the data core's message sink), so the windows run in tests alone.
#include "controls/SkinModule.h"

#include <QString>
#include <functional>

class TKvBelka;

struct BonusWindowHooks
{
    TSkinModule skin;
    std::function<void(TKvBelka *bar)> fillHeaderBar;
    std::function<void(const QString &page)> showHelp;
    // The exit box; true when the learner chose to end the program.
    std::function<bool()> askExit;
    std::function<void()> minimise;
    // A message box with the error icon and the caption "Błąd".
    std::function<void(const QString &text)> errorBox;
};

extern BonusWindowHooks BonusHooks;

namespace bonus {
// The error box through the hook, else the message sink of the data core.
void ShowErrorBox(const QString &text);
// A short sound of the skin pack ("wynik"), asynchronously.
void PlaySkinSound(const QString &name);
} // namespace bonus
