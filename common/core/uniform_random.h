#pragma once
// Pseudo-random numbers uniform on [0, 1) for the star fields. The generator starts from a
// fixed seed, never from the clock, so a program draws the same first star field at every
// start and later redraws continue the sequence. The sequence is the same on every machine.

#include <cstdint>

namespace tessmoor {

class UniformRandom {
public:
    static constexpr std::uint64_t defaultSeed = 0x7E55'0A11'0000'0001;

    explicit UniformRandom(std::uint64_t seed = defaultSeed) : state_(seed) {}

    // The next number of the sequence, 0 <= x < 1, a multiple of 2^-53.
    double next();

private:
    std::uint64_t state_;
};

}  // namespace tessmoor
