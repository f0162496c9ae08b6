#include "controls/FontConfigAhead.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace controls {
namespace {

std::thread &reader()
{
    static std::thread t;
    return t;
}

} // namespace

void StartFontConfigAhead()
{
    if (reader().joinable())
        return;
    // FcInit keeps the configuration it loads as the current one, which Qt's font database
    // then takes instead of loading its own.
    reader() = std::thread([] { FcInit(); });
}

void FinishFontConfigAhead()
{
    if (reader().joinable())
        reader().join();
}

} // namespace controls
