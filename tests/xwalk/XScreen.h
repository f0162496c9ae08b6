#pragma once
// A private X server for a walk through the real program: Xvfb on a display it picks itself,
// optionally a window manager on it, and what a person does and sees there - pointer and keys
// sent through XTest as hardware would send them, window titles and stacking read from the
// server, and the pixels on the screen.
#include "XServer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct _XDisplay;

namespace xwalk {

// Xlib stays out of this header: its macros (Bool, Status) break Qt's headers.
using WindowId = unsigned long;

struct Rect
{
    int x = 0, y = 0, w = 0, h = 0;
};

struct Rgb
{
    int r = 0, g = 0, b = 0;
};

// One window that shows on the screen.
struct ShownWindow
{
    WindowId id = 0;
    std::string title;       // _NET_WM_NAME, else WM_NAME; "" when none
    Rect frame;              // in root coordinates
    int stackIndex = 0;      // of its top-level window among the root's children: higher is above
    bool overrideRedirect = false;
};

class XScreen
{
public:
    static constexpr int Width = 1024, Height = 768;

    XScreen() = default;
    XScreen(const XScreen &) = delete;
    XScreen &operator=(const XScreen &) = delete;
    ~XScreen();

    // Starts Xvfb (1024x768, 24 bit) and connects; with `windowManager` ("" = none) that program
    // runs on it too. False with `error` set when the server does not start.
    bool start(const std::string &logDir, const std::string &windowManager, std::string &error);
    void stop();
    std::string displayName() const { return m_xvfb.displayName(); }

    // Input, as from a mouse and a keyboard.
    void moveTo(int x, int y);
    void click(int x, int y);
    void doubleClick(int x, int y);
    void drag(int fromX, int fromY, int toX, int toY);
    void press(unsigned long keysym);
    void typeText(const std::string &ascii);

    // What shows.
    std::vector<ShownWindow> windows();
    // The highest stacked window with a title, ignoring hints and other override-redirect windows.
    ShownWindow topWindow();
    std::vector<uint32_t> grab(const Rect &r);
    Rgb pixel(int x, int y);
    // Writes the whole screen as a binary PPM picture.
    bool saveScreen(const std::string &path);

    // The mouse wheel turned at (x, y): positive notches towards the user (down a list),
    // negative away, each a press and release of button 5 or 4 as a wheel sends them.
    void wheel(int x, int y, int notches);

    // What a window manager and a task bar see (all empty without a manager).
    // The windows the manager manages, the lowest first (_NET_CLIENT_LIST_STACKING).
    std::vector<WindowId> managedWindows();
    // Those a task bar lists: all not kept off it (_NET_WM_STATE_SKIP_TASKBAR), as the panels
    // that list windows owned by others do.
    std::vector<WindowId> taskbarEntries();
    // Minimised (WM_STATE iconic).
    bool iconic(WindowId w);
    // On the screen as far as the manager goes (WM_STATE normal): neither minimised nor withdrawn.
    bool normal(WindowId w);
    // What the manager says of a window (_NET_WM_STATE) and where it stands, for a failure's message.
    std::string statesOf(WindowId w);
    std::string titleOf(WindowId w);
    // The window the manager gave the keyboard (_NET_ACTIVE_WINDOW); 0 when none.
    WindowId activeWindow();
    // Asks the window manager to minimise `w`, as its own button or key does (WM_CHANGE_STATE).
    void minimise(WindowId w);
    // Asks the window manager to activate `w`, as a click on its task bar entry does
    // (_NET_ACTIVE_WINDOW from a pager or task bar).
    void activate(WindowId w);

    // Polls `condition` every 20 ms until it holds or `timeout` passes.
    static bool waitUntil(const std::function<bool()> &condition,
                          std::chrono::milliseconds timeout = std::chrono::milliseconds(30000));
    // Until `r` stays the same for `quiet` (at most `limit`): drawing after an action has ended.
    void settle(const Rect &r, std::chrono::milliseconds quiet = std::chrono::milliseconds(300),
                std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    bool changes(const Rect &r, const std::vector<uint32_t> &before,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(30000));

private:
    void buttonAt(int x, int y, bool down);
    void askManager(WindowId w, const char *messageType, long first, long second);
    void pause(int ms);

    XServer m_xvfb;
    Child m_bus; // the session bus of a window manager that needs one
    Child m_wm;
    _XDisplay *m_dpy = nullptr;
};

// A title the program set, without the " — <application name>" that Qt adds.
bool TitleIs(const std::string &windowTitle, const std::string &wanted);
bool TitleStartsWith(const std::string &windowTitle, const std::string &prefix);

} // namespace xwalk
