#pragma once
// How every device queues the buffers it is given and hands them back: a buffer in a
// device's queue is marked queued; one that comes back is marked done and goes through the
// owner's callback, in queue order.
#include "sound/AudioDevice.h"

#include <deque>
#include <functional>

namespace sound {

using WaveHeaderQueue = std::deque<WaveHeader *>;
using WaveHeaderCallback = std::function<void(WaveHeader *)>;

// Whether a buffer may be handed to a device at all.
inline bool isPreparedHeader(const WaveHeader *header) { return header && header->prepared; }

// Appends a buffer to be played.
void enqueueOutputHeader(WaveHeaderQueue &queue, WaveHeader *header);
// What an input device's addBuffer does: a closed device and an unprepared buffer are
// refused; otherwise the buffer waits, empty, in the queue.
int addInputBuffer(bool deviceOpen, WaveHeaderQueue &queue, WaveHeader *header);

// Marks one buffer done and hands it back.
void returnHeader(WaveHeader *header, const WaveHeaderCallback &callback);
// Takes the first buffer off the queue and hands it back.
void returnFrontHeader(WaveHeaderQueue &queue, const WaveHeaderCallback &callback);
// Hands back the first buffer if it holds recorded bytes (what a stopped recording leaves).
void returnPartlyFilledHeader(WaveHeaderQueue &queue, const WaveHeaderCallback &callback);
// Hands back every queued buffer. The queue is emptied first, so a callback that queues a
// buffer again finds it in the device's queue afterwards, not lost.
void returnAllHeaders(WaveHeaderQueue &queue, const WaveHeaderCallback &callback);

} // namespace sound
