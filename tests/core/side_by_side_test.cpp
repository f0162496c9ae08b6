// Rows shared out among the cores: every row is worked on exactly once, whatever the count.
#include "core/SideBySide.h"

#include <atomic>
#include <memory>
#include <gtest/gtest.h>

TEST(SideBySideTest, EveryRowIsWorkedOnOnce)
{
    for (const int count : {0, 1, 511, 512, 1023, 1024, 5000, 100003}) {
        SCOPED_TRACE(count);
        const auto visits = std::make_unique<std::atomic<int>[]>(static_cast<size_t>(count) + 1);
        std::atomic<int> calls{0};
        core::SideBySide(count, [&](int begin, int end) {
            ASSERT_LE(0, begin);
            ASSERT_LT(begin, end); // no empty range is handed out
            ASSERT_LE(end, count);
            ++calls;
            for (int i = begin; i < end; ++i)
                ++visits[static_cast<size_t>(i)];
        });
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(visits[static_cast<size_t>(i)], 1) << "row " << i;
        // Small counts stay on the calling thread in one piece.
        if (count > 0 && count < 1024) {
            EXPECT_EQ(calls, 1);
        }
    }
}
