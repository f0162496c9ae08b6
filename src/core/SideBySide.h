#pragma once
// Work on the rows of a table shared out among the processor's cores: the login reads tens of
// thousands of unit lines, each into its own row, and nothing in one row depends on another.
#include <functional>

namespace core {

// Calls work(begin, end) for consecutive ranges that together cover [0, count), each range on
// a thread of its own (the calling thread takes the first), and returns when all are done.
// Small counts are worked through on the calling thread alone. `work` must touch nothing
// shared but the rows of its own range.
void SideBySide(int count, const std::function<void(int begin, int end)> &work);

} // namespace core
