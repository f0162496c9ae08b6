/*
 * Chooses the devices the program gets. A non-empty factory installed by setWaveOutFactory or
 * setWaveInFactory comes first. Without one, the system's default device is used when Qt
 * Multimedia offers it, and the null device otherwise. Setting SKOLITOR_AUDIO to "null" hides the
 * system audio, which forces the null device. Also maps device result codes to English texts.
 */
#include "sound/AudioDevice.h"

#include "sound/NullAudioDevice.h"
#include "sound/SystemAudio.h"
#include "sound/SystemAudioModule.h"
#include "sound/SystemWaveDevices.h"

namespace sound {

namespace {

WaveOutFactory &outFactory()
{
    // A function-local static is built on first use. This keeps the factory's construction
    // independent of the order in which globals across files are initialised.
    static WaveOutFactory f;
    return f;
}

WaveInFactory &inFactory()
{
    static WaveInFactory f;
    return f;
}

bool forcedNull()
{
    // The variable is read again on every call. It is trimmed and lowercased, so " NULL " also
    // matches.
    return qgetenv("SKOLITOR_AUDIO").trimmed().toLower() == "null";
}

SystemAudio *serverAudio()
{
    // Callers treat a null pointer as having no system audio, whether it comes from the forced
    // setting or from systemAudio().
    return forcedNull() ? nullptr : systemAudio();
}

} // namespace

QString audioResultText(int code)
{
    switch (code) {
    case AudioOk: return QStringLiteral("The command completed successfully.");
    case AudioError: return QStringLiteral("The audio device reported an error.");
    case AudioBadDevice: return QStringLiteral("The audio device is not available.");
    case AudioAllocated: return QStringLiteral("The audio device is already in use.");
    case AudioInvalidHandle: return QStringLiteral("The audio device is not open.");
    case AudioNoDriver: return QStringLiteral("There is no audio driver.");
    case AudioNoMemory: return QStringLiteral("Not enough memory for the audio device.");
    case AudioBadFormat: return QStringLiteral("The audio format is not supported by the device.");
    case AudioStillPlaying: return QStringLiteral("Buffers are still queued on the audio device.");
    case AudioUnprepared: return QStringLiteral("The audio buffer was not prepared.");
    // Any code not listed, such as 3, gives an empty QString.
    default: return {};
    }
}

bool hasSystemAudioOutput()
{
    const SystemAudio *audio = serverAudio();
    return audio && audio->hasOutput();
}

bool hasSystemAudioInput()
{
    const SystemAudio *audio = serverAudio();
    return audio && audio->hasInput();
}

std::unique_ptr<WaveOutDevice> createWaveOutDevice()
{
    // An installed factory is called on every creation, and its result is returned as is, even
    // when that result is null.
    if (outFactory())
        return outFactory()();
    if (hasSystemAudioOutput())
        return std::make_unique<SystemWaveOutDevice>(serverAudio()->defaultOutput());
    return std::make_unique<NullWaveOutDevice>();
}

std::unique_ptr<WaveInDevice> createWaveInDevice()
{
    if (inFactory())
        return inFactory()();
    if (hasSystemAudioInput())
        return std::make_unique<SystemWaveInDevice>(serverAudio()->defaultInput());
    return std::make_unique<NullWaveInDevice>();
}

WaveOutFactory setWaveOutFactory(WaveOutFactory factory)
{
    // The old factory is moved out before the new one is stored, so a caller can put it back
    // later. Passing an empty function brings back the default choice.
    WaveOutFactory old = std::move(outFactory());
    outFactory() = std::move(factory);
    return old;
}

WaveInFactory setWaveInFactory(WaveInFactory factory)
{
    WaveInFactory old = std::move(inFactory());
    inFactory() = std::move(factory);
    return old;
}

} // namespace sound
