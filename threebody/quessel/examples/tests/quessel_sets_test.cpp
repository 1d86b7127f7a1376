// quessel's shipped example sets as the build wrote them into the bin folder: they hold the
// source table, every example survives the program's round trips, and every example does what
// its comment tells when the program runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "threebody/quessel/examples/quessel_sets.h"
#include "threebody/examples/tests/three_body_run_watch.h"
#include "threebody/model/extents.h"
#include "threebody/model/tests/model_test_support.h"
#include "threebody/quessel/model/quessel_sim.h"

namespace threebody::quessel {
namespace {

TEST(ShippedExampleSets, TheBinFolderHoldsTheSourceTableAsTheProgramWritesIt) {
    for (const ShippedSet& shipped : ShippedSets()) testing::ExpectShippedFileHoldsTheTable(shipped, ExampleFormat());
}

TEST(ShippedExampleSets, TheExtendedSetOpensWithTheBasicExamplesAndEveryNameIsDistinct) {
    EXPECT_STREQ(ShippedSets()[0].fileName, "quessa1.dat");
    EXPECT_STREQ(ShippedSets()[1].fileName, "quessa2.dat");
    EXPECT_GE(ShippedSets()[1].examples.size(), 12u);
    testing::ExpectBasicAndExtendedSets(ShippedSets(), 8);
}

TEST(ShippedExampleSets, EveryExampleComesBackFromTheStateAndFromAFileUnchanged) {
    testing::ExpectEveryExampleComesBack(ShippedSets(), ExampleFormat(), kSetFiles.custom,
                                         [](const ExampleRecord& record) {
                                             QuesselSim sim;
                                             testing::RunStartUp(sim);
                                             ASSERT_EQ(ApplyExampleRecord(sim, record), std::nullopt);
                                             EXPECT_TRUE(InputsAreUsable(sim.state()));
                                             EXPECT_EQ(CreateExampleRecord(sim.state()), record);
                                         });
}

// What the planet did in a run, tick by tick.
struct RunRecord {
    testing::RunEnd end;
    double revolutionsRun = 0;
    bool alwaysNearerHeavy = true;
    bool alwaysNearerLight = true;
    bool alwaysOutsideBothStars = true;
    bool alwaysNearLeadingPoint = true;
    int starChanges = 0;
};

// Within this distance of a star (in units of the initial separation) the planet is near it,
// for counting its passages from one star to the other.
constexpr double kNearStar = 0.35;

// Runs `record` as the program runs an example the user double-clicked: the start-up, the
// example into the state, the panel's automatic accept, the view's reset, then ticks until a
// contact or an escape ends it or `revolutions` binary periods have passed.
RunRecord RunAsDoubleClicked(const ExampleRecord& record, int revolutions) {
    QuesselSim sim;
    RunRecord run;
    if (!testing::StartAsDoubleClicked(sim, record, testing::RunStartUp)) return run;
    ThreeBodyState& s = sim.state();

    enum class Star { None, Light, Heavy };
    Star nearStar = Star::None;
    const auto look = [&](const testing::TickView& at) {
        const PhasePoint& p = s.TestBodyState;
        run.alwaysNearerHeavy = run.alwaysNearerHeavy && at.fromHeavy < at.fromLight;
        run.alwaysNearerLight = run.alwaysNearerLight && at.fromLight < at.fromHeavy;
        run.alwaysOutsideBothStars = run.alwaysOutsideBothStars &&
                                     std::hypot(p.x, p.y) > std::max(s.HeavyShare, s.LightShare) * at.separation;
        // Ahead of the light star: from it towards the planet about the heavy star in the sense
        // the binary turns, at about one separation from the heavy star.
        run.alwaysNearLeadingPoint = run.alwaysNearLeadingPoint && at.ahead &&
                                     std::abs(at.fromHeavy - at.separation) < 0.1 * at.separation;
        const Star near = at.fromLight < kNearStar ? Star::Light : at.fromHeavy < kNearStar ? Star::Heavy : Star::None;
        if (near != Star::None) {
            if (nearStar != Star::None && near != nearStar) ++run.starChanges;
            nearStar = near;
        }
    };
    run.end = testing::WatchRun(s, testing::TicksPerRevolution(s) * revolutions, look);
    run.revolutionsRun = static_cast<double>(run.end.ticks) / testing::TicksPerRevolution(s);
    return run;
}

class ShippedExampleRun : public ::testing::TestWithParam<ShippedExample> {};

TEST_P(ShippedExampleRun, DoesWhatItsCommentTells) {
    const ShippedExample& e = GetParam();
    const RunRecord run = RunAsDoubleClicked(e.record, e.revolutions);
    ASSERT_TRUE(run.end.finite) << "not a number after " << run.revolutionsRun << " revolutions";
    const bool stays = !run.end.fellOnHeavy && !run.end.fellOnLight && !run.end.escaped;
    switch (e.outcome) {
    case ExpectedOutcome::StaysWithHeavyStar:
        EXPECT_TRUE(stays);
        EXPECT_TRUE(run.alwaysNearerHeavy);
        break;
    case ExpectedOutcome::StaysWithLightStar:
        EXPECT_TRUE(stays);
        EXPECT_TRUE(run.alwaysNearerLight);
        break;
    case ExpectedOutcome::CirclesBothStars:
        EXPECT_TRUE(stays);
        EXPECT_TRUE(run.alwaysOutsideBothStars);
        break;
    case ExpectedOutcome::StaysNearLeadingPoint:
        EXPECT_TRUE(stays);
        EXPECT_TRUE(run.alwaysNearLeadingPoint);
        break;
    case ExpectedOutcome::FallsOnHeavyStar:
        EXPECT_TRUE(run.end.fellOnHeavy) << "after " << run.revolutionsRun << " revolutions";
        break;
    case ExpectedOutcome::FallsOnLightStar:
        EXPECT_TRUE(run.end.fellOnLight) << "after " << run.revolutionsRun << " revolutions";
        break;
    case ExpectedOutcome::Escapes:
        EXPECT_TRUE(run.end.escaped) << "after " << run.revolutionsRun << " revolutions";
        EXPECT_FALSE(run.end.fellOnHeavy || run.end.fellOnLight);
        break;
    }
    EXPECT_GE(run.starChanges, e.starChanges);
    if (stays) {
        EXPECT_DOUBLE_EQ(run.revolutionsRun, e.revolutions);
    }
}

// The picture of an example opens scaled to the path its first revolution draws.
TEST(ShippedExampleSets, EveryExampleOpensScaledToThePathItsFirstRevolutionDraws) {
    for (const ShippedExample& e : ShippedSets()[1].examples) {
        SCOPED_TRACE(e.name);
        QuesselSim sim;
        ASSERT_TRUE(testing::StartAsDoubleClicked(sim, e.record, testing::RunStartUp));
        // A planet far from the centre gets no pre-run: its picture opens at the default scale.
        if (sim.state().PreRunFlag == 0) continue;
        testing::ExpectOpenedScaledToTheFirstRevolution(sim.state(), InitExtents);
    }
}

// The extended set holds every shipped example.
INSTANTIATE_TEST_SUITE_P(ExtendedSet, ShippedExampleRun, ::testing::ValuesIn(ShippedSets()[1].examples.begin(),
                                                                            ShippedSets()[1].examples.end()),
                         [](const ::testing::TestParamInfo<ShippedExample>& info) {
                             return testing::TestNameOf(info.param.name);
                         });

}  // namespace
}  // namespace threebody::quessel
