// lindaro's model is built so that every product is rounded before it is added: runs repeat to
// the bit on every machine. A fused multiply-add keeps the product exact and rounds once, which
// a build that lets the compiler contract a * b + c into one (-ffp-contract=fast on a processor
// with FMA) would do.

#include <gtest/gtest.h>

#include <cmath>

#include "threebody/lindaro/model/lindaro_sim.h"

namespace threebody {
namespace {

// About the planet, the satellite starts at y = muH + d cos(theta). With theta = 120 degrees and
// muH the negated rounded product d cos(theta), the rounded product cancels to 0 exactly; fused
// with the sum, the product's rounding error (1.1e-17) is left.
TEST(LindaroArithmetic, TheSatellitesStartAboutThePlanetRoundsTheProductFirst) {
    LindaroSim sim;
    ThreeBodyState& s = sim.state();
    s.OriginLightFlag = kTrue;
    s.OriginCentreFlag = kFalse;
    s.OriginHeavyFlag = kFalse;
    s.InputDistance = 0.3;
    s.InputAngle = 120;
    const double d = s.InputDistance, c = std::cos(120 * kPi / 180);
    s.HeavyShare = -(d * c);
    s.LightShare = 1 - s.HeavyShare;
    ASSERT_NE(std::fma(d, c, s.HeavyShare), 0.0) << "the fused value must differ";
    ASSERT_TRUE(sim.InitialStateFromInputs());
    EXPECT_EQ(s.TestBodyStart.y, 0.0);
}

}  // namespace
}  // namespace threebody
