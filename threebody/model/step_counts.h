#pragma once
// The step counts: how many timer ticks make a time mark, how many marks a revolution of the
// binary and how many integrator substeps a tick, as the parameter panel's accept, an applied
// example, the marks items and the step items set them. Every count stays at least 1, so the
// time step and the tick's "every TicksPerMark ticks" test are always defined.

#include <cstdint>
#include <limits>

#include "threebody/model/three_body_state.h"

namespace threebody {

// The most substeps the step items give a tick: the step items multiply SubstepsPerTick even
// when TicksPerMark is held at its limit, so repeated clicks would otherwise grow it without
// bound. At about 20 ns a substep, this many cost under a millisecond a tick.
inline constexpr std::int32_t kMaxSubstepsPerTick = 32767;

// The nearest whole count, halves to the even neighbour (12.5 -> 12, 7.5 -> 8), held within
// [low, high]; NaN gives `low`, a value beyond every integer the nearer limit.
std::int32_t RoundCount(double value, std::int32_t low = 1,
                        std::int32_t high = std::numeric_limits<std::int32_t>::max());

// The accept's counts, from dC = CentreFrameStart.Distance and dL = LightFrameStart.Distance:
// MarksPerPeriod := 2 when dC > 2 and more were set; TicksPerMark := 800 for dC < 2, else
// round(800/dC^1.5); round(800/sqrt(dL)) instead when 0.01 < dL <= 0.4; then divided by
// MarksPerPeriod and rounded.
void ComputeStepCountsForAccept(ThreeBodyState& s);

// The counts after an example is applied: MarksPerPeriod := MarksStyle when marks are drawn,
// the mass shares and binary elements, then the accept's rule with 200 in place of 800 and
// round(200/dC) in place of the power of dC. The next accept computes TicksPerMark anew.
void ComputeStepCountsForExample(ThreeBodyState& s);

// The marks items of the view windows, n = 0, 1, 2, 6 or 12 marks per revolution (any other n
// changes nothing). MarksStyle := n; for n > 0 differing from MarksPerPeriod, TicksPerMark :=
// round(TicksPerMark x MarksPerPeriod / n) (computed wide) and MarksPerPeriod := n, which keeps
// the ticks per revolution. True when the run must restart.
bool SelectTimeMarks(ThreeBodyState& s, int n);

// The marks items of the parameter panel: as SelectTimeMarks, and SubstepsPerTick :=
// round(SubstepsPerTick / (MarksPerPeriod / n)) as well, which keeps the time step; no restart.
void SelectPanelTimeMarks(ThreeBodyState& s, int n);

// What a step item does to the enabled state of the window's two step items.
enum class MenuChange { Keep, Enable, Disable };
struct StepMenuChange {
    MenuChange Increase = MenuChange::Keep;
    MenuChange Decrease = MenuChange::Keep;
    friend bool operator==(const StepMenuChange&, const StepMenuChange&) = default;
};

// A window's step items: IncreaseStep divides TicksPerMark by IncreaseFactor and multiplies
// SubstepsPerTick by it, holding TicksPerMark at MinTicksPerMark; DecreaseStep multiplies
// TicksPerMark by DecreaseFactor and divides SubstepsPerTick by it, holding TicksPerMark at
// MaxTicksPerMark; DecreaseStep re-enables Increase when TicksPerMark ends above
// ReenableIncreaseAbove.
struct StepLimits {
    double IncreaseFactor;
    std::int32_t MinTicksPerMark;
    double DecreaseFactor;
    std::int32_t MaxTicksPerMark;
    std::int32_t ReenableIncreaseAbove;
};

// Both change the counts only; the window restarts the run after either.
StepMenuChange IncreaseStep(ThreeBodyState& s, const StepLimits& limits);
StepMenuChange DecreaseStep(ThreeBodyState& s, const StepLimits& limits);

}  // namespace threebody
