#pragma once
// Helpers of the sound tests: Ogg Vorbis and WAV files made on the spot, device factories
// that put memory or null devices behind the players, and a collector of error texts.
#include "sound/AudioDevice.h"
#include "sound/MemoryAudioDevice.h"
#include "sound/SoundErrors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace soundtest {

// Encodes `frames` frames of a quiet tone as Ogg Vorbis and writes the file.
bool writeOgg(const QString &path, int channels, int rate, qint64 frames);
// 16-bit PCM WAV bytes holding `frames` frames of a counting pattern.
QByteArray makeWav(int channels, int rate, qint64 frames);

// Runs the event loop until cond() holds or timeoutMs passes; returns cond(). The bound only
// ends a wait that would never end: a busy machine may take many times the usual time.
bool waitFor(const std::function<bool()> &cond, int timeoutMs = 30000);

// Puts memory devices behind every TWaveOut made while it lives.
class MemoryOutput
{
public:
    MemoryOutput();
    ~MemoryOutput();
    std::shared_ptr<sound::MemoryOutputState> state = std::make_shared<sound::MemoryOutputState>();
    QList<sound::MemoryWaveOutDevice *> devices;

private:
    sound::WaveOutFactory m_previous;
};

// Puts null (real-time) devices behind every TWaveOut made while it lives.
class NullOutput
{
public:
    NullOutput();
    ~NullOutput();

private:
    sound::WaveOutFactory m_previous;
};

class MemoryInput
{
public:
    MemoryInput();
    ~MemoryInput();
    std::shared_ptr<sound::MemoryInputState> state = std::make_shared<sound::MemoryInputState>();

private:
    sound::WaveInFactory m_previous;
};

// Collects the texts of the sound layer's error reports.
class ErrorCollector
{
public:
    ErrorCollector();
    ~ErrorCollector();
    QStringList texts;

private:
    sound::SoundErrorSink m_previous;
};

} // namespace soundtest
