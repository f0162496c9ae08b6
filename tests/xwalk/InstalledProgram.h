#pragma once
// The built program laid out as installed, for a walk on a private X server: the build's
// program folder copied (hard-linked where it can be) into a folder of its own, the learner's
// folder (SKOLITOR_HOME) and a runtime folder (XDG_RUNTIME_DIR) beside it, so neither the build,
// a real home nor a program started elsewhere on the machine is touched.
#include "XScreen.h"

#include <string>

namespace xwalk {

class InstalledProgram
{
public:
    // `work` is an empty folder that receives the installation, the folders and the logs.
    InstalledProgram(std::string buildAppDir, std::string work);
    ~InstalledProgram();

    bool install(std::string &error);
    bool start(const std::string &displayName);
    bool running() { return m_process.running(); }
    // Waits for the program to end by itself; its exit status (-1 when it did not end).
    int waitExit(std::chrono::milliseconds timeout);
    // Ends the program and anything it started (found by the runtime folder in their
    // environment, which only they carry).
    void stop();

    std::string home() const { return m_work + "/home"; }
    std::string log() const { return m_work + "/program.log"; }
    std::string work() const { return m_work; }

private:
    void endStragglers();

    std::string m_appDir, m_work;
    Child m_process;
};

} // namespace xwalk
