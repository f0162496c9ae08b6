#pragma once
// The wave devices over the sound server's devices (sound/SystemAudio.h): output through a
// stream fed by a thread of its own, input through a capture source on the thread that
// created it (the user-interface thread), so the recorder's callbacks come there.
#include "sound/AudioDevice.h"
#include "sound/FeederWaveOutDevice.h"
#include "sound/SystemAudio.h"
#include "sound/WaveHeaderQueue.h"

#include <memory>

namespace sound {

class SystemWaveOutDevice : public FeederWaveOutDevice
{
public:
    explicit SystemWaveOutDevice(std::shared_ptr<const SystemAudioDevice> device);
};

class SystemWaveInDevice : public WaveInDevice
{
public:
    explicit SystemWaveInDevice(std::shared_ptr<const SystemAudioDevice> device);
    ~SystemWaveInDevice() override;

    int open(const PcmFormat &format, DataCallback data) override;
    int addBuffer(WaveHeader *header) override;
    int start() override;
    int stop() override;
    int reset() override;
    int close() override;
    bool isOpen() const override { return m_source != nullptr; }

private:
    void readAvailable();
    void stopCapture();

    std::shared_ptr<const SystemAudioDevice> m_device;
    DataCallback m_data;
    std::unique_ptr<PcmSource> m_source;
    bool m_running = false;
    WaveHeaderQueue m_queue;
};

} // namespace sound
