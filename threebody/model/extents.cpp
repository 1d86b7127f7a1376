/*
 * Sets up each frame's recorded extents from the binary orbit and the planet's start, then widens
 * them with a pre-run on the run's own clock. PrecomputeExtents is the entry: reset, then
 * InitExtents, then RunPreRunTicks. The extents therefore start from a fresh state, and the tick
 * count is put back once the pre-run ends.
 */
#include "threebody/model/extents.h"

#include <algorithm>
#include <limits>

#include "threebody/model/run_clock.h"
#include "threebody/model/run_reset.h"

namespace threebody {

namespace {

// Single precision, a value beyond its range held at the largest one.
float Single(double v) {
    // Clamping before the cast keeps the conversion defined: a double such as 1e300 becomes the
    // largest float instead of a value out of float's range.
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -largest, largest));
}

}  // namespace

void GrowExtents(FrameExtents& e, double x, double y) {
    const float fx = Single(x), fy = Single(y);
    if (fx > e.MaxX) e.MaxX = fx;
    if (fy > e.MaxY) e.MaxY = fy;
    if (fx < e.MinX) e.MinX = fx;
    if (fy < e.MinY) e.MinY = fy;
}

void InitExtents(ThreeBodyState& s) {
    // far is the far apse 2a - 1; for a = 1 it is 1, so the heavy frame's y starts spanning -1..1.
    const double b = s.BinarySemiMinor, far = 2 * s.BinarySemiMajor - 1, muH = s.HeavyShare;

    FrameExtents& centre = s.Extents[frame::Centre];
    centre = {Single(b * muH), std::max(Single(muH), Single(far * muH)), Single(-b * muH),
              Single(-far * muH)};
    GrowExtents(centre, s.TestBodyState.x, s.TestBodyState.y);

    FrameExtents& heavy = s.Extents[frame::Heavy];
    heavy = {Single(b), 1, Single(-b), Single(-far)};
    GrowExtents(heavy, s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);

    FrameExtents& light = s.Extents[frame::Light];
    light = {Single(b), Single(far), Single(-b), -1};
    GrowExtents(light, s.PlanetFromLight.x, s.PlanetFromLight.y);
}

void RunPreRunTicks(ThreeBodyState& s, std::int64_t ticks) {
    ClockRules rules;
    rules.GrownExtents = kEveryFrame;
    // The pre-run measures; it counts no ticks of the run.
    const std::int64_t tickCount = s.TickCount;
    for (std::int64_t i = 0; i < ticks; ++i) {
        if (AdvanceTick(s, rules) == AdvanceOutcome::Ended) break;
    }
    s.TickCount = tickCount;
}

void PrecomputeExtents(ThreeBodyState& s) {
    ResetSimulationState(s);
    InitExtents(s);
    // A negative PreRunFlag counts as zero periods, so the loop runs no ticks.
    const std::int64_t periods = std::max<std::int64_t>(s.PreRunFlag, 0);
    RunPreRunTicks(s, std::int64_t{s.TicksPerMark} * s.MarksPerPeriod * periods);
}

}  // namespace threebody
