/*
 * Adapts a sound-server device to the wave-device interfaces. Output reuses FeederWaveOutDevice
 * with the device's makeOutput and check. Input keeps a queue of the caller's buffers; on each
 * readyRead from its PcmSource it fills the front buffer and hands it back through the open
 * callback once full. stop hands back a partly filled front buffer, reset hands back all of them,
 * and close refuses while any buffer is still queued.
 */
#include "sound/SystemWaveDevices.h"

namespace sound {

// Both lambdas hold a copy of the shared pointer, so the server device lives as long as the feeder
// keeps them.
SystemWaveOutDevice::SystemWaveOutDevice(std::shared_ptr<const SystemAudioDevice> device)
    : FeederWaveOutDevice([device] { return device->makeOutput(); },
                          [device](const PcmFormat &format) { return device->check(format); })
{
}

// ---------------------------------------------------------------------------------------
SystemWaveInDevice::SystemWaveInDevice(std::shared_ptr<const SystemAudioDevice> device)
    : m_device(std::move(device))
{
}

SystemWaveInDevice::~SystemWaveInDevice()
{
    // The callback and queue are cleared before the source is destroyed, so no buffer reaches its
    // owner during teardown.
    m_data = nullptr;
    m_queue.clear();
    m_source.reset();
}

int SystemWaveInDevice::open(const PcmFormat &format, DataCallback data)
{
    // A second open on an open device is refused.
    if (m_source)
        return AudioAllocated;
    const int checked = m_device->check(format);
    if (checked != AudioOk)
        return checked;
    // Made, not started: opening the recorder never starts capture.
    m_source = m_device->makeInput(format, qint64(format.avgBytesPerSec()) / 10);
    if (!m_source)
        return AudioBadFormat;
    m_data = std::move(data);
    return AudioOk;
}

int SystemWaveInDevice::addBuffer(WaveHeader *header)
{
    return addInputBuffer(m_source != nullptr, m_queue, header);
}

int SystemWaveInDevice::start()
{
    if (!m_source)
        return AudioInvalidHandle;
    // Starting a running device changes nothing.
    if (m_running)
        return AudioOk;
    if (!m_source->start([this] { readAvailable(); }))
        return AudioBadDevice;
    m_running = true;
    return AudioOk;
}

void SystemWaveInDevice::readAvailable()
{
    if (!m_running)
        return;
    while (!m_queue.empty()) {
        WaveHeader *head = m_queue.front();
        // Reads into the unused tail of the front buffer; the loop ends when the source has
        // nothing more or no buffer is left.
        const qint64 got = m_source->read(head->data + head->bytesRecorded, head->bufferLength - head->bytesRecorded);
        if (got <= 0)
            break;
        head->bytesRecorded += got;
        // Only a full buffer goes back; a partly filled one stays at the front for the next read.
        if (head->bytesRecorded == head->bufferLength)
            returnFrontHeader(m_queue, m_data);
    }
    // With no buffer queued the sound that arrives is dropped, as a real device does.
    if (m_queue.empty())
        m_source->drop();
}

void SystemWaveInDevice::stopCapture()
{
    if (!m_running)
        return;
    m_source->stop();
    m_running = false;
}

int SystemWaveInDevice::stop()
{
    if (!m_source)
        return AudioInvalidHandle;
    if (m_running)
        readAvailable();
    stopCapture();
    returnPartlyFilledHeader(m_queue, m_data);
    return AudioOk;
}

int SystemWaveInDevice::reset()
{
    if (!m_source)
        return AudioInvalidHandle;
    stopCapture();
    returnAllHeaders(m_queue, m_data);
    return AudioOk;
}

int SystemWaveInDevice::close()
{
    if (!m_source)
        return AudioInvalidHandle;
    // The owner must call reset to take back its buffers first, since it still holds pointers into
    // them.
    if (!m_queue.empty())
        return AudioStillPlaying;
    stopCapture();
    m_source.reset();
    m_data = nullptr;
    return AudioOk;
}

} // namespace sound
