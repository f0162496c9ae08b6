// Memory made present ahead and buffers of whole pages: neither may change what memory holds.
#include "platform/PageMemory.h"
#include "platform/Prefault.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// Large enough to span many pages; zero until the test writes part of it.
std::array<std::uint32_t, 300000> g_table;
} // namespace

TEST(Prefault, ContentsStayWhateverTheRange)
{
    std::iota(g_table.begin(), g_table.begin() + 1000, 7u);
    std::vector<std::uint32_t> heap(50000);
    std::iota(heap.begin(), heap.end(), 1u);
    const std::vector<std::uint32_t> heapBefore = heap;
    PrefaultWritable(g_table.data(), sizeof(g_table));
    PrefaultReadable(g_table.data(), sizeof(g_table));
    PrefaultWritable(heap.data(), heap.size() * sizeof(std::uint32_t));
    PrefaultReadable(heap.data(), heap.size() * sizeof(std::uint32_t));
    // Ranges inside one page, of no length and not on page bounds are left alone.
    PrefaultWritable(g_table.data() + 3, 5);
    PrefaultWritable(g_table.data() + 10, 0);
    PrefaultWritable(reinterpret_cast<const char *>(heap.data()) + 1, 3 * 4096 + 17);
    for (std::uint32_t i = 0; i < 1000; ++i)
        ASSERT_EQ(g_table[i], 7 + i);
    for (std::size_t i = 1000; i < g_table.size(); ++i)
        ASSERT_EQ(g_table[i], 0u) << i;
    EXPECT_EQ(heap, heapBefore);
}

TEST(PageMemory, BuffersAndContainersHoldWhatIsWritten)
{
    PageBuffer buffer(10000);
    ASSERT_NE(buffer.data(), nullptr);
    ASSERT_EQ(buffer.size(), 10000u);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer.data()[i] = char(i * 7);
    PageBuffer moved(std::move(buffer));
    EXPECT_EQ(buffer.data(), nullptr);
    EXPECT_EQ(buffer.size(), 0u);
    for (std::size_t i = 0; i < moved.size(); ++i)
        ASSERT_EQ(moved.data()[i], char(i * 7));
    PageBuffer empty(0);
    EXPECT_EQ(empty.size(), 0u);

    std::vector<int, PageAllocator<int>> numbers;
    for (int i = 0; i < 100000; ++i)
        numbers.push_back(i);
    EXPECT_EQ(std::accumulate(numbers.begin(), numbers.end(), 0LL), 99999LL * 100000 / 2);
}
