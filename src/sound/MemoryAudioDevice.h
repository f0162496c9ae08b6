#pragma once
// Devices that play into and record from memory at once, without a clock: the output keeps
// every byte it was given, the input hands out bytes it was fed. Tests and benchmarks use
// them to watch the buffer traffic exactly; failures can be injected by result code.
#include "sound/AudioDevice.h"
#include "sound/WaveHeaderQueue.h"

#include <QByteArray>
#include <QList>
#include <memory>

namespace sound {

struct MemoryOutputState
{
    QByteArray played;          // every byte written, in order
    QList<qint64> writes;       // size of each buffer written
    int doneCount = 0;          // buffers returned as done
    int opens = 0;
    int closes = 0;
    int openResult = AudioOk;   // injected results
    int writeResult = AudioOk;
    int closeResult = AudioOk;
    int maxChannels = 2;        // formats with more channels are refused
    bool holdBuffers = false;   // keep buffers queued until release() is called
};

class MemoryWaveOutDevice : public WaveOutDevice
{
public:
    explicit MemoryWaveOutDevice(std::shared_ptr<MemoryOutputState> state);
    ~MemoryWaveOutDevice() override;

    int query(const PcmFormat &format) override;
    int open(const PcmFormat &format, DoneCallback done) override;
    int write(WaveHeader *header) override;
    int reset() override;
    int close() override;
    bool isOpen() const override { return m_open; }

    // With holdBuffers: finishes up to n queued buffers (all when n < 0).
    void release(int n = -1);

private:
    void finish(WaveHeader *header);

    std::shared_ptr<MemoryOutputState> m_state;
    DoneCallback m_done;
    bool m_open = false;
    WaveHeaderQueue m_queue;
};

struct MemoryInputState
{
    QByteArray source;          // bytes still to be captured
    int openResult = AudioOk;
    int opens = 0;
    int closes = 0;
    int starts = 0;
};

// Captures from MemoryInputState::source as fast as buffers are queued, starting from the
// event loop after start() (never inside it, as a real device).
class MemoryWaveInDevice : public WaveInDevice
{
public:
    explicit MemoryWaveInDevice(std::shared_ptr<MemoryInputState> state);
    ~MemoryWaveInDevice() override;

    int open(const PcmFormat &format, DataCallback data) override;
    int addBuffer(WaveHeader *header) override;
    int start() override;
    int stop() override;
    int reset() override;
    int close() override;
    bool isOpen() const override { return m_open; }

private:
    void deliver();
    void schedule();

    std::shared_ptr<MemoryInputState> m_state;
    std::shared_ptr<bool> m_alive;
    DataCallback m_data;
    bool m_open = false;
    bool m_started = false;
    WaveHeaderQueue m_queue;
};

} // namespace sound
