#include "sound/SoundErrors.h"

#include "core/UserMessages.h"

#include <QDebug>

namespace sound {

namespace {
SoundErrorSink &sinkRef()
{
    static SoundErrorSink sink;
    return sink;
}
} // namespace

void reportSoundError(const QString &text)
{
    qWarning().noquote() << "sound:" << text;
    if (sinkRef())
        sinkRef()(text);
    else
        core::messages().info(text);
}

SoundErrorSink setSoundErrorSink(SoundErrorSink sink)
{
    SoundErrorSink old = std::move(sinkRef());
    sinkRef() = std::move(sink);
    return old;
}

} // namespace sound
