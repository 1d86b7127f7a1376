/*
 * Derives and adjusts the tick, mark and substep counts that ComputeTimeStep turns into a time
 * step. ComputeTicksPerMark scales a base count by the planet's start distances. The time-mark
 * choices keep the ticks per revolution, and the step menu trades ticks for substeps. Every count
 * passes through RoundCount.
 */
#include "threebody/model/step_counts.h"

#include <algorithm>
#include <cmath>

#include "common/core/numbers.h"
#include "threebody/model/run_reset.h"

namespace threebody {

namespace {

bool IsMarksChoice(int n) { return n == 0 || n == 1 || n == 2 || n == 6 || n == 12; }

// Steps 3 and 4 shared by the accept and the example: `base` ticks per revolution-mark for a
// planet near the binary, base/dC^power far from it, base/sqrt(dL) close to the light star.
void ComputeTicksPerMark(ThreeBodyState& s, double base, double power) {
    const double dC = s.CentreFrameStart.Distance, dL = s.LightFrameStart.Distance;
    s.MarksPerPeriod = std::max(s.MarksPerPeriod, std::int32_t{1});
    // A planet that starts far away gets at most 2 marks per revolution.
    if (dC > 2 && s.MarksPerPeriod > 2) s.MarksPerPeriod = 2;
    s.TicksPerMark = dC < 2 ? RoundCount(base) : RoundCount(base / std::pow(dC, power));
    if (0.01 < dL && dL <= 0.4) s.TicksPerMark = RoundCount(base / std::sqrt(dL));
    // Example, with base 200, power 1, dC 4 and 12 marks: marks become 2, then 200/4 = 50 ticks,
    // then 50/2 = 25. With dC 0.24, dL 0.25 and 12 marks instead, it goes 200, then 200/0.5 = 400,
    // then 400/12 ≈ 33.
    s.TicksPerMark = RoundCount(static_cast<double>(s.TicksPerMark) / s.MarksPerPeriod);
}

}  // namespace

std::int32_t RoundCount(double value, std::int32_t low, std::int32_t high) {
    const std::optional<std::int64_t> rounded = tessmoor::roundHalfEven(value);
    // When rounding gives no value, the sign chooses a bound; NaN is not > 0, so it gets low.
    if (!rounded) return value > 0 ? high : low;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(*rounded, low, high));
}

void ComputeStepCountsForAccept(ThreeBodyState& s) { ComputeTicksPerMark(s, 800, 1.5); }

void ComputeStepCountsForExample(ThreeBodyState& s) {
    if (s.MarksStyle > 0) s.MarksPerPeriod = s.MarksStyle;
    ComputeMassShares(s);
    ComputeBinaryElements(s);
    ComputeTicksPerMark(s, 200, 1);
}

bool SelectTimeMarks(ThreeBodyState& s, int n) {
    if (!IsMarksChoice(n)) return false;
    s.MarksStyle = static_cast<std::int16_t>(n);
    if (n == 0 || s.MarksPerPeriod == n) return false;
    // Ticks per revolution stay the same: going from 150 ticks and 12 marks to 6 marks gives 300
    // ticks, and 1800 either way.
    s.TicksPerMark = RoundCount(static_cast<double>(s.TicksPerMark) * s.MarksPerPeriod / n);
    s.MarksPerPeriod = n;
    return true;
}

void SelectPanelTimeMarks(ThreeBodyState& s, int n) {
    if (!IsMarksChoice(n)) return;
    s.MarksStyle = static_cast<std::int16_t>(n);
    if (n == 0 || s.MarksPerPeriod == n) return;
    const double marksRatio = static_cast<double>(s.MarksPerPeriod) / n;
    s.TicksPerMark = RoundCount(static_cast<double>(s.TicksPerMark) * s.MarksPerPeriod / n);
    // The substeps scale by n over the old mark count: 85 substeps going from 12 to 6 marks is
    // 42.5, which rounds half-even to 42.
    s.SubstepsPerTick = RoundCount(s.SubstepsPerTick / marksRatio, 1, kMaxSubstepsPerTick);
    s.MarksPerPeriod = n;
}

StepMenuChange IncreaseStep(ThreeBodyState& s, const StepLimits& limits) {
    StepMenuChange change;
    // Ticks shrink and substeps grow by the same factor; only reaching the floor disables the
    // increase.
    s.TicksPerMark = RoundCount(s.TicksPerMark / limits.IncreaseFactor);
    s.SubstepsPerTick =
        RoundCount(s.SubstepsPerTick * limits.IncreaseFactor, 1, kMaxSubstepsPerTick);
    change.Decrease = MenuChange::Enable;
    if (s.TicksPerMark < limits.MinTicksPerMark) {
        s.TicksPerMark = limits.MinTicksPerMark;
        change.Increase = MenuChange::Disable;
    }
    return change;
}

StepMenuChange DecreaseStep(ThreeBodyState& s, const StepLimits& limits) {
    StepMenuChange change;
    s.TicksPerMark = RoundCount(s.TicksPerMark * limits.DecreaseFactor);
    s.SubstepsPerTick =
        RoundCount(s.SubstepsPerTick / limits.DecreaseFactor, 1, kMaxSubstepsPerTick);
    if (s.TicksPerMark > limits.ReenableIncreaseAbove) change.Increase = MenuChange::Enable;
    if (s.TicksPerMark > limits.MaxTicksPerMark) {
        s.TicksPerMark = limits.MaxTicksPerMark;
        change.Decrease = MenuChange::Disable;
    }
    return change;
}

}  // namespace threebody
