#pragma once
// Holding a caller until a sound has ended without freezing the window: the event loop
// keeps running (painting, timers, sound refills) while user input waits until the end.
// A wait started while another is running waits too; the outer one goes on once the inner
// has returned, until its own end.
#include <functional>

namespace sound {

// Returns when `finished` is true or after maxMs (no limit when maxMs < 0).
void WaitWhilePlaying(const std::function<bool()> &finished, int maxMs = -1);
bool IsWaitingForPlayback();

// The longest a caller is held for a recording of lengthMs: its length and a grace for a
// slow sound server, so a device that stops reporting never holds the window for good.
constexpr int kPlaybackWaitGraceMs = 2000;
int PlaybackWaitLimitMs(long long lengthMs);

} // namespace sound
