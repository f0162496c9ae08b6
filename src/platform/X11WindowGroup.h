#pragma once
// A program's windows on an X desktop, as a window manager reads them: which window another
// belongs to, what a task bar and a pager are to leave out, which windows fill the screen, and
// the order in which the windows stand. Everything works on the connection the caller's
// windows live on (the toolkit's own), so that it comes in order with the toolkit's requests.
#include <QList>

struct _XDisplay;

namespace platform {

// What a window manager is to know of a window before it maps it (_NET_WM_STATE).
struct WindowMarks
{
    bool offTaskbar = false; // neither a task bar nor a pager lists it
    bool fullScreen = false; // it fills the screen, above every panel
};

// Adds `marks` to the states of a window that is not mapped yet, keeping the states the window
// has: a toolkit merges its own into them as it maps the window, and the window manager reads
// them all when it takes the window on.
void MarkUnmappedWindow(_XDisplay *display, unsigned long window, WindowMarks marks);

// Makes `window` transient for `owner` (WM_TRANSIENT_FOR): window managers keep it above the
// owner, and minimise and bring it back with it.
void SetTransientFor(_XDisplay *display, unsigned long window, unsigned long owner);

// While one stands, no other client's requests are served: what this connection writes in the
// meantime is all there by the time a window manager reads of a map it asked for. Nested
// holds release the server with the outermost one.
class ServerHold
{
public:
    explicit ServerHold(_XDisplay *display);
    ~ServerHold();
    ServerHold(const ServerHold &) = delete;
    ServerHold &operator=(const ServerHold &) = delete;

private:
    _XDisplay *m_display;
};

// Whether the window manager has `window` minimised now (WM_STATE iconic), asked of the server
// itself: the reports of what the manager did may still be on their way.
bool IsIconic(_XDisplay *display, unsigned long window);

// Whether an event as the toolkit's connection delivers it (an xcb event) hands the keyboard
// to or from one of the program's windows: FocusIn, FocusOut, or the manager's asking a window
// to take the keyboard (WM_TAKE_FOCUS).
bool IsKeyboardHandOver(_XDisplay *display, const void *event);

// `windows` in the order they stand on the screen, the lowest first, whether or not a window
// manager has put them into frames of its own. Windows the server does not know come first.
QList<unsigned long> StackedLowestFirst(_XDisplay *display, const QList<unsigned long> &windows);

} // namespace platform
