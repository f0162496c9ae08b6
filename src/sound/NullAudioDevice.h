#pragma once
// Devices for a machine without sound hardware: output consumes the queued buffers at the
// format's real rate and input delivers silence at that rate, so playback ends and
// recordings grow exactly as with a sound card.
#include "sound/AudioDevice.h"
#include "sound/WaveHeaderQueue.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace sound {

// The clock of a null device: while running it ticks every few milliseconds, and each tick
// asks how many bytes the format moves in the time since the last one. A fraction of a byte
// left over may be carried to the next tick.
class NullDeviceClock
{
public:
    NullDeviceClock(QObject *owner, std::function<void()> onTick);

    void start();
    void stop() { m_timer.stop(); }
    bool isRunning() const { return m_timer.isActive(); }
    // The carried fraction plus the bytes of the time since the last call (or start()).
    double takeBudget(const PcmFormat &format);
    void setCarry(double carry) { m_carry = carry; }

private:
    double m_carry = 0;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
};

class NullWaveOutDevice : public QObject, public WaveOutDevice
{
public:
    NullWaveOutDevice();
    ~NullWaveOutDevice() override;

    int query(const PcmFormat &format) override;
    int open(const PcmFormat &format, DoneCallback done) override;
    int write(WaveHeader *header) override;
    int reset() override;
    int close() override;
    bool isOpen() const override { return m_open; }

private:
    void tick();

    PcmFormat m_format;
    DoneCallback m_done;
    bool m_open = false;
    WaveHeaderQueue m_queue;
    qint64 m_headOffset = 0; // bytes of the first queued buffer already played
    NullDeviceClock m_clock;
};

class NullWaveInDevice : public QObject, public WaveInDevice
{
public:
    NullWaveInDevice();
    ~NullWaveInDevice() override;

    int open(const PcmFormat &format, DataCallback data) override;
    int addBuffer(WaveHeader *header) override;
    int start() override;
    int stop() override;
    int reset() override;
    int close() override;
    bool isOpen() const override { return m_open; }

private:
    void tick();

    PcmFormat m_format;
    DataCallback m_data;
    bool m_open = false;
    bool m_started = false;
    WaveHeaderQueue m_queue;
    NullDeviceClock m_clock;
};

// Whether a format is one the null devices accept (the same range a sound card takes).
bool isPlainPcmFormat(const PcmFormat &format);

} // namespace sound
