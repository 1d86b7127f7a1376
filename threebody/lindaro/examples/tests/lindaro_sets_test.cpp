// lindaro's shipped example sets as the build wrote them into the bin folder: they hold the
// source table, every example survives the program's round trips, and every example does what
// its comment tells when the program runs it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "threebody/lindaro/examples/lindaro_sets.h"
#include "threebody/examples/tests/three_body_run_watch.h"
#include "threebody/model/extents.h"
#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/model/tests/model_test_support.h"

namespace threebody::lindaro {
namespace {

TEST(LindaroShippedSets, TheBinFolderHoldsTheSourceTableAsTheProgramWritesIt) {
    for (const ShippedSet& shipped : ShippedSets()) testing::ExpectShippedFileHoldsTheTable(shipped, ExampleFormat());
}

TEST(LindaroShippedSets, TheExtendedSetOpensWithTheBasicExamplesAndEveryNameIsDistinct) {
    EXPECT_STREQ(ShippedSets()[0].fileName, "lindaro1.dat");
    EXPECT_STREQ(ShippedSets()[1].fileName, "lindaro2.dat");
    testing::ExpectBasicAndExtendedSets(ShippedSets(), 8);
}

TEST(LindaroShippedSets, EveryExampleComesBackFromTheProgramAndFromAFileUnchanged) {
    testing::ExpectEveryExampleComesBack(ShippedSets(), ExampleFormat(), kSetFiles.custom,
                                         [](const ExampleRecord& record) {
                                             LindaroSim sim;
                                             testing::RunStartUp(sim);
                                             ASSERT_EQ(ApplyExampleRecord(sim, record), std::nullopt);
                                             EXPECT_TRUE(sim.ApplyParameters());
                                             ExampleRecord expected = record;
                                             expected.CurrentHelpContext = kPhysicsHelpTopic;
                                             EXPECT_EQ(CreateExampleRecord(sim), expected);
                                         });
}

// What the satellite did in a run, tick by tick.
struct RunRecord {
    testing::RunEnd end;
    double yearsRun = 0;
    bool startsInsideSphere = false;
    bool alwaysInsideSphere = true;
    double farthestFromPlanet = 0;   // in radii of the sphere of influence
    double endHeliocentricEnergy = 0;
    // The first stay inside the sphere: when it began, how long it lasted without a break, how
    // often the satellite went round the planet meanwhile; then whether it went out beyond
    // twice the sphere's radius and whether it ever came back inside.
    double firstEntryMonths = -1;
    double firstStayMonths = 0;
    double turnsDuringFirstStay = 0;
    bool wentFarAfterStay = false;
    bool cameBackAfterStay = false;
    bool alwaysNearPlanetsOrbit = true;  // within 0.1 separation of the planet's distance from the star
    bool alwaysAhead = true, everAhead = false, everBehind = false;
};

// The angle from b to a, brought into -pi..pi.
double TurnBetween(double a, double b) {
    double d = a - b;
    if (d > kPi) d -= 2 * kPi;
    if (d < -kPi) d += 2 * kPi;
    return d;
}

// Runs `record` as the program runs an example the user double-clicked: the start-up, the
// example into the state, the panel's automatic accept, the view's reset, then ticks until a
// fall or an escape ends it or `years` years of the planet have passed.
RunRecord RunAsDoubleClicked(const ExampleRecord& record, int years) {
    LindaroSim sim;
    RunRecord run;
    if (!testing::StartAsDoubleClicked(sim, record, testing::RunStartUp)) return run;
    ThreeBodyState& s = sim.state();

    const double sphere = s.MassScale;
    const double ticksPerMonth = s.TicksPerMark;
    enum class Stay { Before, Inside, After } stay = Stay::Before;
    std::int64_t tick = 0, entered = 0;
    double turns = 0, lastAngle = 0;
    const auto look = [&](const testing::TickView& at) {
        const PhasePoint& p = s.TestBodyState;
        const bool inside = at.fromLight < sphere;
        if (tick++ == 0) run.startsInsideSphere = inside;
        run.alwaysInsideSphere = run.alwaysInsideSphere && inside;
        run.farthestFromPlanet = std::max(run.farthestFromPlanet, at.fromLight / sphere);
        const double angle = std::atan2(p.x - at.light.x, p.y - at.light.y);
        if (stay == Stay::Before && inside) {
            stay = Stay::Inside;
            entered = tick;
            run.firstEntryMonths = static_cast<double>(tick) / ticksPerMonth;
        } else if (stay == Stay::Inside && inside) {
            turns += TurnBetween(angle, lastAngle) / (2 * kPi);
        } else if (stay == Stay::Inside) {
            stay = Stay::After;
            run.firstStayMonths = static_cast<double>(tick - entered) / ticksPerMonth;
            run.turnsDuringFirstStay = std::abs(turns);
        } else if (stay == Stay::After) {
            run.wentFarAfterStay = run.wentFarAfterStay || at.fromLight > 2 * sphere;
            run.cameBackAfterStay = run.cameBackAfterStay || inside;
        }
        lastAngle = angle;
        const bool nearOrbit = std::abs(at.fromHeavy - at.separation) < 0.1 * at.separation;
        run.alwaysNearPlanetsOrbit = run.alwaysNearPlanetsOrbit && nearOrbit && !inside;
        run.alwaysAhead = run.alwaysAhead && at.ahead && nearOrbit;
        run.everAhead = run.everAhead || at.ahead;
        run.everBehind = run.everBehind || !at.ahead;
        // Energy per unit mass about the star (mass HeavyShare), which moves at -LightShare v.
        const Vec2 v = s.RelativeVelocity;
        const double ux = p.vx + s.LightShare * v.x, uy = p.vy + s.LightShare * v.y;
        run.endHeliocentricEnergy = 0.5 * (ux * ux + uy * uy) - s.HeavyShare / at.fromHeavy;
    };
    run.end = testing::WatchRun(s, testing::TicksPerRevolution(s) * years, look);
    run.yearsRun = static_cast<double>(run.end.ticks) / testing::TicksPerRevolution(s);
    return run;
}

class LindaroShippedExampleRun : public ::testing::TestWithParam<ShippedExample> {};

TEST_P(LindaroShippedExampleRun, DoesWhatItsCommentTells) {
    const ShippedExample& e = GetParam();
    const RunRecord run = RunAsDoubleClicked(e.record, e.years);
    ASSERT_TRUE(run.end.finite) << "not a number after " << run.yearsRun << " years";
    const bool noEnd = !run.end.cutShort();
    switch (e.outcome) {
    case ExpectedOutcome::StaysWithPlanet:
        EXPECT_TRUE(noEnd);
        EXPECT_TRUE(run.alwaysInsideSphere) << "went out to " << run.farthestFromPlanet << " sphere radii";
        break;
    case ExpectedOutcome::LeavesPlanet:
        EXPECT_TRUE(noEnd);
        EXPECT_TRUE(run.startsInsideSphere);
        EXPECT_GT(run.farthestFromPlanet, 2);
        EXPECT_LT(run.endHeliocentricEnergy, 0) << "bound to the star";
        break;
    case ExpectedOutcome::CapturedForAWhile:
        EXPECT_TRUE(noEnd);
        EXPECT_FALSE(run.startsInsideSphere);
        // It passes the planet at the start: drawn into the sphere within the first month.
        EXPECT_GE(run.firstEntryMonths, 0) << "never captured";
        EXPECT_LE(run.firstEntryMonths, 1);
        EXPECT_GE(run.firstStayMonths, e.capturedMonths);
        // "Nearly two turns" about the planet while captured.
        EXPECT_GE(run.turnsDuringFirstStay, 1.5);
        EXPECT_LE(run.turnsDuringFirstStay, 2);
        // Then let go for good: out beyond twice the sphere and never back, bound to the star.
        EXPECT_TRUE(run.wentFarAfterStay);
        EXPECT_FALSE(run.cameBackAfterStay);
        EXPECT_LT(run.endHeliocentricEnergy, 0);
        break;
    case ExpectedOutcome::FallsOnPlanet:
        EXPECT_TRUE(run.end.fellOnLight) << "after " << run.yearsRun << " years";
        break;
    case ExpectedOutcome::FallsOnStar:
        EXPECT_TRUE(run.end.fellOnHeavy) << "after " << run.yearsRun << " years";
        break;
    case ExpectedOutcome::Escapes:
        EXPECT_TRUE(run.end.escaped) << "after " << run.yearsRun << " years";
        EXPECT_FALSE(run.end.fellOnLight || run.end.fellOnHeavy);
        break;
    case ExpectedOutcome::StaysNearLeadingPoint:
        EXPECT_TRUE(noEnd);
        EXPECT_TRUE(run.alwaysAhead);
        break;
    case ExpectedOutcome::ShuttlesAlongPlanetsOrbit:
        EXPECT_TRUE(noEnd);
        EXPECT_TRUE(run.alwaysNearPlanetsOrbit);
        EXPECT_TRUE(run.everAhead && run.everBehind);
        break;
    }
    if (noEnd) {
        EXPECT_DOUBLE_EQ(run.yearsRun, e.years);
    }
}

// The picture of an example opens scaled to the path its first year draws: the planet's orbit
// bounds grown by the satellite's place at each tick.
TEST(LindaroShippedSets, EveryExampleOpensScaledToThePathItsFirstYearDraws) {
    for (const ShippedExample& e : ShippedSets()[1].examples) {
        SCOPED_TRACE(e.name);
        LindaroSim sim;
        ASSERT_TRUE(testing::StartAsDoubleClicked(sim, e.record, testing::RunStartUp));
        testing::ExpectOpenedScaledToTheFirstRevolution(sim.state(), InitYearExtents);
    }
}

// The extended set holds every shipped example.
INSTANTIATE_TEST_SUITE_P(ExtendedSet, LindaroShippedExampleRun,
                         ::testing::ValuesIn(ShippedSets()[1].examples.begin(), ShippedSets()[1].examples.end()),
                         [](const ::testing::TestParamInfo<ShippedExample>& info) {
                             return testing::TestNameOf(info.param.name);
                         });

}  // namespace
}  // namespace threebody::lindaro
