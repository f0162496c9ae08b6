/*
 * Plays PCM through a wave output device with a fixed pool of buffers that move between a free
 * queue and a playing queue. Play fills and sends free buffers from OnGetData until the pool runs
 * out or the data ends. The device callback only posts a WaveDoneEvent; event(), on this object's
 * thread, takes the buffer back, refills it and, once playing has stopped and nothing is queued,
 * calls OnPlayingDone once. A session number, raised by every Open and Close, makes done events
 * from an earlier session harmless.
 */
#include "sound/WaveOut.h"

#include "sound/SoundErrors.h"

#include <QCoreApplication>

namespace sound {

namespace {

// Carries the returned header (null for an immediate end) and the session it was posted in.
class WaveDoneEvent : public QEvent
{
public:
    WaveDoneEvent(WaveHeader *header, quint64 session)
        : QEvent(QEvent::Type(kWaveOutDoneMessage)), header(header), session(session)
    {
    }
    WaveHeader *header;
    quint64 session;
};

} // namespace

EWaveOut::EWaveOut(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString TWaveOut::ErrorText(int code)
{
    const QString text = audioResultText(code);
    if (!text.isEmpty())
        return text;
    // The lookup itself fails with "bad error number".
    return QStringLiteral("Unknown error - waveOutGetErrorText: %1").arg(9);
}

TWaveOut::TWaveOut(QObject *Owner) : QObject(Owner), m_device(createWaveOutDevice())
{
    // Each record's header points back to it through user, so a header can be traced to its
    // record.
    for (int i = 0; i < BufferCount; ++i) {
        auto *record = new TWaveBuffer;
        record->Data = new char[BufferSize];
        record->Capacity = BufferSize;
        record->Header.user = record;
        m_freeQueue.Push(record);
    }
    m_freeCount = m_freeQueue.Count();
    // If the default format is refused, the constructor throws; no destructor runs for a partly
    // built object, so the records are freed here.
    try {
        SetFormat(true, 44100, 16);
    } catch (...) {
        while (TWaveBuffer *r = m_freeQueue.Pop())
            FreeRecord(r);
        throw;
    }
}

TWaveOut::~TWaveOut()
{
    // A destructor must not let the exception leave, so a failed close is reported instead.
    try {
        Close();
    } catch (const EWaveOut &e) {
        reportSoundError(e.message());
    }
    while (TWaveBuffer *r = m_freeQueue.Pop())
        FreeRecord(r);
    while (TWaveBuffer *r = m_playingQueue.Pop())
        FreeRecord(r);
}

void TWaveOut::FreeRecord(TWaveBuffer *record)
{
    delete[] record->Data;
    delete record;
}

void TWaveOut::SetFormat(bool Stereo, int Rate, int Bits)
{
    PcmFormat wanted;
    wanted.channels = Stereo ? 2 : 1;
    wanted.sampleRate = Rate;
    wanted.bitsPerSample = Bits;
    // Asking again for the format already in use does nothing, even while playing.
    if (m_formatSet && wanted == m_format)
        return;
    if (m_opened && m_playing)
        throw EWaveOut(QStringLiteral("Cannot change waveOut device parameters while playing"));
    // While open but idle, the device is closed, queried and reopened with the new format; if the
    // query fails it stays closed.
    const bool reopen = m_opened;
    if (m_opened)
        Close();
    const int result = m_device->query(wanted);
    if (result != AudioOk) {
        // The rate is shown in kHz with one decimal: 44100 prints as 44.1.
        const QString text = QStringLiteral("Wave format not supported (%1; %2 KHz; %3 bits (%4 kb/s) - waveOutOpen: ")
                                 .arg(Stereo ? QStringLiteral("Stereo") : QStringLiteral("Mono"))
                                 .arg(Rate / 1000.0, 0, 'f', 1)
                                 .arg(Bits)
                                 .arg(qint64(wanted.avgBytesPerSec()) * 8 / 1000);
        throw EWaveOut(text + ErrorText(result));
    }
    m_format = wanted;
    m_formatSet = true;
    if (reopen)
        Open();
}

void TWaveOut::Open()
{
    if (m_opened)
        throw EWaveOut(QStringLiteral("WaveOut device already opened"));
    // Each open starts a new session, and the callback tags every event with it.
    const quint64 session = ++m_session;
    // The device's callback does nothing but post the done message.
    const int result = m_device->open(m_format, [this, session](WaveHeader *h) {
        // The device may call back on its own thread; posting moves the handling to this object's
        // thread.
        QCoreApplication::postEvent(this, new WaveDoneEvent(h, session));
    });
    if (result != AudioOk) {
        m_opened = false;
        throw EWaveOut(QStringLiteral("Unable to open wave device - waveOutOpen: ") + ErrorText(result));
    }
    m_opened = true;
    m_doneReported = false;
}

void TWaveOut::Close()
{
    if (!m_opened)
        return;
    // Playing is cleared first, so nothing tries to refill the buffers that the reset returns.
    m_playing = false;
    m_device->reset();
    // The buffers the reset returned are free again now; their done messages are stale.
    QCoreApplication::removePostedEvents(this, kWaveOutDoneMessage);
    // Raising the session also voids done events posted after the removal above.
    ++m_session;
    // Every sent buffer comes back to the pool, unprepared, and the counters are reset to match.
    while (TWaveBuffer *r = m_playingQueue.Pop()) {
        r->Header.prepared = false;
        m_freeQueue.Push(r);
    }
    m_queuedCount = 0;
    m_freeCount = m_freeQueue.Count();
    const int result = m_device->close();
    if (result != AudioOk)
        throw EWaveOut(QStringLiteral("Cannot close waveOut - waveOutClose: ") + ErrorText(result));
    m_opened = false;
}

void TWaveOut::Play()
{
    if (!OnGetData)
        return;
    m_sentCount = 0;
    m_queuedCount = 0;
    m_doneReported = false;
    m_playing = true;
    // Sending stops when the pool is empty or OnGetData returns nothing, which clears m_playing
    // inside SendBuffer.
    while (m_playing && m_freeQueue.Count() > 0)
        SendBuffer();
    // Nothing at all to play: the end comes at once, from the event loop like any other.
    if (!m_playing && m_playingQueue.Count() == 0)
        QCoreApplication::postEvent(this, new WaveDoneEvent(nullptr, m_session));
}

void TWaveOut::SendBuffer()
{
    TWaveBuffer *record = m_freeQueue.Pop();
    if (!record)
        return;
    double time = 0;
    int filled = 0;
    if (OnGetData)
        filled = OnGetData(record->Data, record->Capacity, time);
    // Out-of-range counts are clamped: -5 becomes 0, and more than Capacity becomes Capacity.
    filled = qBound(0, filled, record->Capacity);
    // Zero bytes means the data has ended: playing stops and the buffers already sent drain.
    if (filled == 0) {
        FreeRecord(record);
        m_freeCount = m_freeQueue.Count();
        m_playing = false;
        return;
    }
    record->Time = time;
    // The header is rebuilt so no flag from its previous round survives.
    record->Header = WaveHeader{};
    record->Header.user = record;
    record->Header.data = record->Data;
    record->Header.bufferLength = filled;
    record->Header.prepared = true;
    // A send to a closed device puts the record back in the free queue before throwing.
    if (!m_opened) {
        record->Header.prepared = false;
        m_freeQueue.Push(record);
        m_freeCount = m_freeQueue.Count();
        throw EWaveOut(QStringLiteral("Cannot send wave buffer - waveOutPrepareHeader: ") + ErrorText(AudioInvalidHandle));
    }
    const int result = m_device->write(&record->Header);
    if (result != AudioOk) {
        record->Header.prepared = false;
        m_freeQueue.Push(record);
        m_freeCount = m_freeQueue.Count();
        throw EWaveOut(QStringLiteral("Cannot send wave buffer - waveOutWrite: ") + ErrorText(result));
    }
    // The playing queue keeps send order, which BufferDone relies on to take back the right
    // record.
    m_playingQueue.Push(record);
    ++m_sentCount;
    ++m_queuedCount;
    m_freeCount = m_freeQueue.Count();
    if (OnBufferEvent)
        OnBufferEvent(this);
}

bool TWaveOut::event(QEvent *e)
{
    if (e->type() != QEvent::Type(kWaveOutDoneMessage))
        return QObject::event(e);
    auto *done = static_cast<WaveDoneEvent *>(e);
    // An event from an earlier session refers to buffers already taken back and is swallowed.
    if (done->session != m_session)
        return true;
    // Nothing raised here may reach the event loop: a failed refill or a failing handler
    // ends the playback, and the end is still reported once the queue has drained.
    QString failure;
    try {
        if (done->header)
            BufferDone(done->header);
        else
            ReportDone();
        return true;
    } catch (...) {
        failure = currentExceptionText(QStringLiteral("Unknown error of the wave output"));
    }
    // After a failure playing stops; if buffers are still queued, their own done events will end
    // the playback through BufferDone.
    m_playing = false;
    reportSoundError(failure);
    // A handler that closed the wave output before it failed has ended the playback itself.
    if (done->session == m_session && m_playingQueue.Count() == 0) {
        try {
            // ReportDone runs at most once, so this cannot repeat an end already reported.
            ReportDone();
        } catch (...) {
            reportSoundError(QStringLiteral("Unknown error of the wave output"));
        }
    }
    return true;
}

void TWaveOut::BufferDone(WaveHeader *header)
{
    header->prepared = false;
    // The oldest playing record is the one whose buffer finished, since buffers finish in send
    // order.
    --m_queuedCount;
    // Buffers finish in the order they were sent.
    if (TWaveBuffer *record = m_playingQueue.Pop())
        m_freeQueue.Push(record);
    m_freeCount = m_freeQueue.Count();
    // A handler that closes or reopens the output raises the session, and the rest of this method
    // is then skipped.
    const quint64 session = m_session;
    if (OnBufferEvent)
        OnBufferEvent(this);
    if (session != m_session)
        return; // closed by the handler
    // While playing, the freed buffer is refilled; otherwise the end is reported when the last
    // queued buffer returns.
    if (m_playing)
        SendBuffer();
    else if (m_playingQueue.Count() == 0)
        ReportDone();
}

void TWaveOut::ReportDone()
{
    // Guards against a second end in one playback; Open and Play clear it.
    if (m_doneReported)
        return;
    m_doneReported = true;
    if (OnPlayingDone)
        OnPlayingDone(this);
}

void releaseWaveOut(TWaveOut *&waveOut)
{
    if (!waveOut)
        return;
    TWaveOut *w = waveOut;
    // The caller's pointer is cleared first and the handlers detached, so no callback reaches
    // caller code during Close or from events still queued.
    waveOut = nullptr;
    w->OnGetData = nullptr;
    w->OnPlayingDone = nullptr;
    w->OnBufferEvent = nullptr;
    try {
        w->Close();
    } catch (const EWaveOut &e) {
        reportSoundError(e.message());
    }
    // deleteLater defers deletion to the event loop, so a caller inside one of this object's
    // handlers is not left running on a deleted object.
    w->deleteLater();
}

} // namespace sound
