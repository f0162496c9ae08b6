/*
 * Drives a private X server for a walk. start brings up the server, connects, requires XTEST and,
 * if asked, runs a window manager, with a session bus of the walk's own for the desktops'
 * managers, then waits until the manager holds WM_S0. Pointer, button and key input is faked
 * through XTEST, and each event is followed by an XSync and a short sleep. Window queries walk the
 * window tree or read EWMH and ICCCM properties. Screen contents are read with XGetImage as
 * 0xRRGGBB values, which settle and changes poll. stop ends things in the reverse order.
 */
#include "XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace xwalk {

namespace {

using Clock = std::chrono::steady_clock;

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The printable ASCII letters a learner's name needs, with the shift they take.
bool keysymOf(char c, KeySym &sym, bool &shift)
{
    // Letters and digits have consecutive keysyms, so an offset from XK_a, XK_A or XK_0 gives each
    // one; any other character returns false and typeText skips it.
    shift = false;
    if (c >= 'a' && c <= 'z') {
        sym = XK_a + (c - 'a');
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        sym = XK_A + (c - 'A');
        shift = true;
        return true;
    }
    if (c >= '0' && c <= '9') {
        sym = XK_0 + (c - '0');
        return true;
    }
    if (c == ' ') {
        sym = XK_space;
        return true;
    }
    return false;
}

std::string textProperty(Display *dpy, Window w)
{
    // The atoms are interned once, on the first call, and reused on every later call.
    static Atom netName = 0, utf8 = 0;
    if (!netName) {
        netName = XInternAtom(dpy, "_NET_WM_NAME", False);
        utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string out;
    // The UTF-8 _NET_WM_NAME is preferred. When it is missing, or not of the UTF8_STRING type, the
    // legacy name from XFetchName is used instead.
    if (XGetWindowProperty(dpy, w, netName, 0, 4096, False, utf8, &type, &format, &count, &after, &data) == Success
        && data && type == utf8) {
        out.assign(reinterpret_cast<char *>(data), count);
    }
    if (data)
        XFree(data);
    if (!out.empty())
        return out;
    char *name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        out = name;
        XFree(name);
    }
    return out;
}

// Windows that vanish between the query and the look are no error of the walk.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

// How each window manager the walk knows is started on a server of its own, replacing none:
// the desktops' managers want a session bus, as they have one in a desktop session.
struct ManagerCommand
{
    std::vector<std::string> argv;
    bool needsSessionBus = false;
};

// Any name not listed is run as a command of that name with no session bus.
ManagerCommand managerCommand(const std::string &name)
{
    if (name == "mutter")
        return {{"mutter", "--x11", "--sm-disable"}, true};
    if (name == "xfwm4")
        return {{"xfwm4"}, true};
    if (name == "kwin_x11")
        return {{"kwin_x11"}, true};
    return {{name}, false};
}

} // namespace

bool TitleIs(const std::string &windowTitle, const std::string &wanted)
{
    // A title matches when it is exactly the wanted text, or that text followed by " — " and more.
    // For "Browser", "Browser — x" matches and "Browser2" does not.
    return windowTitle == wanted || windowTitle.rfind(wanted + " \u2014 ", 0) == 0;
}

bool TitleStartsWith(const std::string &windowTitle, const std::string &prefix)
{
    return windowTitle.rfind(prefix, 0) == 0;
}

// --- XScreen ---------------------------------------------------------------------------------

XScreen::~XScreen()
{
    stop();
}

