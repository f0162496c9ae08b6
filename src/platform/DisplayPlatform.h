#pragma once
// Which of Qt's platforms the program asks for. Under a Wayland session that also offers an X
// server (Xwayland), the program takes the X server: only there can its windows be one
// application (one taskbar entry, one minimise, each window where the program puts it). A
// platform the user chose (QT_QPA_PLATFORM, or Qt's -platform argument) is always kept.
#include <QByteArray>

namespace platform {

struct DisplayEnvironment
{
    QByteArray qpaPlatform;        // QT_QPA_PLATFORM
    QByteArray display;            // DISPLAY: an X server to connect to
    QByteArray waylandDisplay;     // WAYLAND_DISPLAY
    QByteArray sessionType;        // XDG_SESSION_TYPE
    bool platformArgument = false; // -platform among the program's arguments
};

// True when the program should ask for the X11 platform itself: a Wayland session with an X
// server beside it, and no platform chosen by the user.
bool PrefersX11Platform(const DisplayEnvironment &environment);

// True when the arguments name a platform as Qt reads them: "-platform" (or "--platform")
// followed by a name.
bool HasPlatformArgument(int argc, const char *const *argv);

// Sets QT_QPA_PLATFORM to "xcb" when PrefersX11Platform says so. The environment is changed
// here, so this comes before the application object and before any other thread starts.
void PreferX11Platform(int argc, const char *const *argv);

} // namespace platform
