/*
 * Simulates sound hardware by time alone: while running, a NullDeviceClock turns the time between
 * ticks into a byte budget at the format's rate. The output spends that budget playing through its
 * queued buffers, and the input spends it writing silence into them. Each finished buffer goes
 * back through the device's callback, and the fraction of a byte left over is carried to the next
 * tick.
 */
#include "sound/NullAudioDevice.h"

#include <cstring>

namespace sound {

namespace {
constexpr int kTickMs = 5;
}

// Mono or stereo, 8- or 16-bit, 1000 to 192000 Hz inclusive; anything else is refused by query and
// by open of both devices.
bool isPlainPcmFormat(const PcmFormat &format)
{
    return (format.channels == 1 || format.channels == 2)
        && (format.bitsPerSample == 8 || format.bitsPerSample == 16)
        && format.sampleRate >= 1000 && format.sampleRate <= 192000;
}

// ---------------------------------------------------------------------------------------
NullDeviceClock::NullDeviceClock(QObject *owner, std::function<void()> onTick)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTickMs);
    QObject::connect(&m_timer, &QTimer::timeout, owner, std::move(onTick));
}

void NullDeviceClock::start()
{
    // Dropping the carry and restarting the elapsed timer keeps time spent idle out of the first
    // budget.
    m_carry = 0;
    m_elapsed.start();
    m_timer.start();
}

double NullDeviceClock::takeBudget(const PcmFormat &format)
{
    const qint64 ns = m_elapsed.nsecsElapsed();
    // Restarting makes each stretch of time count in one budget only. For a format moving 176400
    // bytes per second, 5 ms gives 882 bytes plus the carry.
    m_elapsed.restart();
    return m_carry + double(ns) * format.avgBytesPerSec() / 1e9;
}

// ---------------------------------------------------------------------------------------
NullWaveOutDevice::NullWaveOutDevice() : m_clock(this, [this] { tick(); }) {}

NullWaveOutDevice::~NullWaveOutDevice()
{
    m_done = nullptr;
    m_queue.clear();
}

int NullWaveOutDevice::query(const PcmFormat &format)
{
    return isPlainPcmFormat(format) ? AudioOk : AudioBadFormat;
}

int NullWaveOutDevice::open(const PcmFormat &format, DoneCallback done)
{
    if (m_open)
        return AudioAllocated;
    if (!isPlainPcmFormat(format))
        return AudioBadFormat;
    m_format = format;
    m_done = std::move(done);
    m_open = true;
    return AudioOk;
}

int NullWaveOutDevice::write(WaveHeader *header)
{
    if (!m_open)
        return AudioInvalidHandle;
    if (!isPreparedHeader(header))
        return AudioUnprepared;
    enqueueOutputHeader(m_queue, header);
    if (!m_clock.isRunning())
        m_clock.start();
    return AudioOk;
}

void NullWaveOutDevice::tick()
{
    double budget = m_clock.takeBudget(m_format);
    while (!m_queue.empty()) {
        WaveHeader *head = m_queue.front();
        const qint64 left = head->bufferLength - m_headOffset;
        // Example: a budget of 882.4 with 500 bytes left finishes that buffer and leaves 382.4. If
        // the next buffer has 1000 left, 382 whole bytes advance its offset and 0.4 is carried.
        if (budget < double(left)) {
            const qint64 whole = qint64(budget);
            m_headOffset += whole;
            budget -= double(whole);
            break;
        }
        budget -= double(left);
        m_headOffset = 0;
        returnFrontHeader(m_queue, m_done);
    }
    // With nothing queued the carry is dropped and the clock stops until the next write starts it
    // again.
    m_clock.setCarry(m_queue.empty() ? 0 : budget);
    if (m_queue.empty())
        m_clock.stop();
}

int NullWaveOutDevice::reset()
{
    if (!m_open)
        return AudioInvalidHandle;
    m_clock.stop();
    m_headOffset = 0;
    returnAllHeaders(m_queue, m_done);
    return AudioOk;
}

int NullWaveOutDevice::close()
{
    if (!m_open)
        return AudioInvalidHandle;
    if (!m_queue.empty())
        return AudioStillPlaying;
    m_clock.stop();
    m_open = false;
    m_done = nullptr;
    return AudioOk;
}

// ---------------------------------------------------------------------------------------
NullWaveInDevice::NullWaveInDevice() : m_clock(this, [this] { tick(); }) {}

NullWaveInDevice::~NullWaveInDevice()
{
    m_data = nullptr;
    m_queue.clear();
}

int NullWaveInDevice::open(const PcmFormat &format, DataCallback data)
{
    if (m_open)
        return AudioAllocated;
    if (!isPlainPcmFormat(format))
        return AudioBadFormat;
    m_format = format;
    m_data = std::move(data);
    m_open = true;
    return AudioOk;
}

int NullWaveInDevice::addBuffer(WaveHeader *header)
{
    return addInputBuffer(m_open, m_queue, header);
}

int NullWaveInDevice::start()
{
    if (!m_open)
        return AudioInvalidHandle;
    if (!m_started) {
        m_started = true;
        m_clock.start();
    }
    return AudioOk;
}

void NullWaveInDevice::tick()
{
    double budget = m_clock.takeBudget(m_format);
    const int align = m_format.blockAlign();
    while (!m_queue.empty()) {
        WaveHeader *head = m_queue.front();
        qint64 room = head->bufferLength - head->bytesRecorded;
        // Capture moves only whole frames. With a block align of 4, a budget of 882.4 takes 880
        // bytes, and a budget under one frame takes nothing until later ticks add up.
        qint64 take = qint64(budget) / align * align;
        if (take <= 0)
            break;
        take = qMin(take, room);
        // Silence is the midpoint of the sample range: 0x80 for unsigned 8-bit samples, 0 for
        // signed 16-bit ones.
        const char silence = m_format.bitsPerSample == 8 ? char(0x80) : char(0);
        std::memset(head->data + head->bytesRecorded, silence, size_t(take));
        head->bytesRecorded += take;
        budget -= double(take);
        if (head->bytesRecorded < head->bufferLength)
            break;
        returnFrontHeader(m_queue, m_data);
    }
    // Without a buffer the captured sound is lost, as on a real device.
    m_clock.setCarry(m_queue.empty() ? 0 : budget);
}

int NullWaveInDevice::stop()
{
    if (!m_open)
        return AudioInvalidHandle;
    if (m_started) {
        // A last tick records the time since the previous one, so the partly filled buffer handed
        // back below holds everything up to the stop.
        tick();
        m_clock.stop();
        m_started = false;
    }
    returnPartlyFilledHeader(m_queue, m_data);
    return AudioOk;
}

int NullWaveInDevice::reset()
{
    if (!m_open)
        return AudioInvalidHandle;
    m_clock.stop();
    m_started = false;
    returnAllHeaders(m_queue, m_data);
    return AudioOk;
}

int NullWaveInDevice::close()
{
    if (!m_open)
        return AudioInvalidHandle;
    if (!m_queue.empty())
        return AudioStillPlaying;
    m_clock.stop();
    m_started = false;
    m_open = false;
    m_data = nullptr;
    return AudioOk;
}

} // namespace sound
