/*
 * Runs one test process: start forks, places the child in a process group of its own with its
 * output sent to a log, and executes argv. The parent keeps only the pid. running polls with
 * waitpid without blocking; once the child is reaped it stores the status and sets the pid to -1,
 * and both waitExit and stop rely on that. stop sends SIGTERM, waits for the grace time, then
 * kills the group and the process and reaps it.
 */
#include "ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace xwalk {

bool Child::start(const std::vector<std::string> &argv, const std::vector<std::string> &env,
                  const std::string &logFile, int keepFd)
{
    // Taken before fork: if the parent has already died before PR_SET_PDEATHSIG is set, getppid
    // differs and the child ends at once.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // Gone with the test program, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        // Its own process group lets stop reach, through -pid, whatever the child starts.
        setpgid(0, 0);
        const int out = open(logFile.empty() ? "/dev/null" : logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        const int in = open("/dev/null", O_RDONLY);
        if (in >= 0)
            dup2(in, 0);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepFd)
                close(fd);
        for (const std::string &e : env)
            putenv(strdup(e.c_str()));
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails; 127 is the same code used for a dead parent.
        _exit(127);
    }
    m_pid = pid;
    m_status = -1;
    return true;
}

bool Child::running()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    const pid_t r = waitpid(m_pid, &status, WNOHANG);
    if (r == m_pid) {
        m_status = status;
        m_pid = -1;
        return false;
    }
    // 0 means still running. An error from waitpid also reports "not running", but leaves m_pid
    // and m_status unchanged.
    return r == 0;
}

bool Child::waitExit(std::chrono::milliseconds timeout, int &status)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    status = m_status;
    return true;
}

int Child::stop(std::chrono::milliseconds grace)
{
    if (m_pid <= 0)
        return m_status;
    kill(m_pid, SIGTERM);
    int status = 0;
    // The group is killed as well as the process, since a child that ignores SIGTERM may have
    // started others. On a timely exit, running() has already stored m_status.
    if (!waitExit(grace, status)) {
        kill(-m_pid, SIGKILL);
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &status, 0);
        m_status = status;
        m_pid = -1;
    }
    return m_status;
}

} // namespace xwalk
