// What the program tells a window manager of its windows, against real windows on a private X
// server: the states it adds before a window is mapped keep those the window had, the owner
// it writes, the minimised state it reads back from the server, and which of the toolkit's
// events hand the keyboard on.
#include "platform/X11WindowGroup.h"

#include "XServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// Xlib last: its macros would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

class X11WindowGroup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With no Xvfb to run, each test is skipped and d stays null, so TearDown closes nothing.
        if (!xwalk::XServer::installed())
            GTEST_SKIP() << "Xvfb is not installed (scripts/deps.sh installs it)";
        std::string error;
        // A private 320 by 240 server, so no test touches the display of the session.
        ASSERT_TRUE(m_server.start(320, 240, std::string(), error)) << error;
        d = XOpenDisplay(m_server.displayName().c_str());
        ASSERT_NE(d, nullptr);
    }

    void TearDown() override
    {
        if (d)
            XCloseDisplay(d);
    }

    // A plain 100 by 100 window at the origin of the root, left unmapped so its properties can be
    // set and read before any window manager would see it.
    Window window() { return XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 100, 100, 0, 0, 0); }
    Atom atom(const char *name) { return XInternAtom(d, name, False); }

    // Reads the window's _NET_WM_STATE atoms; a window without the property gives an empty list.
    // Xlib hands 32-bit items back as longs, hence the cast to unsigned long.
    std::vector<Atom> states(Window w)
    {
        std::vector<Atom> out;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(d, w, atom("_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                               &data) == Success && data) {
            const auto *atoms = reinterpret_cast<const unsigned long *>(data);
            out.assign(atoms, atoms + count);
            XFree(data);
        }
        return out;
    }

    Display *d = nullptr;

private:
    xwalk::XServer m_server;
};

TEST_F(X11WindowGroup, MarksAreAddedOnceToTheStatesAWindowHas)
{
    const Window w = window();
    const Atom modal = atom("_NET_WM_STATE_MODAL");
    XChangeProperty(d, w, atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&modal), 1);
    // Marking twice must not list any state twice, and the modal state set beforehand must stay.
    for (int i = 0; i < 2; ++i)
        platform::MarkUnmappedWindow(d, w, {true, true});
    // Both flags set: skip-taskbar and skip-pager from the first flag, fullscreen from the second.
    std::vector<Atom> want = {modal, atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER"),
                              atom("_NET_WM_STATE_FULLSCREEN")};
    std::vector<Atom> got = states(w);
    std::sort(want.begin(), want.end());
    // Sorted because the order of the atoms in the property is not part of what is checked.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);

    // The backdrop: full screen, and on the task bar.
    const Window backdrop = window();
    platform::MarkUnmappedWindow(d, backdrop, {false, true});
    EXPECT_EQ(states(backdrop), std::vector<Atom>{atom("_NET_WM_STATE_FULLSCREEN")});
    const Window plain = window();
    platform::MarkUnmappedWindow(d, plain, {false, false});
    EXPECT_TRUE(states(plain).empty());
}

TEST_F(X11WindowGroup, TheOwnerIsWrittenAndTheMinimisedStateReadFromTheServer)
{
    const Window owner = window(), w = window();
    platform::SetTransientFor(d, w, owner);
    Window written = 0;
    ASSERT_TRUE(XGetTransientForHint(d, w, &written));
    EXPECT_EQ(written, owner);

    const Atom wmState = atom("WM_STATE");
    // A window with no WM_STATE property counts as not minimised.
    EXPECT_FALSE(platform::IsIconic(d, w)) << "a window no manager took on";
    for (const long state : {long(IconicState), long(NormalState), long(WithdrawnState)}) {
        const long value[2] = {state, 0};
        XChangeProperty(d, w, wmState, wmState, 32, PropModeReplace, reinterpret_cast<const unsigned char *>(value), 2);
        // Only IconicState counts as minimised; normal and withdrawn do not.
        EXPECT_EQ(platform::IsIconic(d, w), state == IconicState) << state;
    }
    // Window 0 gives false.
    EXPECT_FALSE(platform::IsIconic(d, 0));
}

TEST_F(X11WindowGroup, TheKeyboardHandedOnIsToldFromOtherEvents)
{
    // Events as the toolkit's connection delivers them: 32 bytes, the type first.
    const auto event = [](uint8_t type, uint32_t messageType = 0, uint32_t datum = 0) {
        std::vector<unsigned char> bytes(32, 0);
        bytes[0] = type;
        // Byte 1 carries 32 as the format of a client message; the message type goes at offset 8
        // and its first datum at offset 12.
        bytes[1] = 32;
        std::memcpy(bytes.data() + 8, &messageType, 4);
        std::memcpy(bytes.data() + 12, &datum, 4);
        return bytes;
    };
    const uint32_t protocols = uint32_t(atom("WM_PROTOCOLS"));
    struct Case
    {
        const char *what;
        std::vector<unsigned char> bytes;
        bool handsOn;
    } cases[] = {
        {"FocusIn", event(FocusIn), true},
        {"FocusOut", event(FocusOut), true},
        {"FocusIn another client sent", event(FocusIn | 0x80), true},
        {"WM_TAKE_FOCUS", event(ClientMessage, protocols, uint32_t(atom("WM_TAKE_FOCUS"))), true},
        {"WM_DELETE_WINDOW", event(ClientMessage, protocols, uint32_t(atom("WM_DELETE_WINDOW"))), false},
        {"another client message", event(ClientMessage, uint32_t(atom("_NET_WM_STATE")),
                                         uint32_t(atom("WM_TAKE_FOCUS"))), false},
        {"KeyPress", event(KeyPress), false},
        {"PropertyNotify", event(PropertyNotify), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::IsKeyboardHandOver(d, c.bytes.data()), c.handsOn) << c.what;
    // A null event gives false.
    EXPECT_FALSE(platform::IsKeyboardHandOver(d, nullptr));
}

TEST_F(X11WindowGroup, WindowsAreOrderedAsTheServerStacksThem)
{
    const Window a = window(), b = window(), c = window();
    for (const Window w : {a, b, c})
        XMapWindow(d, w);
    // Raising a and lowering c makes the stack c, b, a from the bottom whatever the order of
    // creation.
    XRaiseWindow(d, a);
    XLowerWindow(d, c);
    // The sync makes the server carry out the requests before the stack is read.
    XSync(d, False);
    // The windows are passed in another order than the stack, so the result must come from the
    // server.
    EXPECT_EQ(platform::StackedLowestFirst(d, {a, b, c}), (QList<unsigned long>{c, b, a}));
    // A window the server does not know comes first.
    EXPECT_EQ(platform::StackedLowestFirst(d, {a, 12345}), (QList<unsigned long>{12345, a}));
}

} // namespace
