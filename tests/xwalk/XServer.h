#pragma once
// The one way a test gets an X server of its own: Xvfb on a display it picks itself and tells
// through -displayfd (no guessed number, no race with the other servers on the machine), kept
// up with -noreset so that a client that disconnects does not reset it under the next one.
// No Xlib here: its macros (Bool, Status) break Qt's headers, which tests include beside this.
#include "ChildProcess.h"

#include <string>

namespace xwalk {

class XServer
{
public:
    XServer() = default;
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;
    ~XServer() { stop(); }

    // Whether Xvfb is in PATH at all: a machine without it has no server to test against.
    static bool installed();

    // Starts Xvfb with one `width` x `height` screen of 24 bits, its output going to `logFile`
    // ("" = nowhere). True once it accepts connections; false with `error` set otherwise.
    bool start(int width, int height, const std::string &logFile, std::string &error);
    void stop();
    bool running() { return m_process.running(); }
    // ":N", for XOpenDisplay and a client's DISPLAY.
    std::string displayName() const { return m_displayName; }

private:
    Child m_process;
    std::string m_displayName;
};

} // namespace xwalk
