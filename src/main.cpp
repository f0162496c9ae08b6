// The program: everything from the single-instance check to the main loop is the shell's
// start sequence.
#include "core/Random.h"
#include "shell/ProgramStart.h"

#include <QDateTime>

int main(int argc, char *argv[])
{
    // Draws and shuffles differ from run to run; tests seed the generator themselves.
    core::seedRandom(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    return shell::runProgram(argc, argv);
}
