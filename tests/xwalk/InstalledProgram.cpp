#include "InstalledProgram.h"

#include <algorithm>
#include <cstring>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;

namespace xwalk {

namespace {

// What `cmake --install` leaves out of the program folder: the build's bookkeeping and anything
// of a learner.
bool isInstalledFile(const fs::path &relative)
{
    const std::string first = relative.begin()->string();
    if (first.rfind("usr_v2.", 0) == 0 || first == "recordings.lst" || first == ".keep")
        return false;
    if (!first.empty() && std::all_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const std::string name = relative.filename().string();
    for (const char *end : {".stamp", ".part", ".tmp"})
        if (name.size() >= std::strlen(end) && name.compare(name.size() - std::strlen(end), std::string::npos, end) == 0)
            return false;
    return true;
}

std::string environmentOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

InstalledProgram::InstalledProgram(std::string buildAppDir, std::string work)
    : m_appDir(std::move(buildAppDir)), m_work(std::move(work))
{
}

InstalledProgram::~InstalledProgram()
{
    stop();
}

bool InstalledProgram::install(std::string &error)
{
    const fs::path from(m_appDir), to(m_work + "/installed");
    std::error_code ec;
    if (!fs::is_regular_file(from / "skolitor") || !fs::is_regular_file(from / "sv60.ini")) {
        error = "no built program folder at " + m_appDir;
        return false;
    }
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path relative = fs::relative(it->path(), from);
        if (!isInstalledFile(relative)) {
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        const fs::path target = to / relative;
        if (it->is_symlink()) {
            fs::copy_symlink(it->path(), target, ec);
        } else if (it->is_directory()) {
            fs::create_directories(target, ec);
        } else {
            fs::create_directories(target.parent_path(), ec);
            // A hard link where the build and the work folder share a file system: the
            // installation of a few hundred megabytes costs nothing. The program never writes there.
            fs::create_hard_link(it->path(), target, ec);
            if (ec)
                fs::copy_file(it->path(), target, ec);
        }
        if (ec) {
            error = "cannot lay out " + target.string() + ": " + ec.message();
            return false;
        }
    }
    if (ec) {
        error = "cannot read " + m_appDir + ": " + ec.message();
        return false;
    }
    fs::create_directories(home(), ec);
    fs::create_directories(m_work + "/runtime", ec);
    chmod((m_work + "/runtime").c_str(), 0700);
    return !ec;
}

bool InstalledProgram::start(const std::string &displayName)
{
    // The sound goes to the null device, as in every window test: no sound server is started
    // for a runtime folder that lives only as long as the walk. Leaks are the unit tests'
    // business: the leak checker's own tracer now and then crashes at the end of a program
    // whose X connection threads are still winding down, which would fail a sound walk.
    const char *asan = getenv("ASAN_OPTIONS");
    const std::string asanOptions = std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    return m_process.start({m_work + "/installed/skolitor"},
                           {"DISPLAY=" + displayName, "QT_QPA_PLATFORM=xcb", "SKOLITOR_HOME=" + home(),
                            "XDG_RUNTIME_DIR=" + m_work + "/runtime", "SKOLITOR_AUDIO=null",
                            "ASAN_OPTIONS=" + asanOptions},
                           log());
}

int InstalledProgram::waitExit(std::chrono::milliseconds timeout)
{
    int status = -1;
    if (!m_process.waitExit(timeout, status))
        return -1;
    endStragglers();
    return status;
}

void InstalledProgram::stop()
{
    m_process.stop();
    endStragglers();
}

void InstalledProgram::endStragglers()
{
    const std::string mark = "XDG_RUNTIME_DIR=" + m_work + "/runtime";
    for (int round = 0; round < 2; ++round) {
        bool found = false;
        std::error_code ec;
        for (const fs::directory_entry &e : fs::directory_iterator("/proc", ec)) {
            const std::string name = e.path().filename().string();
            if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            const pid_t pid = pid_t(std::stol(name));
            const std::string env = environmentOf(pid);
            if (env.find(mark + '\0') == std::string::npos)
                continue;
            found = true;
            kill(pid, round == 0 ? SIGTERM : SIGKILL);
        }
        if (!found)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

} // namespace xwalk
