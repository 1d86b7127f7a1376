/*
 * Runs the tick that moves a run in time. AdvanceTick moves the bodies and gives a verdict, and
 * CountMark does the bookkeeping when a mark is due. ThreeBodyTick and ReplayStep join the two
 * halves with their own drawing in between. Every step changes the shared ThreeBodyState: the
 * counters, the hit flags, the extents and the trace colours.
 */
#include "threebody/model/run_clock.h"

#include <cstdlib>

#include "threebody/model/extents.h"
#include "threebody/model/leapfrog.h"
#include "threebody/model/run_reset.h"
#include "threebody/model/sky_colors.h"
#include "threebody/model/star_frames.h"

namespace threebody {

bool RunHasEnded(const ThreeBodyState& s) { return PlanetFell(s) || IsSet(s.HitFlags[hit::Escape]); }

bool PlanetFell(const ThreeBodyState& s) {
    return IsSet(s.HitFlags[hit::LightStar]) || IsSet(s.HitFlags[hit::HeavyStar]);
}

AdvanceOutcome AdvanceTick(ThreeBodyState& s, const ClockRules& rules) {
    s.TickCount += s.TimeDirection;
    AdvanceLeapfrog(s);
    // This must follow the leapfrog, because the extents grown below read PlanetFromHeavy and
    // PlanetFromLight.
    UpdatePlanetFromStars(s);
    if (rules.GrownExtents[frame::Centre]) GrowExtents(s.Extents[frame::Centre], s.TestBodyState.x, s.TestBodyState.y);
    if (rules.GrownExtents[frame::Heavy]) {
        GrowExtents(s.Extents[frame::Heavy], s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
    }
    if (rules.GrownExtents[frame::Light]) {
        GrowExtents(s.Extents[frame::Light], s.PlanetFromLight.x, s.PlanetFromLight.y);
    }
    // The end is tested before the mark, so a tick that ends the run never reports a mark.
    if (rules.EscapeEnds ? RunHasEnded(s) : PlanetFell(s)) return AdvanceOutcome::Ended;
    // The TicksPerMark > 0 guard keeps the modulo from dividing by zero. Going backwards still
    // hits the marks: with 150 ticks per mark, -300 % 150 is 0, just as 300 % 150 is.
    return s.TicksPerMark > 0 && s.TickCount % s.TicksPerMark == 0 ? AdvanceOutcome::AtMark : AdvanceOutcome::Moved;
}

MarkOutcome CountMark(ThreeBodyState& s, const ClockRules& rules) {
    s.MarkCount += s.TimeDirection;
    // With 12 marks per revolution, MarkCount 12 (or -12 when going back) closes a revolution, and
    // every other count is a plain mark.
    if (s.MarksPerPeriod <= 0 || s.MarkCount % s.MarksPerPeriod != 0) return MarkOutcome::Mark;
    if (std::llabs(s.TickCount) > rules.RestartLimit) {
        ResetSimulationState(s);
        return MarkOutcome::Restarted;
    }
    // The colours are set after PeriodCount changes, so they follow the revolution that begins.
    if (s.TickCount != 0) s.PeriodCount += s.TimeDirection;
    s.MarkCount = 0;
    SetTraceColorsForPeriod(s);
    return MarkOutcome::Revolution;
}

ThreeBodyTickOutcome ThreeBodyTick(ThreeBodyState& s, const ClockRules& rules, ThreeBodySink& drawing) {
    const AdvanceOutcome tick = AdvanceTick(s, rules);
    // Stepped is called for every outcome, including the tick that ends the run.
    drawing.Stepped();
    switch (tick) {
    case AdvanceOutcome::Moved: return ThreeBodyTickOutcome::Moved;
    case AdvanceOutcome::Ended: drawing.RunEnded(); return ThreeBodyTickOutcome::Ended;
    case AdvanceOutcome::AtMark: break;
    }
    switch (CountMark(s, rules)) {
    case MarkOutcome::Mark: drawing.TimeMark(); return ThreeBodyTickOutcome::Mark;
    case MarkOutcome::Revolution: drawing.TimeMark(); return ThreeBodyTickOutcome::Revolution;
    case MarkOutcome::Restarted: break;
    }
    return ThreeBodyTickOutcome::Restarted;
}

ThreeBodyTickOutcome ThreeBodyTick(ThreeBodyState& s, const ClockRules& rules) {
    struct NoDrawing final : ThreeBodySink {
        void Stepped() override {}
        void TimeMark() override {}
        void RunEnded() override {}
    } none;
    return ThreeBodyTick(s, rules, none);
}

void ResetBodiesForReplay(ThreeBodyState& s) {
    ResetBodies(s);
    UpdatePlanetFromStars(s);
}

void ReplayStep(ThreeBodyState& s, ReplayDrawing& drawing, tessmoor::ReplayProgress& progress) {
    tessmoor::PrintRunState& print = s.Print;
    const std::int64_t target = print.PrintTargetTime.ticks;
    const auto end = [&] {
        print.PrintActive = false;
        drawing.EndOfReplay();
    };
    if (!drawing.HasFigure() || s.TickCount >= target) return end();
    // Apart from EscapeEnds, these are the defaults: no extents are grown, and with RestartLimit
    // at its maximum CountMark cannot restart the replay.
    ClockRules rules;
    rules.EscapeEnds = false;
    const AdvanceOutcome tick = AdvanceTick(s, rules);
    if (tick == AdvanceOutcome::Ended) return end();
    // The tick is drawn before CountMark, so a due mark is drawn from the state before the mark is
    // counted.
    drawing.DrawTick(tick == AdvanceOutcome::AtMark);
    if (tick == AdvanceOutcome::AtMark) CountMark(s, rules);
    if (s.TickCount >= target) return end();
    if (tessmoor::isProgressTick(s.TickCount, target)) progress.advanceProgress();
}

void ReverseTime(ThreeBodyState& s) {
    s.RelativeVelocity = {-s.RelativeVelocity.x, -s.RelativeVelocity.y};
    s.TestBodyState.vx = -s.TestBodyState.vx;
    s.TestBodyState.vy = -s.TestBodyState.vy;
    // MarkCount moves by the old direction, before the flip below.
    s.MarkCount += s.TimeDirection;
    s.TimeDirection = static_cast<Flag>(-s.TimeDirection);
}

}  // namespace threebody
