#include "platform/Prefault.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22
#endif
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace platform {
namespace {

void populate(const void *begin, std::size_t bytes, int advice)
{
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Whole pages only: a page shared with other data is left to its first use.
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) & ~(page - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(begin) + bytes) & ~(page - 1);
    if (to <= from)
        return;
    // The kernel only supplies the pages not there yet; the contents stay as they are. An
    // older kernel refuses the request, and the pages come at their first use as before.
    madvise(reinterpret_cast<void *>(from), to - from, advice);
}

} // namespace

void PrefaultWritable(const void *begin, std::size_t bytes)
{
    populate(begin, bytes, MADV_POPULATE_WRITE);
}

void PrefaultReadable(const void *begin, std::size_t bytes)
{
    populate(begin, bytes, MADV_POPULATE_READ);
}

} // namespace platform
