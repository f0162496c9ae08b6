#include "platform/X11WindowGroup.h"

#include <algorithm>
#include <cstring>

// Xlib last: its macros (None, Bool, Status, ...) would break the Qt headers.
#include "platform/X11Property.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace platform {

namespace {

// The child of the root that holds `w` (a window manager's frame, or `w` itself); 0 when the
// window is gone.
Window topLevelOf(Display *d, Window w)
{
    const Window root = DefaultRootWindow(d);
    for (int depth = 0; depth < 16 && w; ++depth) {
        Window rootReturn = 0, parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &rootReturn, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root)
            return w;
        w = parent;
    }
    return 0;
}

// The server is held by this connection as long as any ServerHold stands; one program, one
// user-interface thread.
int g_holds = 0;

} // namespace

void MarkUnmappedWindow(_XDisplay *display, unsigned long window, WindowMarks marks)
{
    if (!display || !window || (!marks.offTaskbar && !marks.fullScreen))
        return;
    x11::ErrorTrap trap;
    const Atom netWmState = XInternAtom(display, "_NET_WM_STATE", False);
    QList<unsigned long> states = x11::ListProperty(display, Window(window), netWmState, XA_ATOM);
    const auto add = [&states](Atom a) {
        if (!states.contains(a))
            states.append(a);
    };
    if (marks.offTaskbar) {
        add(XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False));
        add(XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False));
    }
    if (marks.fullScreen)
        add(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
    XChangeProperty(display, Window(window), netWmState, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(states.constData()), int(states.size()));
}

void SetTransientFor(_XDisplay *display, unsigned long window, unsigned long owner)
{
    if (!display || !window || !owner || window == owner)
        return;
    x11::ErrorTrap trap;
    XSetTransientForHint(display, Window(window), Window(owner));
}

ServerHold::ServerHold(_XDisplay *display) : m_display(display)
{
    if (m_display && g_holds++ == 0)
        XGrabServer(m_display);
}

ServerHold::~ServerHold()
{
    if (m_display && --g_holds == 0) {
        XUngrabServer(m_display);
        XFlush(m_display);
    }
}

bool IsIconic(_XDisplay *display, unsigned long window)
{
    if (!display || !window)
        return false;
    x11::ErrorTrap trap;
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const QList<unsigned long> state = x11::ListProperty(display, Window(window), wmState, wmState);
    return !state.isEmpty() && state.first() == IconicState;
}

bool IsKeyboardHandOver(_XDisplay *display, const void *event)
{
    if (!display || !event)
        return false;
    const auto *bytes = static_cast<const unsigned char *>(event);
    // An xcb event begins with its type; the high bit marks one another client sent.
    const int type = bytes[0] & 0x7f;
    if (type == FocusIn || type == FocusOut)
        return true;
    if (type != ClientMessage || bytes[1] != 32)
        return false;
    // A client message: its type at byte 8, its first 32-bit datum at byte 12.
    quint32 messageType = 0, protocol = 0;
    std::memcpy(&messageType, bytes + 8, sizeof messageType);
    std::memcpy(&protocol, bytes + 12, sizeof protocol);
    const Atom wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom wmTakeFocus = XInternAtom(display, "WM_TAKE_FOCUS", False);
    return messageType == wmProtocols && protocol == wmTakeFocus;
}

QList<unsigned long> StackedLowestFirst(_XDisplay *display, const QList<unsigned long> &windows)
{
    if (!display)
        return windows;
    x11::ErrorTrap trap;
    const Window root = DefaultRootWindow(display);
    Window rootReturn = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        return windows;
    // The root lists its children from the bottom up.
    QList<Window> stacking(children, children + count);
    if (children)
        XFree(children);
    QList<std::pair<qsizetype, unsigned long>> placed;
    for (unsigned long w : windows)
        placed.append({stacking.indexOf(topLevelOf(display, Window(w))), w});
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<unsigned long> out;
    for (const auto &p : placed)
        out.append(p.second);
    return out;
}

} // namespace platform
