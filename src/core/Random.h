#pragma once
// The program's one random generator. Every draw, shuffle and choice goes through it, so a
// test that seeds it gets the same lesson every time.
#include <cstdint>

namespace core {

// A whole number in 0 .. range-1 (0 when range <= 0), like Random(range) of the original.
int randomInt(int range);
// A number in [0, 1).
double randomReal();
// Seeds the generator; the program seeds it from the clock at start.
void seedRandom(std::uint64_t seed);

} // namespace core
