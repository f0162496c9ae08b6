#pragma once
// Making memory ready before it is written. The first write to each page of fresh memory
// stops the thread in the kernel; for large tables that adds up to milliseconds, which a
// worker can take on ahead.
#include <cstddef>

namespace platform {

// Makes the whole pages within [begin, begin + bytes) present, without changing what they hold;
// safe while other threads use that memory. Does nothing where the system cannot.
void PrefaultWritable(const void *begin, std::size_t bytes);
// The same for memory that is only read: pages never written take no memory.
void PrefaultReadable(const void *begin, std::size_t bytes);

} // namespace platform