bool XScreen::start(const std::string &logDir, const std::string &windowManager, std::string &error)
{
    // Each later failure calls stop, which undoes everything started so far, and sets error.
    if (!m_xvfb.start(Width, Height, logDir + "/xvfb.log", error))
        return false;
    m_dpy = XOpenDisplay(m_xvfb.displayName().c_str());
    if (!m_dpy) {
        error = "cannot connect to " + m_xvfb.displayName();
        m_xvfb.stop();
        return false;
    }
    // The handler applies to the whole process, so X errors from any query here are ignored.
    XSetErrorHandler(ignoreXErrors);
    int event = 0, err = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_dpy, &event, &err, &major, &minor)) {
        error = "the X server has no XTEST";
        stop();
        return false;
    }
    if (!windowManager.empty()) {
        std::vector<std::string> env{"DISPLAY=" + m_xvfb.displayName()};
        const ManagerCommand command = managerCommand(windowManager);
        if (command.needsSessionBus) {
            // A bus of the walk's own, in its own folder: no other session's bus is touched.
            const std::string socket = logDir + "/session-bus";
            const std::string address = "unix:path=" + socket;
            if (!m_bus.start({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address}, {},
                             logDir + "/session-bus.log")) {
                error = "the session bus could not be started (dbus-daemon)";
                stop();
                return false;
            }
            // The bus is ready once its socket file exists. The wait also ends if the daemon
            // exits, and that case is reported as a failure.
            if (!waitUntil([&] { return access(socket.c_str(), F_OK) == 0 || !m_bus.running(); },
                           std::chrono::seconds(60))
                || !m_bus.running()) {
                error = "the session bus did not come up";
                stop();
                return false;
            }
            env.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
        }
        if (!m_wm.start(command.argv, env, logDir + "/wm.log")) {
            error = "the window manager could not be started";
            stop();
            return false;
        }
        // A running manager owns the screen's WM_S0 selection.
        const Atom wmSelection = XInternAtom(m_dpy, "WM_S0", False);
        if (!waitUntil([&] { return XGetSelectionOwner(m_dpy, wmSelection) != None; }, std::chrono::seconds(60))) {
            error = windowManager + " did not take the screen";
            stop();
            return false;
        }
    }
    // Parks the pointer on the last pixel, (Width - 1, Height - 1).
    moveTo(Width - 1, Height - 1);
    return true;
}

void XScreen::stop()
{
    // The manager and the bus go first, while the server they use is still up; stopping a Child
    // that never started does nothing.
    m_wm.stop();
    m_bus.stop();
    if (m_dpy) {
        XCloseDisplay(m_dpy);
        m_dpy = nullptr;
    }
    m_xvfb.stop();
}

void XScreen::pause(int ms)
{
    // XSync flushes the queued requests and waits until the server has handled them, so the sleep
    // starts after the event has arrived.
    XSync(m_dpy, False);
    sleepMs(ms);
}

void XScreen::moveTo(int x, int y)
{
    XTestFakeMotionEvent(m_dpy, 0, x, y, CurrentTime);
    pause(30);
}

void XScreen::buttonAt(int x, int y, bool down)
{
    // The button event happens wherever the pointer is; x and y are not sent, so callers move
    // there first.
    XTestFakeButtonEvent(m_dpy, 1, down ? True : False, CurrentTime);
    pause(down ? 40 : 60);
}

void XScreen::click(int x, int y)
{
    // The pointer comes to rest first, as a hand's does: the control under it is entered.
    moveTo(x - 3, y - 2);
    moveTo(x, y);
    pause(80);
    buttonAt(x, y, true);
    buttonAt(x, y, false);
}

void XScreen::doubleClick(int x, int y)
{
    moveTo(x, y);
    pause(80);
    buttonAt(x, y, true);
    buttonAt(x, y, false);
    buttonAt(x, y, true);
    buttonAt(x, y, false);
}

void XScreen::drag(int fromX, int fromY, int toX, int toY)
{
    moveTo(fromX, fromY);
    pause(80);
    buttonAt(fromX, fromY, true);
    // With 12 steps from (0,0) to (120,60) the pointer passes (10,5), (20,10) and so on, up to
    // (120,60); integer division truncates the steps in between.
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i)
        moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    pause(80);
    buttonAt(toX, toY, false);
}

void XScreen::press(unsigned long keysym)
{
    const KeyCode code = XKeysymToKeycode(m_dpy, keysym);
    XTestFakeKeyEvent(m_dpy, code, True, CurrentTime);
    pause(30);
    XTestFakeKeyEvent(m_dpy, code, False, CurrentTime);
    pause(60);
}

void XScreen::typeText(const std::string &ascii)
{
    // Shift is held only around the keys of upper-case letters.
    const KeyCode shiftCode = XKeysymToKeycode(m_dpy, XK_Shift_L);
    for (char c : ascii) {
        KeySym sym = 0;
        bool shift = false;
        if (!keysymOf(c, sym, shift))
            continue;
        if (shift)
            XTestFakeKeyEvent(m_dpy, shiftCode, True, CurrentTime);
        press(sym);
        if (shift)
            XTestFakeKeyEvent(m_dpy, shiftCode, False, CurrentTime);
    }
    pause(50);
}

