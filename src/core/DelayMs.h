#pragma once
// The one wait of the program that keeps the window alive.

namespace text {

// Waits ms milliseconds while timers, painting and other queued work go on; returns at once
// for ms <= 0. The time is measured on a monotonic 64-bit clock, so no tick counter can wrap.
//
// Re-entry: mouse and key input that arrives during the wait is held back (not dropped) and
// delivered when the wait is over, so a second click cannot run the handler that called
// DelayMs again in the middle of it. DelayActive() tells whether a wait is in progress.
void DelayMs(int ms);
bool DelayActive();

} // namespace text
