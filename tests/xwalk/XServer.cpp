/*
 * Starts Xvfb as a child and learns the display it took from the pipe end passed with -displayfd,
 * read one byte at a time until a newline, end of pipe or the time bound. start calls stop first,
 * so a second start replaces the first server, and a failed or stopped one leaves displayName
 * empty.
 */
#include "XServer.h"

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <sstream>
#include <unistd.h>

namespace xwalk {

bool XServer::installed()
{
    const char *path = std::getenv("PATH");
    // An unset PATH reads as empty and finds nothing; empty entries are skipped rather than taken
    // as the current folder.
    std::istringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0)
            return true;
    return false;
}

bool XServer::start(int width, int height, const std::string &logFile, std::string &error)
{
    stop();
    int fds[2];
    if (pipe(fds) != 0) {
        error = "pipe failed";
        return false;
    }
    const std::vector<std::string> argv = {"Xvfb",     "-displayfd", std::to_string(fds[1]),
                                           "-screen",  "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
                                           "-nolisten", "tcp",       "-noreset"};
    if (!m_process.start(argv, {}, logFile, fds[1])) {
        close(fds[0]);
        close(fds[1]);
        error = "Xvfb could not be started";
        return false;
    }
    // The parent's write end is closed so that read meets end of file once Xvfb closes its own or
    // exits.
    close(fds[1]);
    // Xvfb writes the number once it takes connections; the pipe ends without one when it
    // gives up. Only a server that hangs meets the bound, which no load on the machine reaches.
    std::string number;
    constexpr int boundMs = 120000, stepMs = 100;
    for (int waited = 0; waited < boundMs;) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, stepMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready > 0) {
            char c = 0;
            const ssize_t n = read(fds[0], &c, 1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0 || c == '\n')
                break;
            number += c;
        } else {
            // Only empty polls count: 1200 steps of 100 ms make the bound, and an interrupted poll
            // repeats uncounted.
            waited += stepMs;
            if (!m_process.running())
                break;
        }
    }
    close(fds[0]);
    if (number.empty()) {
        error = "Xvfb did not start" + (logFile.empty() ? std::string() : " (see " + logFile + ")");
        m_process.stop();
        return false;
    }
    // The digits "12" before the newline give ":12".
    m_displayName = ":" + number;
    return true;
}

void XServer::stop()
{
    m_process.stop();
    m_displayName.clear();
}

} // namespace xwalk
