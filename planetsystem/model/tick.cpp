/*
 * Completes the merge that the substeps report, counts time marks and years, and runs the whole
 * tick that ties these together. PlanetaryTick advances TickCounter, calls AdvanceSubsteps and
 * refreshes only the frame positions the sink asks for. It then either completes a merge through
 * CompleteMerge, which asks SurvivorTakesOver before the masses are summed, or counts a mark
 * through CountTimeMark. A merge tick returns before CountTimeMark, so it never counts a mark.
 * Every step changes the one PlanetarySim record in place, and the sink only reads it between
 * steps.
 */
#include "planetsystem/model/tick.h"

#include <cstdlib>

#include "planetsystem/model/simulation.h"
#include "planetsystem/model/substeps.h"

namespace planetsystem {

// The rule is judged on the masses before they are added. With ml = 0.006 and mh = 0.005, all
// three rules return false, and l keeps its own colours and radius. PlanetWhenLighter never lets
// body 0 take over.
bool SurvivorTakesOver(const PlanetarySim& s, const MergeRule& rule) {
    const int l = s.CollisionLow, h = s.CollisionHigh;
    const double ml = s.BodyMass[l], mh = s.BodyMass[h];
    switch (rule.takeOver) {
        case TakeOver::WhenNotHeavier: return ml <= mh;
        case TakeOver::WhenLighter: return ml < mh;
        case TakeOver::PlanetWhenLighter: return l > 0 && ml < mh;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

MergeOutcome CompleteMerge(PlanetarySim& s, const MergeRule& rule) {
    const int l = s.CollisionLow, h = s.CollisionHigh;
    const int n = s.PlanetCount;
    const bool star = tessmoor::IsSet(s.StarCollision);

    const bool takesOver = SurvivorTakesOver(s, rule);
    if (takesOver) {
        s.FillColour[l] = s.FillColour[h];
        s.TraceColour[l] = s.TraceColour[h];
        s.MarkColour[l] = s.MarkColour[h];
        s.BodyRadius[l] = s.BodyRadius[h];
    }
    // The sum is taken before body h's entries are shifted out.
    s.BodyMass[l] += s.BodyMass[h];

    // Every per-body array is shifted with the same h and the old count n, so the indices stay
    // aligned across the arrays.
    RemoveBodyAt(s.BodyMass, h, n);
    RemoveBodyAt(s.BodyRadius, h, n);
    RemoveBodyAt(s.BodyState, h, n);
    RemoveBodyAt(s.HelioPosition, h, n);
    RemoveBodyAt(s.GeoPosition, h, n);
    RemoveBodyAt(s.FillColour, h, n);
    RemoveBodyAt(s.TraceColour, h, n);
    RemoveBodyAt(s.MarkColour, h, n);

    if (rule.rescalesTicksPerMark) {
        // The factor uses StartPlanetCount, not the current count. For 3 start planets it is 1 +
        // 0.5 = 1.5, so 300 ticks per mark goes to KeepCount(450), and the time step is then
        // recomputed.
        s.TicksPerMark = KeepCount(s.TicksPerMark * (1 + 1.5 / s.StartPlanetCount));
        ComputeTimeStep(s);
    }
    s.PlanetCount = static_cast<std::int16_t>(n - 1);

    MergeOutcome out;
    out.remaining = s.PlanetCount;
    out.low = l;
    out.high = h;
    out.tookOver = takesOver;
    // A pair merge leaving one planet gets PairOneLeft. A star merge leaving none gets StarAllGone
    // and ends the run.
    if (!star) {
        out.message = out.remaining > 1 ? MergeMessage::PairCount : MergeMessage::PairOneLeft;
    } else {
        if (out.remaining >= 2) {
            out.message = MergeMessage::StarCount;
        } else if (out.remaining == 1) {
            out.message = MergeMessage::StarOneLeft;
        } else {
            out.message = MergeMessage::StarAllGone;
            out.endsRun = true;
        }
        // This check comes last, so it overrides the star messages above whenever planet 1 is the
        // body removed.
        if (rule.stopsWhenPlanetOneFalls && h == 1) {
            out.message = MergeMessage::PlanetOneIntoStar;
            out.endsRun = true;
        }
    }
    // Clearing both flags lets the next tick run its ordinary path unless the substeps report a
    // new contact.
    s.PlanetCollision = kFalse;
    s.StarCollision = kFalse;
    return out;
}

MarkEvent CountTimeMark(PlanetarySim& s) {
    // Backwards the counter can be negative. C++ % then gives a negative or zero remainder, so
    // negative multiples of TicksPerMark still count as marks.
    if (s.TickCounter % s.TicksPerMark != 0) return MarkEvent::None;
    // MarkCounter moves with the direction, so backwards it goes negative, and for example -6 % 6
    // == 0 still marks a year boundary.
    s.MarkCounter = static_cast<std::int16_t>(s.MarkCounter + s.TimeDirection);
    if (s.MarkCounter % s.MarksPerYear == 0) {
        // Restart returns before the year and MarkCounter are updated, so the advanced MarkCounter
        // is left as it is.
        if (std::abs(s.TickCounter) > kRestartTicks) return MarkEvent::Restart;
        // Skipping tick 0 keeps the year from changing at the zero boundary when running
        // backwards.
        if (s.TickCounter != 0) s.YearCounter += s.TimeDirection;
        s.MarkCounter = 0;
    }
    return MarkEvent::Mark;
}

PlanetaryTickOutcome PlanetaryTick(PlanetarySim& s, const MergeRule& rule, PlanetarySink& sink) {
    s.TickCounter += s.TimeDirection;
    AdvanceSubsteps(s);
    // The sink is asked each tick, so which frame positions get updated follows what it returns at
    // that moment.
    const FramesRead frames = sink.Frames();
    if (frames.helio) UpdateHelioPositions(s);
    if (frames.geo) UpdateGeoPositions(s);
    PlanetaryTickOutcome result;
    // A contact takes the merge path and returns early, so Moved and CountTimeMark are never
    // reached on that tick.
    if (IsSet(s.PlanetCollision) || IsSet(s.StarCollision)) {
        sink.Touched();
        result.event = TickEvent::Merged;
        result.merge = CompleteMerge(s, rule);
        sink.Merged(result.merge);
        return result;
    }
    // Moved is called before the count, so the picture sees the MarkCounter from before this
    // tick's mark.
    sink.Moved();
    switch (CountTimeMark(s)) {
        case MarkEvent::None: result.event = TickEvent::Moved; break;
        case MarkEvent::Restart: result.event = TickEvent::Restart; break;
        case MarkEvent::Mark:
            result.event = TickEvent::Mark;
            sink.TimeMark();
            break;
    }
    return result;
}

}  // namespace planetsystem
