// Contact with a star ends the motion one substep before it; escape only raises a flag.

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "threebody/model/tests/model_test_support.h"

namespace threebody {
namespace {

using testing::AnyHit;
using testing::Started;

// Distance of the planet from each star after a half drift of the current state: where the
// next substep tests for contact.
struct HalfStepDistances {
    // light is measured from the light star, which stands HeavyShare x separation from the centre
    // of mass, and heavy from the heavy star at LightShare x separation on the other side.
    double light, heavy;
};

// Drifts the star separation and the planet by HalfStep along their velocities, then measures from
// each star. With shares 2/3 and 1/3 and separation (0, 1), the light star stands at (0, 2/3) and
// the heavy star at (0, -1/3).
HalfStepDistances NextHalfStepDistances(const ThreeBodyState& s) {
    const double h = s.HalfStep;
    const double rx = s.StarSeparation.x + s.RelativeVelocity.x * h;
    const double ry = s.StarSeparation.y + s.RelativeVelocity.y * h;
    const double x = s.TestBodyState.x + s.TestBodyState.vx * h;
    const double y = s.TestBodyState.y + s.TestBodyState.vy * h;
    return {std::hypot(x - s.HeavyShare * rx, y - s.HeavyShare * ry),
            std::hypot(x + s.LightShare * rx, y + s.LightShare * ry)};
}

// name labels each instance's test name through PrintTo and the name generator below.
struct ContactCase {
    const char* name;
    int origin;  // origin::Light or origin::Heavy
    int expectedFlag;
    friend void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }
};

class PlanetFallingIntoAStar : public ::testing::TestWithParam<ContactCase> {};

// The planet starts at rest relative to the star, 0.05 from it, and falls straight in.
ThreeBodyState FallingStart(int startOrigin) {
    ThreeBodyState s;
    // Only one of the two star flags is set; OriginCentreFlag keeps its default.
    s.OriginLightFlag = AsFlag(startOrigin == origin::Light);
    s.OriginHeavyFlag = AsFlag(startOrigin == origin::Heavy);
    s.InputDistance = 0.05;
    s.InputSpeed = 0;
    return Started(s);
}

// Both runs share one TimeStep. The copy takes one substep per call, so it stops on the first
// substep that finds the contact. The tick run must stop at exactly the same state, even though
// that contact falls partway through a tick.
TEST_P(PlanetFallingIntoAStar, StopsOneSubstepBeforeContactWithThatStarsFlag) {
    const ContactCase& c = GetParam();
    ThreeBodyState byTicks = FallingStart(c.origin);

    // The same run one substep per call, stopped before the call that found the contact.
    ThreeBodyState bySubsteps = byTicks;
    bySubsteps.SubstepsPerTick = 1;
    int substeps = 0;
    while (!AnyHit(bySubsteps) && substeps < 100000) {
        AdvanceLeapfrog(bySubsteps);
        ++substeps;
    }
    ASSERT_TRUE(AnyHit(bySubsteps));
    // More substeps than a tick means the tick run takes whole ticks before the tick that meets
    // the contact.
    ASSERT_GT(substeps, byTicks.SubstepsPerTick) << "the fall should last more than a tick";

    int ticks = 0;
    while (!AnyHit(byTicks) && ticks < 1000) {
        AdvanceLeapfrog(byTicks);
        ++ticks;
    }
    for (int f : {hit::LightStar, hit::HeavyStar, hit::Escape}) {
        EXPECT_EQ(byTicks.HitFlags[f], AsFlag(f == c.expectedFlag)) << "flag " << f;
    }
    EXPECT_EQ(byTicks.TestBodyState, bySubsteps.TestBodyState);
    EXPECT_EQ(byTicks.StarSeparation, bySubsteps.StarSeparation);
    EXPECT_EQ(byTicks.RelativeVelocity, bySubsteps.RelativeVelocity);
    // The test expects AdvanceLeapfrog calls to leave TickCount untouched.
    EXPECT_EQ(byTicks.TickCount, 0);

    const bool light = c.expectedFlag == hit::LightStar;
    // The next half drift would put the planet inside the flagged star's radius, so the stop came
    // one substep before contact.
    const HalfStepDistances next = NextHalfStepDistances(byTicks);
    EXPECT_LT(light ? next.light : next.heavy, light ? byTicks.LightRadius : byTicks.HeavyRadius);

    // Once a contact flag is set, a further call moves neither the planet nor the binary.
    const ThreeBodyState frozen = byTicks;
    AdvanceLeapfrog(byTicks);
    EXPECT_EQ(byTicks.TestBodyState, frozen.TestBodyState);
    EXPECT_EQ(byTicks.StarSeparation, frozen.StarSeparation);
}

INSTANTIATE_TEST_SUITE_P(Stars, PlanetFallingIntoAStar,
                         ::testing::Values(ContactCase{"lightStar", origin::Light, hit::LightStar},
                                           ContactCase{"heavyStar", origin::Heavy, hit::HeavyStar}),
                         [](const auto& info) { return std::string(info.param.name); });

// (0, 1/6) is 0.5 from the light star at (0, 2/3) and from the heavy star at (0, -1/3), inside
// both radii of 0.6. The light star's flag alone is set, and the very first substep stops, so
// nothing moves.
TEST(Contact, PlanetInsideBothSpheresCountsAsHittingTheLightStar) {
    ThreeBodyState s;
    s.LightRadius = 0.6;
    s.HeavyRadius = 0.6;
    s.TestBodyStart = {0, 1.0 / 6, 0, 0};  // 0.5 from either star
    ResetSimulationState(s);
    const ThreeBodyState start = s;

    AdvanceLeapfrog(s);

    EXPECT_EQ(s.HitFlags[hit::LightStar], kTrue);
    EXPECT_EQ(s.HitFlags[hit::HeavyStar], kFalse);
    EXPECT_EQ(s.TestBodyState, start.TestBodyState);
    EXPECT_EQ(s.StarSeparation, start.StarSeparation);
    EXPECT_EQ(s.RelativeVelocity, start.RelativeVelocity);
}

// Distance 25 about the centre of mass lies beyond 20. The escape flag is set, yet AnyHit stays
// false and the planet keeps moving on later calls.
TEST(Contact, PlanetBeyondTwentyIsFlaggedAsEscapedAndKeepsMoving) {
    ThreeBodyState s = Started(testing::AboutCentre(25, 30, 1, 90));
    const PhasePoint start = s.TestBodyState;

    AdvanceLeapfrog(s);
    EXPECT_EQ(s.HitFlags[hit::Escape], kTrue);
    EXPECT_FALSE(AnyHit(s));
    const PhasePoint afterOneTick = s.TestBodyState;
    EXPECT_NE(afterOneTick.x, start.x);
    EXPECT_NE(afterOneTick.y, start.y);

    AdvanceLeapfrog(s);
    EXPECT_EQ(s.HitFlags[hit::Escape], kTrue);
    EXPECT_NE(s.TestBodyState.x, afterOneTick.x);
    EXPECT_NE(s.TestBodyState.y, afterOneTick.y);
}

// Fifty ticks of the fall from 0.05 are enough to meet the light star.
TEST(Contact, ResetClearsTheFlags) {
    ThreeBodyState s = FallingStart(origin::Light);
    testing::RunTicks(s, 50);
    ASSERT_TRUE(AnyHit(s));
    ResetSimulationState(s);
    EXPECT_EQ(s.HitFlags, (std::array<Flag, 3>{kFalse, kFalse, kFalse}));
}

}  // namespace
}  // namespace threebody
