#pragma once
// A program's windows on an X desktop: which window another belongs to, and the order in which
// the windows stand on the screen. Both work on the connection the caller's windows
// live on (the toolkit's own), so that they come in order with its requests.
#include <QList>

struct _XDisplay;

namespace platform {

// Makes `window` transient for `owner` (WM_TRANSIENT_FOR): task bars leave it out, and window
// managers keep it above the owner and minimise and bring it back with it. Written once the
// window is mapped, as the toolkit clears it while it maps a window of its own kind.
void SetTransientFor(_XDisplay *display, unsigned long window, unsigned long owner);

// `windows` in the order they stand on the screen, the lowest first, whether or not a window
// manager has put them into frames of its own. Windows the server does not know come first.
QList<unsigned long> StackedLowestFirst(_XDisplay *display, const QList<unsigned long> &windows);

} // namespace platform
