#include "platform/X11WindowGroup.h"

#include <algorithm>

// Xlib last: its macros (None, Bool, Status, ...) would break the Qt headers.
#include "platform/X11Property.h"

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

} // namespace

void SetTransientFor(_XDisplay *display, unsigned long window, unsigned long owner)
{
    if (!display || !window || !owner || window == owner)
        return;
    x11::ErrorTrap trap;
    Window current = 0;
    if (XGetTransientForHint(display, Window(window), &current) && current == Window(owner))
        return;
    XSetTransientForHint(display, Window(window), Window(owner));
    XFlush(display);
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
