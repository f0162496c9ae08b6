#pragma once
// The wave output: a ring of four 64 KiB buffers fed by a data source and queued on an
// output device. The device's "buffer done" callback only posts message 2258 to this
// object; refills and the end-of-playback report run on the user-interface thread.
#include "sound/AudioDevice.h"

#include <QEvent>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>

namespace sound {

// Error of the wave output; what() is the message text.
class EWaveOut : public std::runtime_error
{
public:
    explicit EWaveOut(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// First-in first-out list of pointers.
template <typename T>
class TQueue
{
public:
    void Push(T *item) { m_items.push_back(item); }
    T *Pop()
    {
        if (m_items.empty())
            return nullptr;
        T *item = m_items.front();
        m_items.pop_front();
        return item;
    }
    T *First() const { return m_items.empty() ? nullptr : m_items.front(); }
    int Count() const { return int(m_items.size()); }

private:
    std::deque<T *> m_items;
};

// One buffer of the ring.
struct TWaveBuffer
{
    char *Data = nullptr;
    int Capacity = 0;
    double Time = 0;  // stream time of the buffer's first byte, seconds
    WaveHeader Header;
};

// The private message number the device's callback posts (WM_USER + 1234).
constexpr int kWaveOutDoneMessage = 2258;

class TWaveOut : public QObject
{
public:
    // Data source: fills at most Size bytes of Buffer, sets Time, returns the bytes written
    // (0 when the data has run out).
    using GetDataHandler = std::function<int(char *Buffer, int Size, double &Time)>;
    using NotifyHandler = std::function<void(TWaveOut *Sender)>;

    static constexpr int BufferCount = 4;
    static constexpr int BufferSize = 65536;

    explicit TWaveOut(QObject *Owner = nullptr);
    ~TWaveOut() override;

    void SetFormat(bool Stereo, int Rate, int Bits);
    void Open();
    void Close();
    void Play();

    const PcmFormat &Format() const { return m_format; }
    bool Opened() const { return m_opened; }
    bool Playing() const { return m_playing; }
    int SentCount() const { return m_sentCount; }
    int QueuedCount() const { return m_queuedCount; }
    int FreeCount() const { return m_freeCount; }
    int PlayingCount() const { return m_playingQueue.Count(); }

    GetDataHandler OnGetData;
    NotifyHandler OnBufferEvent;
    NotifyHandler OnPlayingDone;

    // The text of a device result code, as the messages above quote it.
    static QString ErrorText(int code);

protected:
    bool event(QEvent *e) override;

private:
    void SendBuffer();
    void BufferDone(WaveHeader *header);
    void ReportDone();
    void FreeRecord(TWaveBuffer *record);

    std::unique_ptr<WaveOutDevice> m_device;
    PcmFormat m_format;
    bool m_formatSet = false;
    bool m_opened = false;
    bool m_playing = false;
    bool m_doneReported = false;
    int m_sentCount = 0;
    int m_queuedCount = 0;
    int m_freeCount = 0;
    quint64 m_session = 0; // done messages of an earlier opening are ignored
    TQueue<TWaveBuffer> m_freeQueue;
    TQueue<TWaveBuffer> m_playingQueue;
};

// Lets go of a player's wave output: its handlers are cleared so nothing calls back into
// the player, it is closed (a failure is reported, not thrown) and freed from the event
// loop, since we may be inside its own message handler. Sets waveOut to null.
void releaseWaveOut(TWaveOut *&waveOut);

} // namespace sound
