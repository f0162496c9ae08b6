/*
 * Counts X errors instead of letting Xlib's handler run, and reads 32-bit list properties. Every
 * ErrorTrap shares one counter, which constructing a trap or calling clear() resets to zero; the
 * destructor puts back whatever handler stood before.
 */
#include "platform/X11Property.h"

namespace platform::x11 {

namespace {

int trappedErrors = 0;

int countError(Display *, XErrorEvent *)
{
    ++trappedErrors;
    return 0;
}

} // namespace

ErrorTrap::ErrorTrap() : m_previous(XSetErrorHandler(countError))
{
    trappedErrors = 0;
}

ErrorTrap::~ErrorTrap()
{
    XSetErrorHandler(m_previous);
}

int ErrorTrap::errors() const
{
    return trappedErrors;
}

void ErrorTrap::clear()
{
    trappedErrors = 0;
}

QList<unsigned long> ListProperty(Display *d, Window w, Atom property, Atom type)
{
    QList<unsigned long> out;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    // The length is counted in 32-bit units; a property of another type or format is read but
    // yields an empty list.
    if (XGetWindowProperty(d, w, property, 0, 65536, False, type, &actual, &format, &count, &after, &data) == Success
        && data) {
        if (actual == type && format == 32) {
            const auto *items = reinterpret_cast<const unsigned long *>(data);
            for (unsigned long i = 0; i < count; ++i)
                out.append(items[i]);
        }
        XFree(data);
    }
    return out;
}

} // namespace platform::x11
