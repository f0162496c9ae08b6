#pragma once
// The system's sound card through Qt Multimedia: output through a QAudioSink fed by a
// thread of its own, input through a QAudioSource on the thread that created it (the
// user-interface thread), so the recorder's callbacks come there.
#include "sound/AudioDevice.h"
#include "sound/FeederWaveOutDevice.h"
#include "sound/WaveHeaderQueue.h"

#include <QAudioDevice>
#include <QObject>

class QAudioSource;
class QIODevice;

namespace sound {

// Output through a QAudioSink that lives on the feeder's thread.
class QtWaveOutDevice : public FeederWaveOutDevice
{
public:
    explicit QtWaveOutDevice(const QAudioDevice &device);
};

class QtWaveInDevice : public QObject, public WaveInDevice
{
public:
    explicit QtWaveInDevice(const QAudioDevice &device);
    ~QtWaveInDevice() override;

    int open(const PcmFormat &format, DataCallback data) override;
    int addBuffer(WaveHeader *header) override;
    int start() override;
    int stop() override;
    int reset() override;
    int close() override;
    bool isOpen() const override { return m_source != nullptr; }

private:
    void readAvailable();

    QAudioDevice m_device;
    PcmFormat m_format;
    DataCallback m_data;
    QAudioSource *m_source = nullptr;
    QIODevice *m_io = nullptr;
    WaveHeaderQueue m_queue;
};

} // namespace sound
