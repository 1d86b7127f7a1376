// The model is built so that every product is rounded before it is added: runs repeat to the
// bit on every machine. A fused multiply-add keeps the product exact and rounds once, which a
// build that lets the compiler contract a * b + c into one (-ffp-contract=fast on a processor
// with FMA) would do.

#include <gtest/gtest.h>

#include <cmath>

#include "thirdlaw/model/orbit_set.h"

namespace thirdlaw {
namespace {

// a = 1/(2 - v^2) at the largest speed below sqrt(2): v^2 rounds to 2 - 2^-51, so a = 2^51;
// the exact square fused with the subtraction leaves 2 - v^2 = 3.5e-16 and a = 2.8e15.
TEST(ModelArithmetic, TheSemiAxisFromTheSpeedRoundsTheSquareFirst) {
    const double v = std::nextafter(std::sqrt(2.0), 0.0);
    ASSERT_NE(std::fma(-v, v, 2.0), std::ldexp(1.0, -51)) << "the fused value must differ";
    EXPECT_EQ(CommonPointFromSpeed(v).SemiAxis, std::ldexp(1.0, 51));
}

}  // namespace
}  // namespace thirdlaw
