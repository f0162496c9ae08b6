/*
 * Keeps one 64-bit Mersenne Twister behind every draw: randomInt and randomReal read from it and
 * seedRandom resets it, so equal seeds give equal sequences.
 */
#include "core/Random.h"

#include <random>

namespace core {
namespace {
std::mt19937_64 &engine()
{
    static std::mt19937_64 e{0x5eed5eedULL};
    return e;
}
} // namespace

int randomInt(int range)
{
    if (range <= 0)
        return 0;
    std::uniform_int_distribution<int> d(0, range - 1);
    return d(engine());
}

double randomReal()
{
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return d(engine());
}

void seedRandom(std::uint64_t seed)
{
    engine().seed(seed);
}

} // namespace core
