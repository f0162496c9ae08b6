#include "platform/X11WindowTitle.h"

#include <QList>

// Xlib last: its macros (None, Bool, Status, ...) would break the Qt headers.
#include "platform/X11Property.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace platform {

namespace {

using x11::ListProperty;

class Connection
{
public:
    explicit Connection(const QByteArray &name) : m_display(XOpenDisplay(name.isEmpty() ? nullptr : name.constData())) {}
    ~Connection()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    Display *get() const { return m_display; }

private:
    Display *m_display;
};

struct Atoms
{
    explicit Atoms(Display *d)
        : utf8(XInternAtom(d, "UTF8_STRING", False)),
          netWmName(XInternAtom(d, "_NET_WM_NAME", False)),
          netActiveWindow(XInternAtom(d, "_NET_ACTIVE_WINDOW", False)),
          netSupported(XInternAtom(d, "_NET_SUPPORTED", False)),
          netClientList(XInternAtom(d, "_NET_CLIENT_LIST", False))
    {
    }
    Atom utf8, netWmName, netActiveWindow, netSupported, netClientList;
};

// _NET_WM_NAME when the window has one, else WM_NAME in whatever encoding it was written.
QString titleOf(Display *d, Window w, const Atoms &atoms)
{
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(d, w, atoms.netWmName, 0, 65536, False, atoms.utf8, &actual, &format, &count, &after, &data)
            == Success
        && data) {
        const bool utf8 = actual == atoms.utf8 && format == 8;
        const QString title = utf8 ? QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(count)) : QString();
        XFree(data);
        if (utf8)
            return title;
    }
    XTextProperty property{};
    if (!XGetWMName(d, w, &property) || !property.value)
        return QString();
    QString title;
    char **list = nullptr;
    int items = 0;
    if (Xutf8TextPropertyToTextList(d, &property, &list, &items) >= Success && items > 0 && list)
        title = QString::fromUtf8(list[0]);
    if (list)
        XFreeStringList(list);
    XFree(property.value);
    return title;
}

// The window manager's list of its clients first; then the windows the root holds and,
// under a manager that puts each client into a frame of its own, the windows inside those.
Window findTopLevel(Display *d, const QString &title, const Atoms &atoms)
{
    const Window root = DefaultRootWindow(d);
    for (unsigned long w : ListProperty(d, root, atoms.netClientList, XA_WINDOW))
        if (titleOf(d, Window(w), atoms) == title)
            return Window(w);
    QList<Window> level{root};
    for (int depth = 0; depth < 3 && !level.isEmpty(); ++depth) {
        QList<Window> next;
        for (Window parent : level) {
            Window rootReturn = 0, parentReturn = 0;
            Window *children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(d, parent, &rootReturn, &parentReturn, &children, &count))
                continue;
            for (unsigned int i = 0; i < count; ++i)
                next.append(children[i]);
            if (children)
                XFree(children);
        }
        for (Window w : next)
            if (titleOf(d, w, atoms) == title)
                return w;
        level = next;
    }
    return 0;
}

void setTitle(Display *d, Window w, const QString &newTitle, const Atoms &atoms)
{
    QByteArray utf8 = newTitle.toUtf8();
    XChangeProperty(d, w, atoms.netWmName, atoms.utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()));
    char *list[] = {utf8.data()};
    XTextProperty property{};
    if (Xutf8TextListToTextProperty(d, list, 1, XStdICCTextStyle, &property) >= Success) {
        XSetWMName(d, w, &property);
        XFree(property.value);
    }
}

void activate(Display *d, Window w, const Atoms &atoms)
{
    const Window root = DefaultRootWindow(d);
    if (ListProperty(d, root, atoms.netSupported, XA_ATOM).contains(atoms.netActiveWindow)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = atoms.netActiveWindow;
        event.xclient.format = 32;
        // Source 2: asked for on the learner's behalf, as a task bar does, which window
        // managers honour without weighing it against their focus-stealing rules.
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        return;
    }
    // No manager takes the request: the window is raised and given the focus directly. A
    // window that is not shown stays hidden, as its program wants it.
    XRaiseWindow(d, w);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(d, w, &attributes) && attributes.map_state == IsViewable)
        XSetInputFocus(d, w, RevertToParent, CurrentTime);
}

} // namespace

bool RetitleAndActivateWindow(const QString &title, const QString &newTitle, const QByteArray &display)
{
    if (title.isEmpty())
        return false;
    if (display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return false; // Wayland alone, or no window system at all
    const Connection connection(display);
    Display *d = connection.get();
    if (!d)
        return false;
    x11::ErrorTrap trap;
    const Atoms atoms(d);
    const Window w = findTopLevel(d, title, atoms);
    XSync(d, False);
    if (!w)
        return false;
    // Windows that closed while the search looked at them are no failure of this one.
    trap.clear();
    setTitle(d, w, newTitle, atoms);
    activate(d, w, atoms);
    XSync(d, False);
    return trap.errors() == 0;
}

} // namespace platform
