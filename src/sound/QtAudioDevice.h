#pragma once
// The system's sound card through Qt Multimedia: output through a QAudioSink fed from a
// pump timer, input through a QAudioSource. Both run on the thread that created them (the
// user-interface thread), so their callbacks come there.
#include "sound/AudioDevice.h"
#include "sound/WaveHeaderQueue.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>

class QAudioSink;
class QAudioSource;
class QIODevice;

namespace sound {

class QtWaveOutDevice : public QObject, public WaveOutDevice
{
public:
    explicit QtWaveOutDevice(const QAudioDevice &device);
    ~QtWaveOutDevice() override;

    int query(const PcmFormat &format) override;
    int open(const PcmFormat &format, DoneCallback done) override;
    int write(WaveHeader *header) override;
    int reset() override;
    int close() override;
    bool isOpen() const override { return m_sink != nullptr; }

private:
    struct InFlight { WaveHeader *header; qint64 end; };
    void pump();
    void finishPlayed(bool all);
    void returnAll();

    QAudioDevice m_device;
    PcmFormat m_format;
    DoneCallback m_done;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_io = nullptr;
    WaveHeaderQueue m_queue;            // waiting to be handed to the sink
    qint64 m_headOffset = 0;
    std::deque<InFlight> m_inFlight;    // handed over, not yet heard
    qint64 m_written = 0;               // bytes handed to the sink since open
    QTimer m_timer;
    QElapsedTimer m_sinceWrite;
    QElapsedTimer m_runClock;
    qint64 m_runStartBytes = 0;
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
