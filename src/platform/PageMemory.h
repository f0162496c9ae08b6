#pragma once
// Large short-lived buffers straight from the system, handed back whole when freed. A buffer
// of megabytes freed through the general allocator teaches it to keep such blocks, and a
// worker thread's pool then holds on to them after the work is done.
#include <cstddef>
#include <new>

namespace platform {

void *AllocatePages(std::size_t bytes); // nullptr when the system has no memory left
void FreePages(void *pages, std::size_t bytes);

// A buffer of `bytes` bytes, or none when the system could not give them.
class PageBuffer
{
public:
    PageBuffer() = default;
    explicit PageBuffer(std::size_t bytes);
    ~PageBuffer();
    PageBuffer(PageBuffer &&other) noexcept;
    PageBuffer &operator=(PageBuffer &&other) noexcept;
    PageBuffer(const PageBuffer &) = delete;
    PageBuffer &operator=(const PageBuffer &) = delete;

    char *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    char *m_data = nullptr;
    std::size_t m_size = 0;
};

// For a standard container whose storage is such a buffer.
template<class T>
struct PageAllocator
{
    using value_type = T;
    PageAllocator() = default;
    template<class U>
    PageAllocator(const PageAllocator<U> &) noexcept
    {
    }
    T *allocate(std::size_t n)
    {
        if (void *p = AllocatePages(n * sizeof(T)))
            return static_cast<T *>(p);
        throw std::bad_alloc();
    }
    void deallocate(T *p, std::size_t n) noexcept { FreePages(p, n * sizeof(T)); }
    template<class U>
    bool operator==(const PageAllocator<U> &) const noexcept
    {
        return true;
    }
};

} // namespace platform
