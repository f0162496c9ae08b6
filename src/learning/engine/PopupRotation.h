#pragma once
// Which exercise-break pop-up comes next: the seven pop-ups of the base take turns, each
// counting down its own interval, and each shows its entries one after another.
#include <array>

namespace exercise {

struct PopupRotation
{
    // Base data of pop-ups 1..7.
    std::array<bool, 8> present{};
    std::array<int, 8> kind{};        // 1 "sent1", 2 "zd1", 3 "zd2", 5 "wiesz"
    std::array<int, 8> interval{};    // at least 1
    std::array<int, 8> entryCount{};
    // Learner's settings and program-wide state.
    std::array<bool, 8> enabled{};
    std::array<int, 8> entryShown{};  // OptPopupEvery: the entry shown last
    std::array<int, 8> countdown{};
    int kindIndex = 1;                // PopupKindIndex
};

struct PopupChoice
{
    int popup = 0;  // 1..7, 0 when none is due
    int kind = 0;
    int entry = 0;
};

// One pop-up pause: visits the pop-ups in turn from the one after the last visited, counts
// down every enabled one it passes and returns the first whose countdown ran out.
PopupChoice ShowBonusPopup(PopupRotation &rotation);

} // namespace exercise
