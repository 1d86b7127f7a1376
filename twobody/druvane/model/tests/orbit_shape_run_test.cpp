// The first-law run: the worked numbers of a reset, the focal property of each conic along the
// integrated path, the closed orbit after one period, the open runs coming back to their start,
// the data rows, and the speeds and command lines each shape accepts.

#include "twobody/druvane/model/orbit_shape_modes.h"
#include "twobody/druvane/model/orbit_shape_run.h"
#include "twobody/model/tests/speed_box_run_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace druvane {
namespace {

// Counts what a run tells its picture and checks a property after every integration call.
class WatchingSink final : public OrbitShapeSink {
public:
    // Holds the run by reference, so afterCall sees the state each integration call has just left,
    // before the next call steps it.
    explicit WatchingSink(const OrbitShapeRun& run) : run_(run) {}
    std::function<void(const OrbitShapeRun&)> afterCall;
    int calls = 0, motionTicks = 0, marks = 0, turns = 0, completions = 0;
    void callDone() override {
        ++calls;
        if (afterCall) afterCall(run_);
    }
    void motionTickEnds() override { ++motionTicks; }
    void markReached() override { ++marks; }
    void halfTurned() override { ++turns; }
    void runCompleted() override { ++completions; }

private:
    const OrbitShapeRun& run_;
};

using twobody::testing::energyOf;
using twobody::testing::momentumOf;
using twobody::testing::RowLog;

// Ticks the run until it stops. The count returned is compared below with the run's tick counts.
int runToEnd(OrbitShapeRun& run, OrbitShapeSink& sink, twobody::FourNumberRows* rows = nullptr) {
    return twobody::testing::runToEnd(run, [&] { OrbitShapeTick(run, sink, rows); });
}

// All from v = 1.2f rather than 1.2. a = 1/(2 - v^2) = 1.7857147. e = 1 - 1/a = 0.44, so b = a
// sqrt(1 - e^2) = 1.6036. T = 2 pi a^1.5 = 14.9933, and h = T / 750000.
TEST(OrbitShapeReset, EllipseAtTheStartSpeedGivesItsWorkedNumbers) {
    OrbitShapeRun run;
    ResetOrbitShapeRun(run, OrbitMode::ellipse, 1.2f, false);
    EXPECT_NEAR(run.conic.SemiMajor, 1.78571465, 1e-8);
    EXPECT_NEAR(run.conic.SemiMinor, 1.60356768, 1e-8);
    EXPECT_NEAR(run.TimeSpan, 14.9933252, 1e-7);
    EXPECT_NEAR(run.step.h, 1.99911e-5, 1e-10);
    EXPECT_EQ(run.MarksPerRun, 25);
    EXPECT_DOUBLE_EQ(run.SecondFocusDist, 2 * run.conic.SemiMajor - 1);
    EXPECT_EQ(run.body.vx, static_cast<double>(1.2f));

    // With 11 marks the span is split into 330000 substeps, so h = 14.9933 / 330000 = 4.543e-5.
    ResetOrbitShapeRun(run, OrbitMode::ellipse, 1.2f, true);
    EXPECT_EQ(run.MarksPerRun, 11) << "fewer marks while printing";
    EXPECT_NEAR(run.step.h, 4.54343e-5, 1e-10);
}

TEST(OrbitShapeReset, HyperbolaAndParabolaGiveTheirWorkedNumbers) {
    OrbitShapeRun run;
    // v = 1.5 gives A = 4 and C = 5, so B = sqrt(25 - 16) = 3 and the span is 2 pi C = 10 pi.
    ResetOrbitShapeRun(run, OrbitMode::hyperbola, 1.5f, false);
    EXPECT_NEAR(run.conic.HypB, 3, 1e-12);
    EXPECT_NEAR(run.conic.HypA, 4, 1e-12);
    EXPECT_NEAR(run.conic.HypC, 5, 1e-12);
    EXPECT_NEAR(run.TimeSpan, 10 * tessmoor::kPi, 1e-12);
    EXPECT_EQ(run.MarksPerRun, 8);
    EXPECT_TRUE(tessmoor::IsSet(run.IncomingPending));

    // The typed 1.0 and the printing request are both ignored: the parabola always runs at float
    // sqrt 2, and only an ellipse prints.
    ResetOrbitShapeRun(run, OrbitMode::parabola, 1.0f, true);
    EXPECT_EQ(run.body.vx, 1.4142135381698608) << "sqrt 2 in single precision whatever the text";
    EXPECT_EQ(run.MarksPerRun, 8) << "an open run is never printed";
    EXPECT_NEAR(run.TimeSpan, 14 * tessmoor::kPi, 1e-12);
}

struct SpeedCase {
    const char* name;
    OrbitMode mode;
    float typed;
    float used;
};

class RunSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(RunSpeed, StaysWhereTheShapeIsSound) {
    EXPECT_EQ(RunSpeedFor(GetParam().mode, GetParam().typed), GetParam().used);
}

// The ellipse is held to 0.35..1.4, and a NaN fails the `>=` test, so it runs the slowest ellipse.
// A hyperbola below 1.44 is raised to 1.44. The parabola ignores the text.
INSTANTIATE_TEST_SUITE_P(
    Speeds, RunSpeed,
    ::testing::Values(SpeedCase{"EllipseAsTyped", OrbitMode::ellipse, 0.8f, 0.8f},
                      SpeedCase{"EllipseAboveOnePointFour", OrbitMode::ellipse, 1.5f, 1.4f},
                      // An unchecked text near zero would drop the body onto the centre.
                      SpeedCase{"EllipseNearZero", OrbitMode::ellipse, 0.01f, 0.35f},
                      SpeedCase{"EllipseNegative", OrbitMode::ellipse, -1.0f, 0.35f},
                      SpeedCase{"EllipseNotANumber", OrbitMode::ellipse, std::numeric_limits<float>::quiet_NaN(), 0.35f},
                      SpeedCase{"HyperbolaTooSlow", OrbitMode::hyperbola, 1.2f, 1.44f},
                      SpeedCase{"HyperbolaAsTyped", OrbitMode::hyperbola, 1.5f, 1.5f},
                      SpeedCase{"ParabolaAlwaysEscapeSpeed", OrbitMode::parabola, 3.0f, static_cast<float>(std::sqrt(2.0))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitShapeRunPhysics, FocalDistancesOfTheEllipseSumToItsMajorAxisAndTheOrbitClosesAfterOnePeriod) {
    // 1.0 is the circle (a = 1, both foci at the centre); 0.35 and 1.35 are the ends of the
    // accepted band. Each run takes 25 marks of 10 motion ticks plus a mark tick, and one
    // completing tick: 276 ticks.
    for (const float v : {0.35f, 1.0f, 1.2f, 1.35f}) {
        OrbitShapeRun run;
        ResetOrbitShapeRun(run, OrbitMode::ellipse, v, false);
        const double twoA = 2 * run.conic.SemiMajor;
        const double e0 = energyOf(run.body), l0 = momentumOf(run.body);
        WatchingSink sink(run);
        double worst = 0;
        // Checked after every one of the 2500 integration calls, not just at marks.
        sink.afterCall = [&](const OrbitShapeRun& r) {
            worst = std::max(worst, std::fabs(std::hypot(r.body.x, r.body.y) + SecondFocusDistance(r) - twoA));
        };
        RowLog rows;
        EXPECT_EQ(runToEnd(run, sink, &rows), 25 * 10 + 25 + 1) << v;
        EXPECT_EQ(sink.marks, 25);
        EXPECT_EQ(sink.completions, 1);
        EXPECT_TRUE(run.Finished);
        EXPECT_EQ(rows.rows.size(), 2500u) << "25 marks x 10 ticks x 10 calls";
        EXPECT_LT(worst, 1e-6) << v;
        // After one period the body is back at its start (0, 1). Energy and angular momentum are
        // compared with their start values.
        EXPECT_NEAR(run.body.x, 0, 1e-6) << v;
        EXPECT_NEAR(run.body.y, 1, 1e-6) << v;
        EXPECT_NEAR(energyOf(run.body), e0, 1e-9) << v;
        EXPECT_NEAR(momentumOf(run.body), l0, 1e-9) << v;
    }
}

TEST(OrbitShapeRunPhysics, DataRowsHoldBothFocalDistancesSummingToTheMajorAxis) {
    OrbitShapeRun run;
    ResetOrbitShapeRun(run, OrbitMode::ellipse, 1.2f, false);
    WatchingSink sink(run);
    RowLog rows;
    runToEnd(run, sink, &rows);
    ASSERT_EQ(rows.rows.size(), 2500u);
    const RowLog::Row& first = rows.rows.front();
    // After the first call, t = 300 h = 0.005997, so x is about v t = 0.0071968. r1 has just begun
    // to grow from 1, the start being the near apsis, and the fourth number is 3.5714293 -
    // 1.0000079 = 2.5714214.
    EXPECT_NEAR(first.x, 0.0071968, 1e-7);
    EXPECT_NEAR(first.y, 0.999982, 1e-6);
    EXPECT_NEAR(first.third, 1.0000079, 1e-7);
    EXPECT_NEAR(first.fourth, 2.5714214, 1e-6);
    EXPECT_NEAR(rows.rows.back().x, 0, 1e-6);
    EXPECT_NEAR(rows.rows.back().third, 1, 1e-6);
    // Third plus fourth is 2a = 3.571429 for every row, because the fourth is written as 2a - r1.
    for (const RowLog::Row& r : rows.rows) ASSERT_NEAR(r.third + r.fourth, 3.571429f, 1e-6);
}

TEST(OrbitShapeRunPhysics, ParabolaKeepsItsFocalDistanceEqualToTheDirectrixDistanceAndComesBack) {
    OrbitShapeRun run;
    ResetOrbitShapeRun(run, OrbitMode::parabola, 1.414f, false);
    WatchingSink sink(run);
    double worst = 0;
    sink.afterCall = [&](const OrbitShapeRun& r) {
        // The directrix is y = 2, so the body's distance to it is 2 - y.
        worst = std::max(worst, std::fabs(std::hypot(r.body.x, r.body.y) - (2 - r.body.y)));
    };
    RowLog rows;
    // Each half: 9 intervals of 10 motion ticks, 8 marks and one tick for the turn or the end.
    EXPECT_EQ(runToEnd(run, sink, &rows), 2 * (90 + 8 + 1));
    EXPECT_EQ(sink.turns, 1);
    EXPECT_EQ(sink.marks, 16);
    EXPECT_TRUE(rows.rows.empty()) << "an open run writes no rows";
    // sqrt 2 in single precision is a very long ellipse: the property holds to its eccentricity.
    EXPECT_LT(worst, 1e-5);
    EXPECT_NEAR(run.body.x, 0, 1e-6);
    EXPECT_NEAR(run.body.y, 1, 1e-6);
    // The turn reversed vy and mirrored x, so coming back the body also has its start velocity
    // again.
    EXPECT_NEAR(run.body.vx, run.Speed, 1e-6);
}

TEST(OrbitShapeRunPhysics, HyperbolaKeepsTheDifferenceOfItsFocalDistancesAndComesBack) {
    OrbitShapeRun run;
    ResetOrbitShapeRun(run, OrbitMode::hyperbola, 1.5f, false);
    WatchingSink sink(run);
    double worst = 0;
    sink.afterCall = [&](const OrbitShapeRun& r) {
        // At v = 1.5, r2 - r1 = 2A = 8.
        worst = std::max(worst, std::fabs(SecondFocusDistance(r) - std::hypot(r.body.x, r.body.y) - 2 * r.conic.HypA));
    };
    runToEnd(run, sink);
    EXPECT_LT(worst, 1e-6);
    // SecondFocusDist is refreshed after each motion tick, and subtracting r1 from it at the end
    // still gives 2A, to 1e-4.
    EXPECT_NEAR(run.SecondFocusDist - run.body.r, 8, 1e-4);
    EXPECT_NEAR(run.body.x, 0, 1e-6);
    EXPECT_NEAR(run.body.y, 1, 1e-6);
}

using twobody::SpeedVerdict;
using VerdictCase = twobody::testing::VerdictCase<float>;

class SpeedBox : public ::testing::TestWithParam<VerdictCase> {};

// Both ends of each shape's band are accepted. A hyperbola at 1.44 is below its box, although
// RunSpeedFor would run exactly that speed.
TEST_P(SpeedBox, AcceptsTheShapesRangeWithItsBounds) {
    EXPECT_EQ(twobody::SpeedVerdictIn(SettingsOf(GetParam().kind), GetParam().speed), GetParam().verdict);
}

// The parabola's box accepts 1.414 up to 1.4145, and 1.41 and 1.4146 fall outside it.
INSTANTIATE_TEST_SUITE_P(
    Limits, SpeedBox,
    ::testing::Values(VerdictCase{"EllipseLowest", OrbitMode::ellipse, 0.35f, SpeedVerdict::accepted},
                      VerdictCase{"EllipseHighest", OrbitMode::ellipse, 1.35f, SpeedVerdict::accepted},
                      VerdictCase{"EllipseBelow", OrbitMode::ellipse, 0.349f, SpeedVerdict::below},
                      VerdictCase{"EllipseAbove", OrbitMode::ellipse, 2.0f, SpeedVerdict::above},
                      VerdictCase{"ParabolaUpperTolerance", OrbitMode::parabola, 1.4145f, SpeedVerdict::accepted},
                      VerdictCase{"ParabolaAbove", OrbitMode::parabola, 1.4146f, SpeedVerdict::above},
                      VerdictCase{"ParabolaBelow", OrbitMode::parabola, 1.41f, SpeedVerdict::below},
                      VerdictCase{"HyperbolaBelow", OrbitMode::hyperbola, 1.44f, SpeedVerdict::below},
                      VerdictCase{"HyperbolaHighest", OrbitMode::hyperbola, 1.55f, SpeedVerdict::accepted},
                      VerdictCase{"HyperbolaAbove", OrbitMode::hyperbola, 1.56f, SpeedVerdict::above}),
    twobody::testing::caseName);

}  // namespace
}  // namespace druvane
