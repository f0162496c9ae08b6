/*
 * Implements the recorder family: format defaults, double-buffered capture in TSoundRecorder, and
 * TNagrywanie, which appends captured bytes to a memory stream under a lock. Open creates a
 * wave-in device whose callback feeds WaveInMessage. Start queues the first of the two buffers.
 * While recording, each filled buffer that comes back first queues the other buffer and then
 * passes its bytes through OnData. Close stops, resets and closes the device, in that order.
 */
#include "sound/SoundRecorder.h"

#include "sound/SoundErrors.h"

#include <QMutexLocker>

namespace sound {

ESndError::ESndError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

// ---------------------------------------------------------------------------------------
TWaveObject::TWaveObject()
{
    m_format.channels = 1;
    m_format.sampleRate = 22050;
    m_format.bitsPerSample = 16;
    UpdateFormat();
}

void TWaveObject::SetFormat(int Channels, int SamplesPerSec, int BitsPerSample)
{
    m_format.channels = Channels;
    m_format.sampleRate = SamplesPerSec;
    m_format.bitsPerSample = BitsPerSample;
    UpdateFormat();
}

void TWaveObject::UpdateFormat()
{
    // The cached values are refreshed after each format change so they stay in step with m_format.
    m_blockAlign = m_format.blockAlign();
    m_avgBytesPerSec = m_format.avgBytesPerSec();
}

// ---------------------------------------------------------------------------------------
TSoundRecorder::TSoundRecorder()
{
    for (WaveHeader *h : {&m_header1, &m_header2}) {
        // The buffers are zero-filled and owned by the recorder; devices only ever hold pointers
        // to them.
        h->data = new char[BufferLength]();
        h->bufferLength = BufferLength;
    }
}

TSoundRecorder::~TSoundRecorder()
{
    Close();
    delete[] m_header1.data;
    delete[] m_header2.data;
}

void TSoundRecorder::Open()
{
    if (m_device)
        return;
    std::unique_ptr<WaveInDevice> device = createWaveInDevice();
    WaveInDevice *raw = device.get();
    // The device pointer is captured raw so the callback can hand it on; the unique_ptr keeps the
    // object alive until Close.
    const int result = device->open(m_format, [this, raw](WaveHeader *h) {
        WaveInMessage(raw, kWaveInDataMessage, h, 0);
    });
    if (result != AudioOk) {
        QString text = audioResultText(result);
        if (text.isEmpty())
            text = QStringLiteral("Unknown error %1").arg(result);
        // The device's text is cut to 128 characters; if open failed, the local unique_ptr
        // destroys the device.
        throw ESndError(text.left(128));
    }
    m_device = std::move(device);
    // addBuffer refuses unprepared headers, so both are marked only once the device is open.
    m_header1.prepared = true;
    m_header2.prepared = true;
}

void TSoundRecorder::Close()
{
    if (!m_device)
        return;
    // Stopping while recording still counts lets a partly filled buffer come back through DoData.
    // The later reset then returns the other, queued buffer, which is ignored.
    Stop();
    // Buffers still queued come back unused before the device closes.
    m_device->reset();
    m_header1.prepared = false;
    m_header2.prepared = false;
    // The device is closed only after reset has emptied its queue; SystemWaveInDevice, for one,
    // refuses to close while buffers wait.
    m_device->close();
    m_device.reset();
    m_current = nullptr;
}

void TSoundRecorder::Start()
{
    if (!m_device)
        return;
    // Any earlier capture is stopped, then reset returns leftover buffers; with m_recording false,
    // WaveInMessage drops them.
    Stop();
    m_device->reset(); // not recording: whatever comes back is dropped
    // Capture always begins in header1.
    m_current = &m_header1;
    m_device->addBuffer(m_current);
    m_device->start();
    m_recording = true;
}

void TSoundRecorder::Stop()
{
    if (!m_device)
        return;
    // The device hands back the buffer it was filling while Recording still counts.
    m_device->stop();
    m_recording = false;
}

void TSoundRecorder::NextBuffer()
{
    // The buffers alternate: when header1 comes back, header2 is queued, and the other way round.
    m_current = (m_current == &m_header1) ? &m_header2 : &m_header1;
    if (m_device)
        m_device->addBuffer(m_current);
}

void TSoundRecorder::WaveInMessage(WaveInDevice *Device, int Message, WaveHeader *Param1, qintptr Param2)
{
    // Buffers returned by reset or before Start arrive while not recording and are dropped here.
    if (Message != kWaveInDataMessage || !m_recording || !Param1)
        return;
    // The other buffer is queued before the handler runs, so the device has somewhere to write
    // while the bytes are being handled.
    NextBuffer();
    // The device's callback is no place for an exception to leave.
    try {
        DoData(Param1->data, int(Param1->bufferLength), int(Param1->bytesRecorded));
    } catch (...) {
        reportCurrentException(QStringLiteral("Unknown error of the wave input"));
    }
}

void TSoundRecorder::DoData(const char *Data, int Size, int BytesRecorded)
{
    if (OnData)
        OnData(this, Data, Size, BytesRecorded);
}

// ---------------------------------------------------------------------------------------
TNagrywanie::TNagrywanie() : m_recorder(std::make_unique<TSoundRecorder>())
{
    // The lambda captures this, which owns the recorder, so it never outlives its target.
    m_recorder->SetOnData([this](TSoundRecorder *, const char *data, int size, int recorded) {
        DataReceived(data, size, recorded);
    });
    Flag = 0;
    m_recorder->Open();
}

TNagrywanie::~TNagrywanie()
{
    // The recorder is closed first, so buffers handed back during Close still reach DataReceived
    // while the lock and streams exist.
    m_recorder.reset();
}

void TNagrywanie::DataReceived(const char *Data, int Size, int BytesRecorded)
{
    // Only the recorded part is kept, clamped to the buffer: 5000 recorded in a 4096 buffer
    // appends 4096, and -1 appends nothing.
    const int n = qBound(0, BytesRecorded, Size);
    QMutexLocker lock(&m_lock);
    m_stream1.append(Data, n);
}

QByteArray TNagrywanie::Stream1() const
{
    QMutexLocker lock(&m_lock);
    // A copy is returned under the lock, so later appends do not change what the caller holds.
    return m_stream1;
}

void TNagrywanie::ClearStream1()
{
    QMutexLocker lock(&m_lock);
    m_stream1.clear();
}

} // namespace sound
