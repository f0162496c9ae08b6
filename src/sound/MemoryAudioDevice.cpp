/*
 * Provides output and input devices that work in memory, driven by shared state objects. The
 * output appends the bytes and length of each written buffer to the state. Unless the state holds
 * buffers, it returns each buffer at once through the done callback. The input copies bytes fed
 * into the state's source into its queued buffers from the event loop. Result fields in the state
 * make the output's open, write and close, or the input's open, fail with a chosen code. Counters
 * track opens, closes, starts and returned buffers.
 */
#include "sound/MemoryAudioDevice.h"

#include <QTimer>
#include <cstring>

namespace sound {

MemoryWaveOutDevice::MemoryWaveOutDevice(std::shared_ptr<MemoryOutputState> state)
    : m_state(std::move(state))
{
}

MemoryWaveOutDevice::~MemoryWaveOutDevice() = default;

int MemoryWaveOutDevice::query(const PcmFormat &format)
{
    // Only the channel count, from 1 to maxChannels, and a depth of 8 or 16 bits are checked. For
    // example, 3 channels with maxChannels 2 gives AudioBadFormat, while the sample rate is never
    // looked at.
    if (format.channels < 1 || format.channels > m_state->maxChannels)
        return AudioBadFormat;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return AudioBadFormat;
    return AudioOk;
}

int MemoryWaveOutDevice::open(const PcmFormat &format, DoneCallback done)
{
    if (m_open)
        return AudioAllocated;
    // A forced open result wins over a bad format and leaves the device closed.
    if (m_state->openResult != AudioOk)
        return m_state->openResult;
    if (const int q = query(format); q != AudioOk)
        return q;
    m_done = std::move(done);
    m_open = true;
    ++m_state->opens;
    return AudioOk;
}

int MemoryWaveOutDevice::write(WaveHeader *header)
{
    if (!m_open)
        return AudioInvalidHandle;
    if (!isPreparedHeader(header))
        return AudioUnprepared;
    // The forced write result is checked after the prepared check. On failure nothing is recorded
    // or queued.
    if (m_state->writeResult != AudioOk)
        return m_state->writeResult;
    // played gathers the bytes of every accepted write in order, and writes keeps one length per
    // buffer.
    m_state->played.append(header->data, header->bufferLength);
    m_state->writes.append(header->bufferLength);
    enqueueOutputHeader(m_queue, header);
    // While holdBuffers is set, buffers stay queued until release() or reset() returns them.
    if (!m_state->holdBuffers)
        release(-1);
    return AudioOk;
}

void MemoryWaveOutDevice::finish(WaveHeader *header)
{
    // doneCount counts every returned buffer, including those returned by reset.
    ++m_state->doneCount;
    returnHeader(header, m_done);
}

void MemoryWaveOutDevice::release(int n)
{
    // n is the number of buffers to return: negative means all and 0 means none. For example,
    // release(2) with three queued returns the first two in write order.
    while (!m_queue.empty() && n != 0) {
        WaveHeader *h = m_queue.front();
        m_queue.pop_front();
        finish(h);
        if (n > 0)
            --n;
    }
}

int MemoryWaveOutDevice::reset()
{
    if (!m_open)
        return AudioInvalidHandle;
    release(-1);
    return AudioOk;
}

int MemoryWaveOutDevice::close()
{
    if (!m_open)
        return AudioInvalidHandle;
    // A forced close result comes before the still-queued check, and it leaves the device open.
    if (m_state->closeResult != AudioOk)
        return m_state->closeResult;
    if (!m_queue.empty())
        return AudioStillPlaying;
    m_open = false;
    m_done = nullptr;
    ++m_state->closes;
    return AudioOk;
}

// ---------------------------------------------------------------------------------------
MemoryWaveInDevice::MemoryWaveInDevice(std::shared_ptr<MemoryInputState> state)
    : m_state(std::move(state)), m_alive(std::make_shared<bool>(true))
{
}

MemoryWaveInDevice::~MemoryWaveInDevice()
{
    *m_alive = false;
}

int MemoryWaveInDevice::open(const PcmFormat &format, DataCallback data)
{
    if (m_open)
        return AudioAllocated;
    if (m_state->openResult != AudioOk)
        return m_state->openResult;
    // The input accepts one or two channels and checks nothing else in the format.
    if (format.channels < 1 || format.channels > 2)
        return AudioBadFormat;
    m_data = std::move(data);
    m_open = true;
    ++m_state->opens;
    return AudioOk;
}

int MemoryWaveInDevice::addBuffer(WaveHeader *header)
{
    return addInputBuffer(m_open, m_queue, header);
}

int MemoryWaveInDevice::start()
{
    if (!m_open)
        return AudioInvalidHandle;
    // A second start schedules no second delivery loop.
    if (m_started)
        return AudioOk;
    m_started = true;
    ++m_state->starts;
    schedule();
    return AudioOk;
}

// While started, bytes fed to the state are captured from the event loop.
void MemoryWaveInDevice::schedule()
{
    std::weak_ptr<bool> alive = m_alive;
    // The timer has no context object, so the weak flag is what keeps it from touching a destroyed
    // device. It reschedules itself only while the device is alive and started.
    QTimer::singleShot(1, [this, alive] {
        if (auto a = alive.lock(); a && *a && m_started) {
            deliver();
            schedule();
        }
    });
}

void MemoryWaveInDevice::deliver()
{
    while (m_started && !m_queue.empty() && !m_state->source.isEmpty()) {
        WaveHeader *head = m_queue.front();
        // For example, a 4096-byte buffer holding 1000 bytes with 5000 bytes of source takes 3096.
        // It is then full and goes back, and the remaining 1904 bytes go to the next buffer.
        const qint64 take = qMin<qint64>(head->bufferLength - head->bytesRecorded, m_state->source.size());
        std::memcpy(head->data + head->bytesRecorded, m_state->source.constData(), size_t(take));
        m_state->source.remove(0, take);
        head->bytesRecorded += take;
        // A part-filled buffer stays at the head until more source bytes arrive or stop() returns
        // it.
        if (head->bytesRecorded < head->bufferLength)
            break;
        returnFrontHeader(m_queue, m_data);
    }
}

int MemoryWaveInDevice::stop()
{
    if (!m_open)
        return AudioInvalidHandle;
    // A last delivery captures the source bytes already fed, before the buffer being filled comes
    // back.
    if (m_started)
        deliver();
    m_started = false;
    returnPartlyFilledHeader(m_queue, m_data);
    return AudioOk;
}

int MemoryWaveInDevice::reset()
{
    if (!m_open)
        return AudioInvalidHandle;
    m_started = false;
    // Unlike stop(), reset does no last delivery and returns every queued buffer.
    returnAllHeaders(m_queue, m_data);
    return AudioOk;
}

int MemoryWaveInDevice::close()
{
    if (!m_open)
        return AudioInvalidHandle;
    // Close is refused while buffers are queued, so the owner must reset or stop first.
    if (!m_queue.empty())
        return AudioStillPlaying;
    m_started = false;
    m_open = false;
    m_data = nullptr;
    ++m_state->closes;
    return AudioOk;
}

} // namespace sound
