/*
 * Holds the process-wide message sink: messages() returns whatever setMessages last installed, or
 * else a silent sink whose yesNo answers false and whose other calls do nothing.
 */
#include "core/UserMessages.h"

namespace core {
namespace {

class SilentMessages final : public UserMessages
{
public:
    void info(const QString &) override {}
    bool yesNo(const QString &) override { return false; }
    void startProgress(const QString &, int) override {}
    void setProgress(int) override {}
    void endProgress() override {}
    void requestTerminate() override {}
};

SilentMessages g_silent;
UserMessages *g_current = &g_silent;

} // namespace

UserMessages &messages()
{
    return *g_current;
}

UserMessages *setMessages(UserMessages *sink)
{
    // The silent sink is handed back as nullptr, so passing the result to setMessages later
    // restores it.
    UserMessages *previous = g_current == &g_silent ? nullptr : g_current;
    g_current = sink ? sink : &g_silent;
    return previous;
}

} // namespace core
