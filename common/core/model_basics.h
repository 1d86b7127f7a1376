#pragma once
// What every program's model shares: the -1/0 option flags, the value of pi, plane vectors and
// phase points.
//
// Flags are 16-bit with true = -1 and false = 0, because windows sum and combine them bitwise.

#include <cstdint>

namespace tessmoor {

using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;
constexpr Flag AsFlag(bool on) { return on ? kTrue : kFalse; }
constexpr bool IsSet(Flag flag) { return flag != kFalse; }

// The value of pi the programs use for every angle and period.
inline constexpr double kPi = 3.14159265358979;

struct Vec2 {
    double x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Position and velocity of a body.
struct PhasePoint {
    double x = 0, y = 0, vx = 0, vy = 0;
    friend bool operator==(const PhasePoint&, const PhasePoint&) = default;
};

}  // namespace tessmoor
