#pragma once
// What the start makes of the screen it finds.
#include <QSize>
#include <QString>

namespace shell {

struct ScreenVerdict
{
    bool dpiWarning = false; // not 96 dots per inch: a warning, the start goes on
    bool tooSmall = false;   // below 1000 x 760: the program ends
};

ScreenVerdict checkScreen(QSize size, double dotsPerInch);

inline constexpr int MinScreenWidth = 1000;
inline constexpr int MinScreenHeight = 760;

// The two start-up messages about the screen.
inline QString DpiWarningText()
{
    return QStringLiteral("Zalecamy aby czcionka w systemie była ustawiona jako: \"Mała czcionka\" (96 dpi). "
                          "Niektóre elementy programu mogą wyświetlać się niepoprawnie.");
}
inline QString ScreenTooSmallText()
{
    return QStringLiteral("Program należy uruchamiać w rozdzielczości 1024x768 punktów lub większej.");
}

} // namespace shell