std::vector<ShownWindow> XScreen::windows()
{
    std::vector<ShownWindow> out;
    const Window root = DefaultRootWindow(m_dpy);
    Window rootRet = 0, parentRet = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_dpy, root, &rootRet, &parentRet, &children, &count))
        return out;
    // Each top-level window with the titled windows inside it (a window manager's frame holds
    // the program's window).
    std::function<void(Window, int, bool)> visit = [&](Window w, int stackIndex, bool topLevel) {
        XWindowAttributes a;
        // A window that is not viewable is skipped together with all its children.
        if (!XGetWindowAttributes(m_dpy, w, &a) || a.map_state != IsViewable)
            return;
        const std::string title = textProperty(m_dpy, w);
        // An untitled window is listed only when it is a top-level override-redirect window;
        // otherwise it is only searched for titled children.
        if (!title.empty() || (topLevel && a.override_redirect)) {
            ShownWindow s;
            s.id = w;
            s.title = title;
            int rx = 0, ry = 0;
            Window dummy = 0;
            XTranslateCoordinates(m_dpy, w, root, 0, 0, &rx, &ry, &dummy);
            s.frame = {rx, ry, a.width, a.height};
            s.stackIndex = stackIndex;
            s.overrideRedirect = topLevel && a.override_redirect;
            out.push_back(s);
        }
        Window r2 = 0, p2 = 0, *kids = nullptr;
        unsigned int n = 0;
        if (XQueryTree(m_dpy, w, &r2, &p2, &kids, &n)) {
            for (unsigned int i = 0; i < n; ++i)
                visit(kids[i], stackIndex, false);
            if (kids)
                XFree(kids);
        }
    };
    for (unsigned int i = 0; i < count; ++i)
        visit(children[i], int(i), true);
    if (children)
        XFree(children);
    return out;
}

ShownWindow XScreen::topWindow()
{
    ShownWindow best;
    best.stackIndex = -1;
    for (const ShownWindow &w : windows()) {
        // Popups, untitled windows and windows under 50 by 50 pixels are ignored. With ">=", among
        // equal stack indices the window found last wins, which is a titled window inside a frame
        // rather than the frame itself.
        if (w.overrideRedirect || w.title.empty() || w.frame.w < 50 || w.frame.h < 50)
            continue;
        if (w.stackIndex >= best.stackIndex)
            best = w;
    }
    // stackIndex stays -1 when no window qualifies.
    return best;
}

std::vector<uint32_t> XScreen::grab(const Rect &r)
{
    std::vector<uint32_t> out;
    XImage *img = XGetImage(m_dpy, DefaultRootWindow(m_dpy), r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes,
                            ZPixmap);
    if (!img)
        return out;
    // The mask keeps the low 24 bits, which pixel and saveScreen read as 0xRRGGBB.
    out.reserve(size_t(r.w) * size_t(r.h));
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            out.push_back(uint32_t(XGetPixel(img, x, y)) & 0xFFFFFFu);
    XDestroyImage(img);
    return out;
}

Rgb XScreen::pixel(int x, int y)
{
    const std::vector<uint32_t> p = grab({x, y, 1, 1});
    // An empty grab (no image for that point) gives a default Rgb.
    if (p.empty())
        return {};
    // For example, 0x336699 gives red 0x33, green 0x66, blue 0x99.
    return {int((p[0] >> 16) & 0xFF), int((p[0] >> 8) & 0xFF), int(p[0] & 0xFF)};
}

bool XScreen::saveScreen(const std::string &path)
{
    const std::vector<uint32_t> all = grab({0, 0, Width, Height});
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f || all.empty()) {
        if (f)
            std::fclose(f);
        return false;
    }
    // A binary PPM: a text header, then 3 bytes for each pixel, row by row.
    std::fprintf(f, "P6\n%d %d\n255\n", Width, Height);
    for (uint32_t p : all) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, f);
    }
    // fclose also reports buffered writes that failed.
    return std::fclose(f) == 0;
}

void XScreen::wheel(int x, int y, int notches)
{
    moveTo(x, y);
    pause(80);
    // Positive notches press button 5 and negative ones press button 4, once per notch, each as a
    // press and a release.
    const unsigned int button = notches > 0 ? 5 : 4;
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(m_dpy, button, True, CurrentTime);
        pause(20);
        XTestFakeButtonEvent(m_dpy, button, False, CurrentTime);
        pause(40);
    }
}

namespace {

std::vector<unsigned long> listProperty(Display *dpy, Window w, const char *name, Atom type)
{
    std::vector<unsigned long> out;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, name, False), 0, 4096, False, type, &actual, &format, &count,
                           &after, &data)
            == Success
        && data) {
        // Only 32-bit properties are read; Xlib hands format-32 data back as an array of long,
        // whatever the platform's width.
        if (format == 32)
            for (unsigned long i = 0; i < count; ++i)
                out.push_back(reinterpret_cast<unsigned long *>(data)[i]);
        XFree(data);
    }
    return out;
}

} // namespace

