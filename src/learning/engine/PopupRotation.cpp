/*
 * Advances the rotation state in place: the visited index wraps from 7 back to 1, and each
 * pop-up's entry number cycles through its entries.
 */
#include "PopupRotation.h"

namespace exercise {

PopupChoice ShowBonusPopup(PopupRotation &r)
{
    for (int visit = 0; visit < 7; ++visit) {
        // An index out of 1..7 restarts at 1, so seven visits reach each pop-up once.
        r.kindIndex = r.kindIndex >= 7 || r.kindIndex < 1 ? 1 : r.kindIndex + 1;
        const int k = r.kindIndex;
        if (!r.enabled[k] || !r.present[k])
            continue;
        r.countdown[k] -= 1;
        if (r.countdown[k] >= 1)
            continue;
        r.entryShown[k] += 1;
        if (r.entryShown[k] > r.entryCount[k] || r.entryShown[k] < 1)
            r.entryShown[k] = 1;
        r.countdown[k] = r.interval[k] < 1 ? 1 : r.interval[k];
        return {k, r.kind[k], r.entryShown[k]};
    }
    return {};
}

} // namespace exercise
