#include "common/core/uniform_random.h"

namespace tessmoor {

// SplitMix64 (Steele, Lea and Flood 2014): a Weyl sequence scrambled by two multiply-xorshift
// rounds; the top 53 bits give the fraction.
double UniformRandom::next() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace tessmoor
