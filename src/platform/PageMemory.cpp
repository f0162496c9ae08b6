/*
 * Maps private anonymous pages for each allocation and unmaps them by the same size; PageBuffer
 * owns one such mapping and hands it over on move.
 */
#include "platform/PageMemory.h"

#include <sys/mman.h>
#include <utility>

namespace platform {

void *AllocatePages(std::size_t bytes)
{
    // mmap refuses a length of zero, so an empty request maps one byte's page; FreePages applies
    // the same rule so the unmap matches.
    if (bytes == 0)
        bytes = 1;
    void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

void FreePages(void *pages, std::size_t bytes)
{
    if (pages)
        munmap(pages, bytes == 0 ? 1 : bytes);
}

// m_size stays 0 when the mapping failed, so size() shows the caller there is no buffer.
PageBuffer::PageBuffer(std::size_t bytes)
    : m_data(static_cast<char *>(AllocatePages(bytes)))
    , m_size(m_data ? bytes : 0)
{
}

PageBuffer::~PageBuffer()
{
    FreePages(m_data, m_size);
}

PageBuffer::PageBuffer(PageBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

PageBuffer &PageBuffer::operator=(PageBuffer &&other) noexcept
{
    if (this != &other) {
        // The self check keeps a buffer from unmapping the storage it is about to keep.
        FreePages(m_data, m_size);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

} // namespace platform
