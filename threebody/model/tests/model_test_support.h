#pragma once
// Shared helpers of the model tests: signed comparisons of vectors, the record as the start-up
// leaves it, and runs of whole ticks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "common/testing/vector_near.h"
#include "threebody/model/run_clock.h"
#include "threebody/model/three_body_sim.h"

namespace threebody::testing {

using tessmoor::testing::ExpectNear;

inline void ExpectNear(const FrameExtents& actual, const FrameExtents& expected, double tolerance) {
    EXPECT_NEAR(actual.MaxX, expected.MaxX, tolerance);
    EXPECT_NEAR(actual.MaxY, expected.MaxY, tolerance);
    EXPECT_NEAR(actual.MinX, expected.MinX, tolerance);
    EXPECT_NEAR(actual.MinY, expected.MinY, tolerance);
}

// The start-up's model steps: option and step defaults, the panel's load (palette, view 0,
// both auxiliary windows, the light star as origin, default inputs) and its automatic OK.
inline void RunStartUp(ThreeBodySim& sim) {
    ThreeBodyState& s = sim.state();
    sim.SetStartOptions();
    ApplySkyColors(s);
    s.ViewIndex = view::Helio;
    s.AuxWindowCode = 3;
    s.OriginIndex = origin::Light;
    DecodeViewSelection(s);
    sim.SetDefaultInputs();
    sim.InitialStateFromInputs();
    sim.ApplyParameters();
}

// Default inputs with the planet entered about the centre of mass.
inline ThreeBodyState AboutCentre(double distance, double angle, double speed, double direction) {
    ThreeBodyState s;
    s.OriginLightFlag = kFalse;
    s.OriginCentreFlag = kTrue;
    s.InputDistance = distance;
    s.InputAngle = angle;
    s.InputSpeed = speed;
    s.InputDirection = direction;
    return s;
}

// A run at t = 0 from the state's inputs.
inline ThreeBodyState Started(ThreeBodyState s) {
    ComputeMassShares(s);
    ComputeBinaryElements(s);
    InitialStateFromInputs(s);
    ResetSimulationState(s);
    return s;
}

// `ticks` ticks of the run's clock, on past any ending.
inline void RunTicks(ThreeBodyState& s, std::int64_t ticks) {
    for (std::int64_t i = 0; i < ticks; ++i) ThreeBodyTick(s, {});
}

inline std::int64_t TicksPerRevolution(const ThreeBodyState& s) {
    return std::int64_t{s.TicksPerMark} * s.MarksPerPeriod;
}

inline bool AnyHit(const ThreeBodyState& s) {
    return IsSet(s.HitFlags[hit::LightStar]) || IsSet(s.HitFlags[hit::HeavyStar]);
}

// Energy and angular momentum of the stars' relative orbit per unit reduced mass (G(M+m) = 1).
inline double BinaryEnergy(const ThreeBodyState& s) {
    const Vec2 r = s.StarSeparation, v = s.RelativeVelocity;
    return 0.5 * (v.x * v.x + v.y * v.y) - 1 / std::sqrt(r.x * r.x + r.y * r.y);
}

inline double BinaryAngularMomentum(const ThreeBodyState& s) {
    const Vec2 r = s.StarSeparation, v = s.RelativeVelocity;
    return r.x * v.y - r.y * v.x;
}

}  // namespace threebody::testing
