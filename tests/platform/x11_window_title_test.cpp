// Renaming and raising another program's window, against real windows of another client on a
// private X server that each test starts: the window is found by its title, renamed, and
// activated by the window manager's request or, with no manager, raised and given the focus.
#include "platform/X11WindowTitle.h"

#include "XServer.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Xlib last: its macros would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The window tests' own server, as the program walk's: Xvfb on a display it picks itself.
struct PrivateXServer
{
    // Empty when the server runs, else why it does not.
    std::string start()
    {
        std::string error;
        if (!m_server.start(640, 480, std::string(), error))
            return error;
        name = QByteArray::fromStdString(m_server.displayName());
        return {};
    }

    QByteArray name;

private:
    xwalk::XServer m_server;
};

// The other program: its own connection and its windows.
class OtherProgram
{
public:
    explicit OtherProgram(const QByteArray &display) : d(XOpenDisplay(display.constData())) {}
    ~OtherProgram()
    {
        if (d)
            XCloseDisplay(d);
    }

    // A shown window; the title as _NET_WM_NAME and WM_NAME, or (legacyOnly) WM_NAME alone.
    Window window(const QString &title, int x, bool legacyOnly = false)
    {
        const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), x, 20, 200, 120, 0, 0, 0xffffff);
        QByteArray utf8 = title.toUtf8();
        char *list[] = {utf8.data()};
        XTextProperty property{};
        // Compound text, as older programs write a title that is not Latin-1.
        if (Xutf8TextListToTextProperty(d, list, 1, XCompoundTextStyle, &property) >= Success) {
            XSetWMName(d, w, &property);
            XFree(property.value);
        }
        if (!legacyOnly)
            XChangeProperty(d, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()));
        XMapWindow(d, w);
        XSync(d, False);
        return w;
    }

    Atom atom(const char *name) { return XInternAtom(d, name, False); }

    QString netName(Window w)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        QString out;
        if (XGetWindowProperty(d, w, atom("_NET_WM_NAME"), 0, 1024, False, atom("UTF8_STRING"), &type, &format, &count,
                               &after, &data) == Success && data) {
            out = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(count));
            XFree(data);
        }
        return out;
    }

    QString wmName(Window w)
    {
        XTextProperty property{};
        QString out;
        if (XGetWMName(d, w, &property) && property.value) {
            char **list = nullptr;
            int n = 0;
            if (Xutf8TextPropertyToTextList(d, &property, &list, &n) >= Success && n > 0)
                out = QString::fromUtf8(list[0]);
            if (list)
                XFreeStringList(list);
            XFree(property.value);
        }
        return out;
    }

    Window topmost()
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n);
        const Window top = n ? children[n - 1] : 0;
        if (children)
            XFree(children);
        return top;
    }

    Window focus()
    {
        Window w = 0;
        int revert = 0;
        XGetInputFocus(d, &w, &revert);
        return w;
    }

    Display *d;
};

// Only a machine without Xvfb may skip; a server that is there must start.
#define START_X_SERVER(server)                                                                                        \
    if (!xwalk::XServer::installed())                                                                                 \
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): no X server to test against";                  \
    PrivateXServer server;                                                                                            \
    if (const std::string why = server.start(); !why.empty())                                                         \
    FAIL() << why

TEST(X11WindowTitle, WithoutAWindowManagerTheWindowIsRenamedRaisedAndFocused)
{
    START_X_SERVER(server);
    OtherProgram other(server.name);
    ASSERT_TRUE(other.d);
    const Window dictionary = other.window(QStringLiteral("Słownik"), 20);
    const Window above = other.window(QStringLiteral("Inne okno"), 60);
    ASSERT_EQ(other.topmost(), above);

    EXPECT_TRUE(platform::RetitleAndActivateWindow(QStringLiteral("Słownik"), QStringLiteral("xxxHund"), server.name));
    XSync(other.d, False);
    EXPECT_EQ(other.netName(dictionary), "xxxHund");
    EXPECT_EQ(other.wmName(dictionary), "xxxHund");
    EXPECT_EQ(other.topmost(), dictionary);
    EXPECT_EQ(other.focus(), dictionary);
    EXPECT_EQ(other.netName(above), "Inne okno");

    // Renamed, it answers to its new title only; the next word renames it again.
    EXPECT_FALSE(platform::RetitleAndActivateWindow(QStringLiteral("Słownik"), QStringLiteral("xxxKatze"), server.name));
    EXPECT_TRUE(platform::RetitleAndActivateWindow(QStringLiteral("xxxHund"), QStringLiteral("xxxżółw"), server.name));
    EXPECT_EQ(other.netName(dictionary), "xxxżółw");
}

