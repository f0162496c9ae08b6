#pragma once
// "Round" of the program: to the nearest integer, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4), never qRound. Values beyond the range of the result are held at its ends and
// NaN gives 0, so a damaged number read from a file cannot cause undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

inline std::int64_t roundHalfEven64(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value);
    if (r >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    if (r <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

inline int roundHalfEven(double value)
{
    const std::int64_t r = roundHalfEven64(value);
    if (r > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (r < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

} // namespace platform
