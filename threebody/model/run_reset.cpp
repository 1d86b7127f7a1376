/*
 * Derives the binary's shares, elements and time step from the inputs, and returns a run to t = 0.
 */
#include "threebody/model/run_reset.h"

#include <algorithm>
#include <cmath>

namespace threebody {

bool InputsAreUsable(const ThreeBodyState& s) {
    for (double input : {s.MassRatio, s.StarSpeed, s.InputDistance, s.InputAngle,
                         s.InputDirection, s.InputSpeed, s.HeavyRadius, s.LightRadius}) {
        if (!std::isfinite(input)) return false;
    }
    return s.MassRatio >= 0 && s.HeavyRadius > 0 && s.LightRadius > 0 &&
           s.StarSpeed * s.StarSpeed < 2;
}

bool ComputeMassShares(ThreeBodyState& s) {
    if (!std::isfinite(s.MassRatio) || s.MassRatio < 0) return false;
    s.HeavyShare = 1 / (1 + s.MassRatio);
    s.LightShare = s.MassRatio / (1 + s.MassRatio);
    s.MassScale = std::pow(s.MassRatio, 0.4);
    return true;
}

bool ComputeBinaryElements(ThreeBodyState& s) {
    const double v = s.StarSpeed;
    if (!std::isfinite(v) || v * v >= 2) return false;
    // Vis-viva with G(M+m) = 1 and a start at distance 1: v² = 2 - 1/a. For v = 1 this gives a =
    // 1, b = 1 and T = 2π.
    const double a = 1 / (2 - v * v);
    s.BinarySemiMajor = a;
    s.BinarySemiMinor = std::abs(v) * std::sqrt(a);
    s.BinaryPeriod = 2 * kPi * std::sqrt(a * a * a);
    return true;
}

void ComputeTimeStep(ThreeBodyState& s) {
    s.TicksPerMark = std::max(s.TicksPerMark, std::int32_t{1});
    s.MarksPerPeriod = std::max(s.MarksPerPeriod, std::int32_t{1});
    s.SubstepsPerTick = std::max(s.SubstepsPerTick, std::int32_t{1});
    // With the start-up defaults and T = 2π, this is 2π/150/12/85, about 4.1e-5. The clamped
    // counts are written back into the state.
    s.TimeStep = s.BinaryPeriod / s.TicksPerMark / s.MarksPerPeriod / s.SubstepsPerTick;
    s.HalfStep = 0.5 * s.TimeStep;
    s.HalfStepSquared = s.TimeStep * (0.5 * s.TimeStep);
}

void ResetSimulationState(ThreeBodyState& s) {
    s.TimeDirection = 1;
    s.HitFlags = {kFalse, kFalse, kFalse};
    s.SavedMoment = {};
    s.MarkCount = 0;
    s.TickCount = 0;
    s.PeriodCount = 0;
    ComputeTimeStep(s);
    ResetBodies(s);
}

void ResetBodies(ThreeBodyState& s) {
    s.StarSeparation = {0, 1};
    s.RelativeVelocity = {s.StarSpeed, 0};
    s.TestBodyState = s.TestBodyStart;
    const PhasePoint& p = s.TestBodyState;
    // With r = (0, 1) the light star sits at (0, HeavyShare) and the heavy star at (0,
    // -LightShare), the same placement the leapfrog uses.
    s.PlanetFromLight = {p.x, p.y - s.HeavyShare};
    s.PlanetFromHeavy = {p.x, p.y + s.LightShare, p.vx + s.StarSpeed * s.LightShare, p.vy};
}

}  // namespace threebody
