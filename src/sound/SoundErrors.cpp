/*
 * Sends sound-layer error texts to a replaceable sink, falling back to the application's user
 * messages when none is set, and turns the exception being handled into text.
 */
#include "sound/SoundErrors.h"

#include "core/UserMessages.h"
#include "sound/WaveOut.h"

#include <QDebug>

namespace sound {

namespace {
SoundErrorSink &sinkRef()
{
    // A function-local static is built at first use, so the sink exists however early a report
    // comes.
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

QString currentExceptionText(const QString &unknownText)
{
    try {
        // The bare rethrow only works inside a handler; called with no exception active it ends
        // the program through std::terminate.
        throw;
    } catch (const EWaveOut &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return unknownText;
    }
}

void reportCurrentException(const QString &unknownText)
{
    reportSoundError(currentExceptionText(unknownText));
}

} // namespace sound