std::vector<WindowId> XScreen::managedWindows()
{
    // The manager's list of the windows it manages, in stacking order; it is empty when no manager
    // sets it.
    return listProperty(m_dpy, DefaultRootWindow(m_dpy), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

std::vector<WindowId> XScreen::taskbarEntries()
{
    const Atom skip = XInternAtom(m_dpy, "_NET_WM_STATE_SKIP_TASKBAR", False);
    std::vector<WindowId> out;
    for (WindowId w : managedWindows()) {
        const std::vector<unsigned long> states = listProperty(m_dpy, w, "_NET_WM_STATE", XA_ATOM);
        // A managed window counts as a taskbar entry unless its _NET_WM_STATE includes the
        // skip-taskbar state.
        if (std::find(states.begin(), states.end(), skip) == states.end())
            out.push_back(w);
    }
    return out;
}

bool XScreen::iconic(WindowId w)
{
    const std::vector<unsigned long> state = listProperty(m_dpy, w, "WM_STATE", XInternAtom(m_dpy, "WM_STATE", False));
    // The first field of WM_STATE is the ICCCM state; a window without the property is neither
    // iconic nor normal.
    return !state.empty() && state[0] == IconicState;
}

std::string XScreen::statesOf(WindowId w)
{
    std::string out;
    // Builds a readable line: the names of the window's EWMH states, then its size and position on
    // the root, such as " 640x480+10+20".
    for (unsigned long atom : listProperty(m_dpy, w, "_NET_WM_STATE", XA_ATOM)) {
        if (char *name = XGetAtomName(m_dpy, atom)) {
            out += std::string(" ") + name;
            XFree(name);
        }
    }
    XWindowAttributes at{};
    Window child = 0;
    int x = 0, y = 0;
    if (XGetWindowAttributes(m_dpy, w, &at) && XTranslateCoordinates(m_dpy, w, DefaultRootWindow(m_dpy), 0, 0, &x, &y, &child))
        out += " " + std::to_string(at.width) + "x" + std::to_string(at.height) + "+" + std::to_string(x) + "+" + std::to_string(y);
    return out;
}

bool XScreen::normal(WindowId w)
{
    const std::vector<unsigned long> state = listProperty(m_dpy, w, "WM_STATE", XInternAtom(m_dpy, "WM_STATE", False));
    return !state.empty() && state[0] == NormalState;
}

std::string XScreen::titleOf(WindowId w)
{
    return textProperty(m_dpy, w);
}

WindowId XScreen::activeWindow()
{
    const std::vector<unsigned long> active = listProperty(m_dpy, DefaultRootWindow(m_dpy), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // 0 when no manager sets the active window.
    return active.empty() ? 0 : active[0];
}

// A request to the window manager about `w`, as a pager, a task bar or the window itself sends it.
void XScreen::askManager(WindowId w, const char *messageType, long first, long second)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(m_dpy, messageType, False);
    event.xclient.format = 32;
    // The meaning of the two longs depends on messageType. The message goes to the root with the
    // substructure masks, which is how the manager receives such requests.
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    XSendEvent(m_dpy, DefaultRootWindow(m_dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    pause(50);
}

void XScreen::minimise(WindowId w)
{
    askManager(w, "WM_CHANGE_STATE", IconicState, 0);
}

void XScreen::activate(WindowId w)
{
    // From a pager or task bar: the learner's own request.
    askManager(w, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
}

bool XScreen::waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    const auto end = Clock::now() + timeout;
    while (true) {
        // The condition is tested before the clock, so it is always tried at least once even with
        // a zero timeout. It is polled every 20 ms.
        if (condition())
            return true;
        if (Clock::now() > end)
            return false;
        sleepMs(20);
    }
}

void XScreen::settle(const Rect &r, std::chrono::milliseconds quiet, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    std::vector<uint32_t> last = grab(r);
    auto since = Clock::now();
    while (Clock::now() < end) {
        sleepMs(25);
        std::vector<uint32_t> now = grab(r);
        if (now != last) {
            last = std::move(now);
            since = Clock::now();
        } else if (Clock::now() - since >= quiet) {
            return;
        }
    }
}

bool XScreen::changes(const Rect &r, const std::vector<uint32_t> &before, std::chrono::milliseconds timeout)
{
    // True as soon as the region differs from "before" within the timeout.
    return waitUntil([&] { return grab(r) != before; }, timeout);
}

} // namespace xwalk
