/*
 * Splits [0, count) into near-equal consecutive ranges and runs all but the first on new threads,
 * with the first on the caller. Every helper is joined before returning, so the captured reference
 * to work outlives each thread.
 */
#include "core/SideBySide.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace core {

void SideBySide(int count, const std::function<void(int, int)> &work)
{
    if (count <= 0)
        return;
    // Below a few hundred rows a thread costs more to start than it saves.
    constexpr int RowsPerThreadAtLeast = 512;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // For example, 5000 rows on 8 cores give 5000 / 512 = 9, clamped to 8 parts of 625 rows. There
    // are never more than 16 parts.
    const int parts = std::clamp(count / RowsPerThreadAtLeast, 1, std::min(cores, 16));
    if (parts == 1) {
        work(0, count);
        return;
    }
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<size_t>(parts - 1));
    const auto bound = [count, parts](int part) {
        return static_cast<int>(static_cast<long long>(count) * part / parts);
    };
    for (int part = 1; part < parts; ++part)
        helpers.emplace_back([&work, b = bound(part), e = bound(part + 1)] { work(b, e); });
    work(0, bound(1));
    for (std::thread &t : helpers)
        t.join();
}

} // namespace core
