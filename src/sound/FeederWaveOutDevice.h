#pragma once
// An output device that hands its queued buffers to a stream from a thread of its own, so
// sound already queued keeps playing while the user-interface thread is busy (a save, a big
// layout). The done callback runs on that thread; receivers only post a message from it.
#include "sound/AudioDevice.h"
#include "sound/PcmStream.h"

#include <QThread>
#include <functional>
#include <memory>

namespace sound {

class FeederWorker;

class FeederWaveOutDevice : public WaveOutDevice
{
public:
    // Makes the stream; called on the feeder's thread, which the stream then lives on.
    using StreamMaker = std::function<std::unique_ptr<PcmStream>()>;
    using FormatCheck = std::function<int(const PcmFormat &)>;

    FeederWaveOutDevice(StreamMaker makeStream, FormatCheck check);
    ~FeederWaveOutDevice() override;

    int query(const PcmFormat &format) override;
    int open(const PcmFormat &format, DoneCallback done) override;
    int write(WaveHeader *header) override;
    int reset() override;
    int close() override;
    bool isOpen() const override { return m_open; }

private:
    // Runs f on the feeder's thread and returns when it is done.
    int onFeeder(const std::function<int()> &f);

    FormatCheck m_check;
    QThread m_thread;
    FeederWorker *m_worker = nullptr;
    bool m_open = false;
};

} // namespace sound
