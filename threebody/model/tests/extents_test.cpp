// The recorded extents of the three frames and the pre-run.

#include <gtest/gtest.h>

#include "threebody/model/run_clock.h"
#include "threebody/model/tests/model_test_support.h"

namespace threebody {
namespace {

// The default start (the planet 0.24 above the light star, circular binary) with the counts an
// accept gives it: 136 ticks per mark, 12 marks.
ThreeBodyState DefaultPreRun(std::int16_t preRunFlag) {
    ThreeBodyState s;
    s.TicksPerMark = 136;
    s.PreRunFlag = preRunFlag;
    InitialStateFromInputs(s);
    PrecomputeExtents(s);
    return s;
}

TEST(PreRun, WithoutRevolutionsHoldsTheBinaryOrbitAndThePlanetsStart) {
    const ThreeBodyState s = DefaultPreRun(0);
    // Centre of mass: the light star's circle of radius 2/3, grown by the planet at y = 0.9067.
    testing::ExpectNear(s.Extents[frame::Centre], {2.0f / 3, 0.9066667f, -2.0f / 3, -2.0f / 3},
                        1e-6);
    testing::ExpectNear(s.Extents[frame::Light], {1, 1, -1, -1}, 0);
    // Heavy star: the light star's circle of radius 1, grown by the planet at y = 1.24.
    testing::ExpectNear(s.Extents[frame::Heavy], {1, 1.24f, -1, -1}, 1e-6);
    EXPECT_EQ(s.TestBodyState, s.TestBodyStart);
}

TEST(PreRun, OneRevolutionRecordsThePlanetsWholePath) {
    const ThreeBodyState none = DefaultPreRun(0);
    const ThreeBodyState s = DefaultPreRun(1);
    ASSERT_FALSE(testing::AnyHit(s));

    for (int f : {frame::Centre, frame::Light, frame::Heavy}) {
        SCOPED_TRACE(f);
        EXPECT_GE(s.Extents[f].MaxX, none.Extents[f].MaxX);
        EXPECT_GE(s.Extents[f].MaxY, none.Extents[f].MaxY);
        EXPECT_LE(s.Extents[f].MinX, none.Extents[f].MinX);
        EXPECT_LE(s.Extents[f].MinY, none.Extents[f].MinY);
    }
    // The planet circles the light star at about 0.24 while the light star goes round the
    // centre of mass at 2/3 and round the heavy star at 1: it reaches out to about 0.907 and
    // 1.24 in every direction of those frames, and stays inside the binary's own bounds about
    // the light star.
    const FrameExtents centre = s.Extents[frame::Centre];
    for (float reach : {centre.MaxX, -centre.MinX, -centre.MinY}) {
        EXPECT_GT(reach, 0.78f);
        EXPECT_LT(reach, 0.91f);
    }
    const FrameExtents heavy = s.Extents[frame::Heavy];
    for (float reach : {heavy.MaxX, -heavy.MinX, -heavy.MinY}) {
        EXPECT_GT(reach, 1.1f);
        EXPECT_LT(reach, 1.25f);
    }
    EXPECT_EQ(s.Extents[frame::Light], none.Extents[frame::Light]);
}

TEST(PreRun, RunsExactlyOneBinaryPeriodWithTheRunsOwnSteps) {
    const ThreeBodyState s = DefaultPreRun(1);
    const double dt = s.BinaryPeriod / (136 * 12 * 85);
    EXPECT_EQ(s.SubstepsPerTick, 85);
    EXPECT_DOUBLE_EQ(s.TimeStep, dt);
    EXPECT_EQ(s.TickCount, 0);
    // After one period the binary is back near its start, to the scheme's order.
    testing::ExpectNear(s.StarSeparation, {0, 1}, 5 * dt * dt);
    testing::ExpectNear(s.RelativeVelocity, {1, 0}, 5 * dt * dt);
    testing::ExpectNear(s.PlanetFromHeavy,
                        {s.TestBodyState.x + s.StarSeparation.x / 3,
                         s.TestBodyState.y + s.StarSeparation.y / 3,
                         s.TestBodyState.vx + s.RelativeVelocity.x / 3,
                         s.TestBodyState.vy + s.RelativeVelocity.y / 3},
                        1e-15);
}

// A planet dropped onto the light star from rest: the pre-run ends with the contact, as the
// run does, and its extents stop where the planet stopped.
TEST(PreRun, EndsAtTheContactTheRunMeets) {
    ThreeBodyState s;
    s.TicksPerMark = 136;
    s.PreRunFlag = 1;
    s.InputDistance = 0.05;
    s.InputSpeed = 0;
    InitialStateFromInputs(s);
    PrecomputeExtents(s);
    EXPECT_EQ(s.HitFlags[hit::LightStar], kTrue);
    EXPECT_EQ(s.SubstepsPerTick, 85);
    const PhasePoint stopped = s.TestBodyState;

    ThreeBodyState run = s;
    ResetSimulationState(run);
    std::int64_t ticks = 0;
    while (ticks < 136 * 12) {
        ++ticks;
        if (AdvanceTick(run, {}) == AdvanceOutcome::Ended) break;
    }
    EXPECT_EQ(run.HitFlags[hit::LightStar], kTrue);
    EXPECT_EQ(run.TestBodyState, stopped);
    EXPECT_LT(ticks, 136 * 12);
}

TEST(GrowExtents, ComparesInSinglePrecision) {
    FrameExtents e{1, 1, -1, -1};
    GrowExtents(e, 1 + 1e-9, -1 - 1e-9);  // both round to 1 and -1 in single precision
    EXPECT_EQ(e, (FrameExtents{1, 1, -1, -1}));
    GrowExtents(e, 2, -3);
    EXPECT_EQ(e, (FrameExtents{2, 1, -1, -3}));
}

}  // namespace
}  // namespace threebody
