#pragma once
// The system's font configuration is read (dozens of XML files) the first time any text is
// laid out. The start reads it on a thread of its own once the application object exists (it
// reads the environment and the C library's locale, which the application object sets while it
// is made), and waits for it before the first window is made, so the first caption costs no
// more than any other.

namespace controls {

// Starts reading the font configuration on a background thread; does nothing if started.
void StartFontConfigAhead();
// Waits until that reading is over; returns at once if it was never started or is done.
void FinishFontConfigAhead();

} // namespace controls
