#pragma once
// What the X routines of this layer share: a trap for the errors of windows that vanish while
// they are looked at, and the reading of list properties. Include it after the Qt headers:
// Xlib's macros (None, Bool, Status, ...) would break them.
#include <QList>

#include <X11/Xlib.h>

namespace platform::x11 {

// Xlib's default handler would end the program on such an error; while a trap stands the
// errors are counted instead (on the user-interface thread).
class ErrorTrap
{
public:
    ErrorTrap();
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

    int errors() const;
    void clear();

private:
    XErrorHandler m_previous;
};

// A property of 32-bit items (windows or atoms) as a list; empty when the window has none.
QList<unsigned long> ListProperty(Display *d, Window w, Atom property, Atom type);

} // namespace platform::x11
