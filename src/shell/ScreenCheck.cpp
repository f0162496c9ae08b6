/*
 * Rounds the DPI, so 96.4 still passes, and flags either dimension below its minimum.
 */
#include "shell/ScreenCheck.h"

#include <cmath>

namespace shell {

ScreenVerdict checkScreen(QSize size, double dotsPerInch)
{
    ScreenVerdict v;
    v.dpiWarning = std::lround(dotsPerInch) != 96;
    v.tooSmall = size.width() < MinScreenWidth || size.height() < MinScreenHeight;
    return v;
}

} // namespace shell
