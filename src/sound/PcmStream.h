#pragma once
// What a sound card's output takes in push mode: a short buffer of its own that the card
// drains in real time. The feeder device writes into one from its own thread.
#include "sound/AudioDevice.h"

namespace sound {

class PcmStream
{
public:
    virtual ~PcmStream() = default;
    // Starts the stream for a format; false when the card refuses.
    virtual bool start(const PcmFormat &format) = 0;
    virtual qint64 bufferSize() const = 0;
    virtual qint64 bytesFree() const = 0;
    // Bytes taken (possibly fewer than n), or -1 on an error.
    virtual qint64 write(const char *data, qint64 n) = 0;
    // Whether the stream stopped on an error (the sound server went away).
    virtual bool failed() const = 0;
    // Whether it has played everything it was given.
    virtual bool idle() const = 0;
    // Drops what it holds and runs again; false when it could not be restarted.
    virtual bool restart() = 0;
    virtual void stop() = 0;
};

} // namespace sound
