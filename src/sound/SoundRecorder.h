#pragma once
// The wave-input recorder family: TSoundObject declares the operations, TWaveObject holds
// the device and its PCM format, TSoundRecorder captures through two 4 KiB buffers of which
// one at a time is queued on the device, and TNagrywanie collects the capture in memory.
#include "sound/AudioDevice.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace sound {

// Error of the wave input, carrying the device's text.
class ESndError : public std::runtime_error
{
public:
    explicit ESndError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The device message of a filled input buffer.
constexpr int kWaveInDataMessage = 0x3C0;

class TSoundObject
{
public:
    virtual ~TSoundObject() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void WaveInMessage(WaveInDevice *Device, int Message, WaveHeader *Param1, qintptr Param2) = 0;
    virtual void DoData(const char *Data, int Size, int BytesRecorded) = 0;
};

class TWaveObject : public TSoundObject
{
public:
    TWaveObject();
    // 1 channel, 22,050 samples a second, 16 bits until changed here (before Open).
    void SetFormat(int Channels, int SamplesPerSec, int BitsPerSample);
    const PcmFormat &Format() const { return m_format; }
    bool IsOpen() const { return m_device != nullptr; }

protected:
    void UpdateFormat();
    std::unique_ptr<WaveInDevice> m_device; // null when closed
    PcmFormat m_format;
    int m_blockAlign = 0;
    int m_avgBytesPerSec = 0;
};

class TSoundRecorder : public TWaveObject
{
public:
    using DataHandler = std::function<void(TSoundRecorder *Sender, const char *Data, int Size, int BytesRecorded)>;

    static constexpr int BufferLength = 4096;

    TSoundRecorder();
    ~TSoundRecorder() override;

    void Open() override;
    void Close() override;
    void Start() override;
    void Stop() override;
    void WaveInMessage(WaveInDevice *Device, int Message, WaveHeader *Param1, qintptr Param2) override;
    void DoData(const char *Data, int Size, int BytesRecorded) override;
    void SetOnData(DataHandler handler) { OnData = std::move(handler); }

    bool Recording() const { return m_recording; }
    const WaveHeader *Current() const { return m_current; }
    const WaveHeader *Header1() const { return &m_header1; }
    const WaveHeader *Header2() const { return &m_header2; }

    DataHandler OnData;

private:
    void NextBuffer();

    WaveHeader m_header1;
    WaveHeader m_header2;
    WaveHeader *m_current = nullptr;
    bool m_recording = false;
};

// The main window's voice recorder: the input device is opened at creation (without
// starting capture) and everything captured between Start and Stop is appended to the
// first memory stream.
class TNagrywanie
{
public:
    // Raises ESndError when the input device cannot be opened.
    TNagrywanie();
    ~TNagrywanie();

    TSoundRecorder &Recorder() { return *m_recorder; }
    // The captured bytes; read after Stop.
    QByteArray Stream1() const;
    void ClearStream1();
    QByteArray &Stream2() { return m_stream2; }
    quint8 Flag = 0;

    void DataReceived(const char *Data, int Size, int BytesRecorded);

private:
    // The input devices deliver on the thread that drives them, the user-interface thread,
    // as the readers do; the lock only keeps the streams whole for a device that would not.
    mutable QMutex m_lock;
    QByteArray m_stream1;
    QByteArray m_stream2;
    std::unique_ptr<TSoundRecorder> m_recorder;
};

} // namespace sound
