/*
 * Shared queue bookkeeping for the wave devices. Enqueuing marks a header queued and not done;
 * returning reverses both flags and then calls the owner's callback. Input buffers also have their
 * bytesRecorded reset on entry.
 */
#include "sound/WaveHeaderQueue.h"

namespace sound {

void enqueueOutputHeader(WaveHeaderQueue &queue, WaveHeader *header)
{
    header->done = false;
    header->queued = true;
    queue.push_back(header);
}

int addInputBuffer(bool deviceOpen, WaveHeaderQueue &queue, WaveHeader *header)
{
    if (!deviceOpen)
        return AudioInvalidHandle;
    if (!isPreparedHeader(header))
        return AudioUnprepared;
    // Readers add to bytesRecorded, so filling starts at the buffer's start.
    header->bytesRecorded = 0;
    enqueueOutputHeader(queue, header);
    return AudioOk;
}

void returnHeader(WaveHeader *header, const WaveHeaderCallback &callback)
{
    // The flags change before the callback, so a callback that queues the buffer again leaves it
    // marked queued.
    header->queued = false;
    header->done = true;
    if (callback)
        callback(header);
}

void returnFrontHeader(WaveHeaderQueue &queue, const WaveHeaderCallback &callback)
{
    WaveHeader *head = queue.front();
    // The header is popped before the callback runs, so a callback that queues it again puts it at
    // the back.
    queue.pop_front();
    returnHeader(head, callback);
}

void returnPartlyFilledHeader(WaveHeaderQueue &queue, const WaveHeaderCallback &callback)
{
    // An empty front buffer stays queued for the next capture.
    if (!queue.empty() && queue.front()->bytesRecorded > 0)
        returnFrontHeader(queue, callback);
}

void returnAllHeaders(WaveHeaderQueue &queue, const WaveHeaderCallback &callback)
{
    WaveHeaderQueue taken;
    taken.swap(queue);
    for (WaveHeader *h : taken)
        returnHeader(h, callback);
}

} // namespace sound