TEST(X11WindowTitle, WhichTitlesNameTheWindow)
{
    START_X_SERVER(server);
    OtherProgram other(server.name);
    ASSERT_TRUE(other.d);
    const Window legacy = other.window(QStringLiteral("Słownik łaciński"), 20, true);
    other.window(QStringLiteral("Słownik"), 100);
    other.window(QString(), 180);
    struct Case { const char *title; bool found; };
    // The whole title and nothing else; an empty title names no window, even an untitled one.
    for (const Case c : {Case{"Słownik łaciński", true}, Case{"Słownik łac", false}, Case{"słownik", false},
                         Case{"", false}, Case{"Nie ma takiego", false}}) {
        const QString title = QString::fromUtf8(c.title);
        EXPECT_EQ(platform::RetitleAndActivateWindow(title, title, server.name), c.found) << c.title;
    }
    // A window titled only the older way is renamed both ways.
    ASSERT_TRUE(platform::RetitleAndActivateWindow(QStringLiteral("Słownik łaciński"), QStringLiteral("xxxrosa"), server.name));
    EXPECT_EQ(other.wmName(legacy), "xxxrosa");
    EXPECT_EQ(other.netName(legacy), "xxxrosa");
}

TEST(X11WindowTitle, AWindowManagerIsAskedToActivateTheWindow)
{
    START_X_SERVER(server);
    OtherProgram other(server.name);
    OtherProgram manager(server.name);
    ASSERT_TRUE(other.d && manager.d);
    const Window dictionary = other.window(QStringLiteral("Słownik"), 20);
    // The manager: it frames its clients, lists them and says it takes activation requests.
    const Window root = DefaultRootWindow(manager.d);
    const Window frame = XCreateSimpleWindow(manager.d, root, 0, 0, 260, 180, 0, 0, 0);
    XReparentWindow(manager.d, dictionary, frame, 4, 24);
    XMapWindow(manager.d, frame);
    const unsigned long supported[] = {manager.atom("_NET_ACTIVE_WINDOW"), manager.atom("_NET_CLIENT_LIST")};
    XChangeProperty(manager.d, root, manager.atom("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(supported), 2);
    const unsigned long clients[] = {dictionary};
    XChangeProperty(manager.d, root, manager.atom("_NET_CLIENT_LIST"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(clients), 1);
    XSelectInput(manager.d, root, SubstructureRedirectMask);
    XSync(manager.d, False);
    const Window focusBefore = other.focus();

    ASSERT_TRUE(platform::RetitleAndActivateWindow(QStringLiteral("Słownik"), QStringLiteral("xxxHund"), server.name));
    EXPECT_EQ(other.netName(dictionary), "xxxHund");
    // The request went out before the call returned (its connection was synced): one round
    // trip of the manager's own connection brings it into the manager's queue.
    XSync(manager.d, False);
    bool asked = false;
    XEvent e;
    while (!asked && XCheckTypedEvent(manager.d, ClientMessage, &e)) {
        if (e.xclient.message_type == manager.atom("_NET_ACTIVE_WINDOW")) {
            asked = true;
            EXPECT_EQ(e.xclient.window, dictionary);
            EXPECT_EQ(e.xclient.data.l[0], 2);
        }
    }
    EXPECT_TRUE(asked);
    // The focus is the manager's to give.
    EXPECT_EQ(other.focus(), focusBefore);
}

TEST(X11WindowTitle, WithoutAnXServerNothingHappens)
{
    // Wayland with no X server: no display to connect to.
    const QByteArray saved = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    EXPECT_FALSE(platform::RetitleAndActivateWindow(QStringLiteral("Słownik"), QStringLiteral("xxxHund")));
    if (!saved.isNull())
        qputenv("DISPLAY", saved);
}

} // namespace
