#pragma once
// The figures' rounding to a pixel or twip: half to even, into the 16-bit range (0 past it).

#include <cstdint>

#include "common/core/numbers.h"

namespace thirdlaw {

inline std::int16_t CInt(double x) { return tessmoor::roundToInt16(x); }

}  // namespace thirdlaw
