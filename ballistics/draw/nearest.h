#pragma once
// nearest(x): the whole number nearest x, halves to the even neighbour, held in 32 bits (a pixel
// of an extreme zoom is clamped, a NaN gives 0).

#include "common/core/numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ballistics {

inline int nearest(double x) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<std::int64_t>(tessmoor::roundHalfEven(x).value_or(0), lo, hi));
}

}  // namespace ballistics
