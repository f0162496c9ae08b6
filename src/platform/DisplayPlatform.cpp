/*
 * Reads the four display variables and the command line into a DisplayEnvironment, decides from
 * that alone whether to ask for X11, and writes QT_QPA_PLATFORM only in that case.
 */
#include "platform/DisplayPlatform.h"

#include <QtGlobal>

#include <cstring>

namespace platform {

bool PrefersX11Platform(const DisplayEnvironment &environment)
{
    // A platform the user chose wins, and with no DISPLAY there is no X server to take, so each of
    // these leaves Qt's own choice.
    if (!environment.qpaPlatform.isEmpty() || environment.platformArgument || environment.display.isEmpty())
        return false;
    // Outside a Wayland session Qt takes the X server by itself.
    return !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
}

bool HasPlatformArgument(int argc, const char *const *argv)
{
    // The bound i + 1 < argc means a trailing "-platform" with no name after it does not count, as
    // Qt needs the name.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

void PreferX11Platform(int argc, const char *const *argv)
{
    DisplayEnvironment environment;
    environment.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.display = qgetenv("DISPLAY");
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.sessionType = qgetenv("XDG_SESSION_TYPE");
    environment.platformArgument = HasPlatformArgument(argc, argv);
    if (PrefersX11Platform(environment))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace platform
