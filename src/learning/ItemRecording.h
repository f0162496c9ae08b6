#pragma once
// Where an item's recording is: through the lookup a caller has installed (the shell's wiring,
// a test's stand-in) when there is one, otherwise from the word sound service.
#include <QString>

#include <functional>

// Empty when the item has no recording.
QString ItemRecordingPath(int item, const std::function<QString(int item)> &lookup = {});
