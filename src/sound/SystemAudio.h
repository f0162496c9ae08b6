#pragma once
// The machine's sound server as the program sees it. Qt Multimedia and the sound server's
// client library are big to load, so they live in a module of their own
// (libskolitor_qtaudio.so), loaded when the first sound device is asked for; only these
// interfaces cross into it. The module is built with the program, by the same compiler.
#include "sound/AudioDevice.h"
#include "sound/PcmStream.h"

#include <functional>
#include <memory>

namespace sound {

// Capture from a sound card in push mode: once started, `readyRead` runs on the thread that
// made the source whenever sound has arrived.
class PcmSource
{
public:
    virtual ~PcmSource() = default;
    // False when the card refuses to start.
    virtual bool start(std::function<void()> readyRead) = 0;
    // Bytes read into data (possibly fewer than n, 0 when nothing has arrived).
    virtual qint64 read(char *data, qint64 n) = 0;
    // Throws away what has arrived.
    virtual void drop() = 0;
    virtual void stop() = 0;
};

// One device of the sound server, fixed when it is asked for.
class SystemAudioDevice
{
public:
    virtual ~SystemAudioDevice() = default;
    // AudioOk, AudioBadFormat or AudioBadDevice.
    virtual int check(const PcmFormat &format) const = 0;
    // A playing stream; made on the thread that then drives it.
    virtual std::unique_ptr<PcmStream> makeOutput() const = 0;
    // A capture source for a format that check() accepted, with a buffer of its own of
    // `bufferBytes`; made, not started.
    virtual std::unique_ptr<PcmSource> makeInput(const PcmFormat &format, qint64 bufferBytes) const = 0;
};

class SystemAudio
{
public:
    virtual ~SystemAudio() = default;
    virtual bool hasOutput() const = 0;
    virtual bool hasInput() const = 0;
    virtual std::shared_ptr<SystemAudioDevice> defaultOutput() const = 0;
    virtual std::shared_ptr<SystemAudioDevice> defaultInput() const = 0;
};

// The one function the module exports: its SystemAudio, which lives as long as the process.
using SystemAudioEntry = SystemAudio *(*)();
inline constexpr const char *SystemAudioEntryName = "skolitor_system_audio";
inline constexpr const char *SystemAudioModuleFile = "libskolitor_qtaudio.so";

} // namespace sound
