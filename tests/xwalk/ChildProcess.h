#pragma once
// A process a test starts (an X server, a window manager, the program): ended when its owner
// goes, and by the kernel when the test program itself dies.
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace xwalk {

class Child
{
public:
    Child() = default;
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    ~Child() { stop(); }

    // argv[0] is looked up in PATH. `env` entries "NAME=value" are added to this environment;
    // stdout and stderr go to `logFile` ("" = /dev/null). `keepFd` stays open in the child.
    bool start(const std::vector<std::string> &argv, const std::vector<std::string> &env, const std::string &logFile,
               int keepFd = -1);
    pid_t pid() const { return m_pid; }
    bool running();
    // SIGTERM, then SIGKILL after `grace`; returns the wait status (-1 when never started).
    int stop(std::chrono::milliseconds grace = std::chrono::milliseconds(5000));
    // Waits for the process to end by itself; false on timeout.
    bool waitExit(std::chrono::milliseconds timeout, int &status);

private:
    pid_t m_pid = -1;
    int m_status = -1;
};

} // namespace xwalk
