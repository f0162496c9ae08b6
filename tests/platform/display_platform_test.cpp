// Which platform the program asks Qt for: the X server wherever a Wayland session offers one,
// unless the user chose a platform; left to Qt everywhere else.
#include "platform/DisplayPlatform.h"

#include "ScopedEnv.h"

#include <gtest/gtest.h>

using platform::DisplayEnvironment;

TEST(DisplayPlatform, TheXServerOfAWaylandSessionIsTakenUnlessThePlatformIsChosen)
{
    struct Case
    {
        const char *name;
        DisplayEnvironment environment;
        bool x11;
    };
    // The fields, in order, are the platform the user set, the X display, the Wayland display, the
    // session type, and whether -platform was given. Each true case has an X display together with
    // a Wayland display or session type, and nothing chosen.
    const Case cases[] = {
        {"Wayland session with Xwayland", {"", ":0", "wayland-0", "wayland"}, true},
        {"Wayland display only, no session type", {"", ":0", "wayland-0", ""}, true},
        {"session type only, no Wayland display named", {"", ":1", "", "wayland"}, true},
        {"Wayland without an X server", {"", "", "wayland-0", "wayland"}, false},
        {"the user chose Wayland", {"wayland", ":0", "wayland-0", "wayland"}, false},
        {"the user chose xcb", {"xcb", ":0", "wayland-0", "wayland"}, false},
        {"the user chose offscreen", {"offscreen", ":0", "wayland-0", "wayland"}, false},
        {"the user chose by -platform", {"", ":0", "wayland-0", "wayland", true}, false},
        {"an X11 session", {"", ":0", "", "x11"}, false},
        {"an X server and nothing else", {"", ":0", "", ""}, false},
        {"a text console", {"", "", "", "tty"}, false},
    };
    // Each failure names its case.
    for (const Case &c : cases)
        EXPECT_EQ(platform::PrefersX11Platform(c.environment), c.x11) << c.name;
}

TEST(DisplayPlatform, APlatformArgumentIsOneQtWouldTake)
{
    struct Case
    {
        const char *name;
        std::vector<const char *> arguments; // after the program's name
        bool chosen;
    };
    const Case cases[] = {
        {"none", {}, false},
        {"-platform wayland", {"-platform", "wayland"}, true},
        {"--platform xcb", {"--platform", "xcb"}, true},
        {"among others", {"-style", "fusion", "-platform", "xcb", "-reverse"}, true},
        {"-platform with no name after it", {"-platform"}, false},
        {"another option of the same start", {"-platformtheme", "gtk3"}, false},
    };
    for (const Case &c : cases) {
        // argv begins with the program's name, as main receives it, and the count passed includes
        // that name.
        std::vector<const char *> argv{"skolitor"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(platform::HasPlatformArgument(int(argv.size()), argv.data()), c.chosen) << c.name;
    }
}

// What the start does with the decision: the variable Qt reads, set only when nothing is chosen.
TEST(DisplayPlatform, TheChoiceIsLeftWhereQtReadsIt)
{
    ScopedEnv display("DISPLAY", ":3");
    ScopedEnv wayland("WAYLAND_DISPLAY", "wayland-1");
    ScopedEnv session("XDG_SESSION_TYPE", "wayland");
    // argc 1 passes only the program's name, so no -platform argument is seen and the environment
    // alone decides.
    const char *argv[] = {"skolitor", nullptr};
    {
        // With no platform set, a Wayland session with an X display makes PreferX11Platform write
        // xcb. The second block shows that a value already set is left as it is.
        ScopedEnv platformName("QT_QPA_PLATFORM", QString());
        platform::PreferX11Platform(1, argv);
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");
    }
    {
        ScopedEnv platformName("QT_QPA_PLATFORM", "wayland");
        platform::PreferX11Platform(1, argv);
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
    }
}
