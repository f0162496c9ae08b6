#pragma once
// The program's own audio device layer. The players and recorders talk to a small
// buffer-queue device (queue a buffer, hear back when it is done) much like a classic
// wave device; behind it sits Qt Multimedia, a null device that plays and records
// silence in real time when the machine has no sound card, or a memory device.
#include <QString>
#include <functional>
#include <memory>

namespace sound {

// Linear PCM, interleaved, little-endian signed samples.
struct PcmFormat
{
    int channels = 2;
    int sampleRate = 44100;
    int bitsPerSample = 16;

    int blockAlign() const { return bitsPerSample / 8 * channels; }
    int avgBytesPerSec() const { return blockAlign() * sampleRate; }
    bool operator==(const PcmFormat &) const = default;
};

// One buffer handed to a device. The device fills (input) or drains (output) it and
// returns it through the device's callback with `done` set.
struct WaveHeader
{
    char *data = nullptr;
    qint64 bufferLength = 0;  // bytes in `data` (output) or room in `data` (input)
    qint64 bytesRecorded = 0; // input: bytes captured into `data`
    bool prepared = false;
    bool done = false;
    bool queued = false;
    void *user = nullptr;     // back pointer of the owner's buffer record
};

// Result codes of the device calls; 0 is success.
enum AudioResult : int {
    AudioOk = 0,
    AudioError = 1,
    AudioBadDevice = 2,
    AudioAllocated = 4,
    AudioInvalidHandle = 5,
    AudioNoDriver = 6,
    AudioNoMemory = 7,
    AudioBadFormat = 32,
    AudioStillPlaying = 33,
    AudioUnprepared = 34,
};

// Text of a result code, or an empty text for a code that has none.
QString audioResultText(int code);

class WaveOutDevice
{
public:
    // Called once for each finished buffer, in the order the buffers were written. It may
    // run on any thread; receivers only post a message from it.
    using DoneCallback = std::function<void(WaveHeader *)>;

    virtual ~WaveOutDevice() = default;
    // Whether the device can play this format (nothing is opened).
    virtual int query(const PcmFormat &format) = 0;
    virtual int open(const PcmFormat &format, DoneCallback done) = 0;
    virtual int write(WaveHeader *header) = 0;
    // Stops at once and returns every queued buffer through the callback.
    virtual int reset() = 0;
    virtual int close() = 0;
    virtual bool isOpen() const = 0;
};

class WaveInDevice
{
public:
    // Called for each buffer that is full, or partly full after stop(); on the thread that
    // drives the device.
    using DataCallback = std::function<void(WaveHeader *)>;

    virtual ~WaveInDevice() = default;
    virtual int open(const PcmFormat &format, DataCallback data) = 0;
    virtual int addBuffer(WaveHeader *header) = 0;
    virtual int start() = 0;
    // Stops capture; the buffer being filled comes back with what it holds.
    virtual int stop() = 0;
    // Stops capture and returns every queued buffer.
    virtual int reset() = 0;
    virtual int close() = 0;
    virtual bool isOpen() const = 0;
};

// The devices the program uses: the system's default device through Qt Multimedia, or the
// null device when the machine has none (or SKOLITOR_AUDIO=null is set). Tests install
// factories of their own.
std::unique_ptr<WaveOutDevice> createWaveOutDevice();
std::unique_ptr<WaveInDevice> createWaveInDevice();

using WaveOutFactory = std::function<std::unique_ptr<WaveOutDevice>()>;
using WaveInFactory = std::function<std::unique_ptr<WaveInDevice>()>;
// Empty functions restore the default choice. Returns the previous factory.
WaveOutFactory setWaveOutFactory(WaveOutFactory factory);
WaveInFactory setWaveInFactory(WaveInFactory factory);

// Whether the machine offers a real output / input device to Qt Multimedia.
bool hasSystemAudioOutput();
bool hasSystemAudioInput();

} // namespace sound
