#pragma once
// What the start makes of the screen it finds.
#include <QSize>

namespace shell {

struct ScreenVerdict
{
    bool dpiWarning = false; // not 96 dots per inch: a warning, the start goes on
    bool tooSmall = false;   // below 1000 x 760: the program ends
};

ScreenVerdict checkScreen(QSize size, double dotsPerInch);

inline constexpr int MinScreenWidth = 1000;
inline constexpr int MinScreenHeight = 760;

} // namespace shell
