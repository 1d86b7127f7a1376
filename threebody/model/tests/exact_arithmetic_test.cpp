// The model is built so that every product is rounded before it is added: runs repeat to the
// bit on every machine. A fused multiply-add keeps the product exact and rounds once, which a
// build that lets the compiler contract a * b + c into one (-ffp-contract=fast on a processor
// with FMA) would do.

#include <gtest/gtest.h>

#include <cmath>

#include "threebody/model/star_frames.h"

namespace threebody {
namespace {

// (1 + 2^-30)(1 - 2^-30) = 1 - 2^-60, which rounds to 1: the difference from 1 is 0 when the
// product is rounded first, and 2^-60 when it is fused with the subtraction.
TEST(ModelArithmetic, ThePlanetsVelocityFromTheLightStarRoundsTheProductFirst) {
    const double e = std::ldexp(1.0, -30);
    ThreeBodyState s;
    s.TestBodyState = {0, 0, 1, 1};
    s.HeavyShare = 1 + e;
    s.RelativeVelocity = {1 - e, 1 - e};
    ASSERT_NE(std::fma(-s.HeavyShare, s.RelativeVelocity.x, 1.0), 0.0) << "the fused value must differ";
    const Vec2 w = PlanetVelocityFromLight(s);
    EXPECT_EQ(w.x, 0.0);
    EXPECT_EQ(w.y, 0.0);
}

}  // namespace
}  // namespace threebody
