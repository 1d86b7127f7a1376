/*
 * Checks the model in two ways: the worked numbers of the derived orbit, the clamping, the angle
 * wrap and the drift; and runs driven to their end through BinaryStarTick with a recording sink.
 * The runs check their exact length, the number of drawing steps, the time marks, the orbit's
 * return after one period, its energy and the motion of the centre of mass. Every run uses kSizes,
 * so the steps per drawing come out as 4 whenever the period is above 4.
 */
#include "twobody/hestrin/model/binary_star_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace hestrin {
namespace {

using tessmoor::kFalse;
using tessmoor::kTrue;

// A screen of 1920 x 1080 pixels and a picture of 800 x 600 (15 twips a pixel): K = 1 + 2.2 -> 3,
// and 4 for a period above 4.
constexpr DrawStepSizes kSizes{28800, 16200, 12000, 9000};

// The constructor follows the model's order of dependencies: drift needs q and the angle, the
// reset needs the period, and StartVelocity comes last.
struct BinaryRun {
    BinaryStarShared s;
    BinaryStarRun run;
    explicit BinaryRun(double v = 1.22, bool centreFrame = true, double q = 0.5) {
        s.MassRatio = q;
        run.CentreFrameFlag = tessmoor::AsFlag(centreFrame);
        SetRelativeSpeed(s, run, v);
        SetAngle(run, -30);
        ComputeDrift(s, run);
        ResetRun(s, run, kSizes);
        StartVelocity(s, run);
    }
};

// Records what the timer work asks of the picture, and checks the centre of mass at each
// drawing step.
struct RecordingSink : BinaryStarSink {
    // Set by ticksToEnd, or by hand, before the first tick; drawStep reads the run through it.
    const BinaryStarRun* run = nullptr;
    int marks = 0, draws = 0, ends = 0;
    double worstCentreError = 0;
    // One DataRowOf row for each drawStep call.
    std::vector<std::array<double, 4>> rows;
    void timeMark() override { ++marks; }
    void drawStep() override {
        ++draws;
        rows.push_back(DataRowOf(*run));
        // centre of mass = (m star1 + M star2)/(m + M) = Share2 star1 + Share1 star2
        const StarPositions p = PositionsOf(*run);
        const double cx = run->Share2 * p.star1.x + run->Share1 * p.star2.x;
        const double cy = run->Share2 * p.star1.y + run->Share1 * p.star2.y;
        worstCentreError = std::max({worstCentreError, std::abs(cx - run->DriftVX * run->Elapsed),
                                     std::abs(cy - run->DriftVY * run->Elapsed)});
    }
    void runEnded() override { ++ends; }
};

// Sets Running and ticks until the run clears it; the cap of 100000 ticks ends a run that never
// stops instead of hanging the test.
int ticksToEnd(BinaryStarRun& run, RecordingSink& sink) {
    sink.run = &run;
    run.Running = kTrue;
    int ticks = 0;
    while (tessmoor::IsSet(run.Running) && ticks < 100000) {
        BinaryStarTick(run, sink);
        ++ticks;
    }
    return ticks;
}

TEST(BinaryStarModel, DefaultSpeedGivesTheOrbitOfItsWorkedNumbers) {
    BinaryRun setup;
    EXPECT_NEAR(setup.s.SemiMajorAxis, 1.954652, 1e-6);
    EXPECT_NEAR(setup.s.Eccentricity, 0.4884, 1e-12);
    EXPECT_NEAR(setup.s.SemiMinorAxis, 1.705668, 1e-6);
    EXPECT_NEAR(setup.run.Period, 17.17054, 1e-5);
    // kSizes give K = 3, and T = 17.17 > 4 adds one.
    EXPECT_EQ(setup.run.StepsPerDraw, 4);  // T > 4 adds one
}

TEST(BinaryStarModel, SpeedPastTheEscapeLimitKeepsTheOrbitUntilClamped) {
    BinaryRun setup;
    // 1.5^2 = 2.25 is past 2, so v is stored but the period of 1.22 remains.
    SetRelativeSpeed(setup.s, setup.run, 1.5);
    EXPECT_EQ(setup.s.RelativeSpeed, 1.5);
    EXPECT_NEAR(setup.run.Period, 17.17054, 1e-5);
    EXPECT_TRUE(ClampInputs(setup.s, setup.run));
    EXPECT_EQ(setup.s.RelativeSpeed, 1.3);
    // Clamped to 1.3: v^2 = 1.69, so a = 1/0.31, about 3.23.
    EXPECT_NEAR(setup.s.SemiMajorAxis, 1 / (2 - 1.69), 1e-12);
}

TEST(BinaryStarModel, ClampingBringsEveryInputIntoItsRange) {
    BinaryRun setup;
    setup.s.MassRatio = 150;
    setup.s.CentreSpeed = 3;
    // v = 0 still derives (0 < 2), but it lies below 0.4, so clamping moves it and recomputes e as
    // 0.16 - 1.
    SetRelativeSpeed(setup.s, setup.run, 0);  // a box that never lost its focus
    ASSERT_TRUE(ClampInputs(setup.s, setup.run));
    EXPECT_EQ(setup.s.MassRatio, 100);
    EXPECT_EQ(setup.s.CentreSpeed, 2);
    EXPECT_EQ(setup.s.RelativeSpeed, 0.4);
    EXPECT_NEAR(setup.s.Eccentricity, 0.16 - 1, 1e-12);
    // Everything is now in range and SpeedSquared equals 0.16, so nothing changes.
    EXPECT_FALSE(ClampInputs(setup.s, setup.run));
}

TEST(BinaryStarModel, AngleIsBroughtIntoHalfATurnEitherWay) {
    BinaryStarRun run;
    // 180 stays 180, while -200 wraps to 160.
    for (const auto& [typed, stored] : {std::pair{190.0, -170.0}, {720.0, 0.0}, {-200.0, 160.0}, {180.0, 180.0}}) {
        SetAngle(run, typed);
        EXPECT_DOUBLE_EQ(run.AngleDeg, stored) << typed;
    }
}

TEST(BinaryStarModel, DriftOfTheDefaultsMovesUpAndToTheRight) {
    BinaryRun setup(1.22, false);
    // V = 0.2 times Share1 = 2/3 gives 0.1333; cos(-30) = 0.866 gives 0.11547, and -sin(-30) gives
    // +0.0667, which points upward.
    EXPECT_NEAR(setup.s.DriftSpeed, 0.133333, 1e-6);
    EXPECT_NEAR(setup.run.DriftVX, 0.115470, 1e-6);
    EXPECT_NEAR(setup.run.DriftVY, 0.066667, 1e-6);
    BinaryRun centre;
    EXPECT_EQ(centre.s.DriftSpeed, 0);
}

struct RunLengthCase {
    const char* name;
    double v;
    bool centreFrame;
    bool printing;
    std::int64_t steps;
    double periods;  // the time shown at the end
};

class RunLengthTest : public ::testing::TestWithParam<RunLengthCase> {};

TEST_P(RunLengthTest, RunIsExactlyItsStepLimit) {
    const RunLengthCase& c = GetParam();
    BinaryStarShared s;
    s.Print.PrintActive = c.printing;
    BinaryStarRun run;
    run.CentreFrameFlag = tessmoor::AsFlag(c.centreFrame);
    SetRelativeSpeed(s, run, c.v);
    ComputeDrift(s, run);
    ResetRun(s, run, kSizes);
    StartVelocity(s, run);
    EXPECT_EQ(run.StepLimit, c.steps);
    RecordingSink sink;
    ticksToEnd(run, sink);
    EXPECT_EQ(sink.ends, 1);
    EXPECT_EQ(run.StepCount, 0);
    EXPECT_NEAR(run.PeriodsElapsed, c.periods, 1e-9);
    // one row per group of K steps, never one twice at the end
    EXPECT_EQ(sink.draws, (c.steps + run.StepsPerDraw - 1) / run.StepsPerDraw);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunLengthTest,
    ::testing::Values(RunLengthCase{"CentreFrameTwelveMarks", 1.22, true, false, 4200, 1.0},
                      RunLengthCase{"NearlyCircularElevenMarks", 1.005, true, false, 3850, 1.0},
                      RunLengthCase{"SpeedOnePointZeroTwoTwelveMarks", 1.02, true, false, 4200, 1.0},
                      RunLengthCase{"ArbitraryFrameThreePeriods", 1.22, false, false, 3600, 3.0},
                      RunLengthCase{"ArbitraryFramePrinting", 1.22, false, true, 2580, 2.15}),
    [](const ::testing::TestParamInfo<RunLengthCase>& info) { return std::string(info.param.name); });

TEST(BinaryStarModel, EndedRunGoesOnFromWhereTheStarsAre) {
    BinaryRun setup;
    RecordingSink sink;
    ticksToEnd(setup.run, sink);
    // 4200 steps / 350 per mark = 12 marks.
    EXPECT_EQ(sink.marks, 12);
    // There is no ResetRun in between, and StepCount is back at 0, so a second full run follows
    // and the time reaches 2.
    ticksToEnd(setup.run, sink);
    EXPECT_NEAR(setup.run.PeriodsElapsed, 2.0, 1e-9);
    EXPECT_EQ(sink.ends, 2);
}

TEST(BinaryStarModel, RelativeOrbitClosesAfterOnePeriod) {
    for (const double v : {0.4, 0.8, 1.0, 1.22, 1.3}) {
        BinaryRun setup(v);
        RecordingSink sink;
        ticksToEnd(setup.run, sink);
        const tessmoor::KeplerBody& r = setup.run.rel;
        // Fourth order with 4200 steps a period: a few parts in a million at v = 0.4, whose
        // pericentre lies at 0.087, far less on the rounder orbits.
        EXPECT_NEAR(r.x, -1, 1e-5) << v;
        EXPECT_NEAR(r.y, 0, 1e-5) << v;
        EXPECT_NEAR(r.vx, 0, 1e-5) << v;
        EXPECT_NEAR(r.vy, v, 1e-5) << v;
        // energy of the relative motion, v^2/2 - 1/r = -1/(2a)
        const double energy = 0.5 * (r.vx * r.vx + r.vy * r.vy) - 1 / std::hypot(r.x, r.y);
        EXPECT_NEAR(energy, -1 / (2 * setup.s.SemiMajorAxis), 5e-6) << v;
    }
}

TEST(BinaryStarModel, CentreOfMassMovesUniformlyWithTheDrift) {
    for (const double q : {0.0, 0.5, 1.0, 100.0}) {
        BinaryRun setup(1.1, false, q);
        RecordingSink sink;
        ticksToEnd(setup.run, sink);
        // The two shares sum to 1, so only rounding is left; q = 0 and q = 100 are the ends of the
        // range.
        EXPECT_LT(sink.worstCentreError, 1e-12) << q;
        // Ensures the check ran over many drawing steps.
        EXPECT_GT(sink.draws, 100);
    }
}

TEST(BinaryStarModel, StarWithoutMassLeavesItsPartnerAtTheCentre) {
    BinaryRun setup(1.22, true, 0.0);
    RecordingSink sink;
    ticksToEnd(setup.run, sink);
    for (const auto& row : sink.rows) {
        // For q = 0, Share2 is 0 and the centre frame has no drift, so star M stays exactly at 0.
        EXPECT_EQ(row[2], 0.0);
        EXPECT_EQ(row[3], 0.0);
    }
}

TEST(BinaryStarModel, FirstRowHoldsTheFractionalStartPositions) {
    BinaryRun setup;  // q = 0.5: star m at -2/3, star M at 1/3
    const std::array<double, 4> start = DataRowOf(setup.run);
    // Share1 = 2/3 and Share2 = 1/3 applied to r = (-1, 0).
    EXPECT_DOUBLE_EQ(start[0], -2.0 / 3);
    EXPECT_DOUBLE_EQ(start[2], 1.0 / 3);
    RecordingSink sink;
    sink.run = &setup.run;
    setup.run.Running = kTrue;
    BinaryStarTick(setup.run, sink);
    // One tick is three groups of 4 steps, so it writes three rows.
    ASSERT_EQ(sink.rows.size(), 3u);
    EXPECT_NEAR(sink.rows[0][0], -0.667, 1e-3);
    EXPECT_NEAR(sink.rows[0][2], 0.333, 1e-3);
    // After 4 steps of h = 17.17 / 4200, about 0.0041, star m's y is about 2/3 * 1.22 * 0.0164, or
    // 0.013. A non-zero y shows the row is written after its steps.
    EXPECT_NEAR(sink.rows[0][1], 0, 0.05);
    EXPECT_NE(sink.rows[0][1], 0.0);
}

}  // namespace
}  // namespace hestrin
