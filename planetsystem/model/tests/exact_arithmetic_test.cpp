// The model is built so that every product is rounded before it is added: runs repeat to the
// bit on every machine. A fused multiply-add keeps the product exact and rounds once, which a
// build that lets the compiler contract a * b + c into one (-ffp-contract=fast on a processor
// with FMA) would do.

#include <gtest/gtest.h>

#include <cmath>

#include "planetsystem/model/substeps.h"
#include "planetsystem/model/tests/planetary_test_support.h"

namespace planetsystem {
namespace {

// A lone star drifts x + vx dt with vx = 1 - 2^-30 and dt = 1 + 2^-30 from x = -1: the product
// 1 - 2^-60 rounds to 1 and the star ends at 0 exactly; fused with the sum it ends at -2^-60.
TEST(ModelArithmetic, ASubstepRoundsTheDriftsProductFirst) {
    const double e = std::ldexp(1.0, -30);
    PlanetarySim s = testing::SystemOf({{1, 0.01, {-1, -1, 1 - e, 1 - e}}}, 1 + e);
    ASSERT_NE(std::fma(s.BodyState[0].vx, s.TimeStep, -1.0), 0.0) << "the fused value must differ";
    AdvanceSubsteps(s);
    EXPECT_EQ(s.BodyState[0].x, 0.0);
    EXPECT_EQ(s.BodyState[0].y, 0.0);
}

}  // namespace
}  // namespace planetsystem
