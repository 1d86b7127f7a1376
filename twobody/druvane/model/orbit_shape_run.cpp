/*
 * Resets and advances the first-law run. ResetOrbitShapeRun picks the speed the run uses, the
 * conic, the time span and the step size, and puts the body at its start. OrbitShapeTick then
 * moves the run forward one timer tick at a time: a motion tick made of CallsPerTick integration
 * calls, a mark, the turn of an open run to its incoming half, or the completion. Each stage is
 * reported to the OrbitShapeSink as it happens. The reset must come before the first tick, because
 * the counters and the step constants come from it.
 */
#include "twobody/druvane/model/orbit_shape_run.h"

#include <algorithm>
#include <cmath>

namespace druvane {

using tessmoor::kFalse;
using tessmoor::kTrue;

namespace {

constexpr double kTwoPi = 6.28318530717958;

}  // namespace

float RunSpeedFor(OrbitMode mode, float typed) {
    switch (mode) {
        case OrbitMode::ellipse:
            // A text that is no number (NaN) runs the slowest ellipse.
            if (!(typed >= kLowestEllipseSpeed)) return kLowestEllipseSpeed;
            return std::min(typed, kHighestEllipseSpeed);
        case OrbitMode::parabola: return static_cast<float>(std::sqrt(2.0));
        case OrbitMode::hyperbola: return typed >= kLowestHyperbolaSpeed ? typed : kLowestHyperbolaSpeed;
    }
    // Reached only for a mode value outside the three enumerators, which runs with the typed speed
    // unchanged.
    return typed;
}

void ResetOrbitShapeRun(OrbitShapeRun& run, OrbitMode mode, float typedSpeed, bool printing) {
    run.Mode = mode;
    // Only an ellipse is ever marked as printing, so an open run keeps its 8 marks even when
    // printing is asked for.
    run.Printing = printing && mode == OrbitMode::ellipse;
    run.MarkCount = 0;
    run.TickCount = 0;
    run.Finished = false;
    run.SubstepsPerCall = 300;
    run.Speed = RunSpeedFor(mode, typedSpeed);
    const double v = run.Speed;
    run.conic = twobody::ApsisConicOf<double>(mode, v, v * v);
    switch (mode) {
        case OrbitMode::ellipse: {
            run.MarksPerRun = run.Printing ? 11 : 25;
            const double a = run.conic.SemiMajor;
            // Kepler's third law with gravitational parameter 1 gives T = 2 pi a^(3/2). For v =
            // 1.2f: a = 1/(2 - 1.44) = 1.7857, so T = 14.993.
            run.TimeSpan = kTwoPi * std::sqrt(a * a * a);
            break;
        }
        case OrbitMode::parabola:
            run.MarksPerRun = 8;
            run.TimeSpan = 43.98229715025706;  // 14 pi
            run.IncomingPending = kTrue;
            break;
        case OrbitMode::hyperbola:
            run.MarksPerRun = 8;
            // At v = 1.5: A = 0.5/(1.125 - 1) = 4 and C = 5, so the span is 10 pi.
            run.TimeSpan = kTwoPi * run.conic.HypC;
            run.IncomingPending = kTrue;
            break;
    }
    run.body.start(0, 1, v, 0);
    // The body starts at (0, 1), so r2 follows from the focus positions. For the ellipse at v =
    // 1.2 it is 1 + 2(a - 1) = 2.5714. For the hyperbola at v = 1.5 it is 2C - 1 = 9. The parabola
    // keeps 0, because nothing recomputes it for that shape.
    run.SecondFocusDist = mode == OrbitMode::ellipse     ? 2 * run.conic.SemiMajor - 1
                          : mode == OrbitMode::hyperbola ? 2 * run.conic.HypC - 1
                                                         : 0;
    // Reads SubstepsPerCall, so it must come after that field is set above. Ellipse at v = 1.2:
    // 14.993 / 25 / 10 / 10 / 300 = 1.999e-5.
    run.step = tessmoor::KeplerStepConstants::forStep(run.TimeSpan / run.MarksPerRun / run.TicksPerMark /
                                                      run.CallsPerTick / run.SubstepsPerCall);
}

double SecondFocusDistance(const OrbitShapeRun& run) {
    const double x = run.body.x;
    const double dy = run.Mode == OrbitMode::hyperbola ? 2 * run.conic.HypC - run.body.y
                                                       : run.body.y + 2 * (run.conic.SemiMajor - 1);
    return std::sqrt(x * x + dy * dy);
}

namespace {

// A row is written once per integration call, not once per substep. Its fourth number is 2a - r1,
// derived from the focal property rather than measured, and it is written before callDone, so the
// sink sees the state the row describes.
void motionTick(OrbitShapeRun& run, OrbitShapeSink& sink, twobody::FourNumberRows* rows) {
    ++run.TickCount;
    const bool ellipse = run.Mode == OrbitMode::ellipse;
    for (std::int32_t call = 0; call < run.CallsPerTick; ++call) {
        // Stepped on a copy: the body and the constants then stay in registers through the call
        // instead of going back to the run record after every step.
        tessmoor::KeplerBody body = run.body;
        const tessmoor::KeplerStepConstants step = run.step;
        for (std::int32_t i = 0; i < run.SubstepsPerCall; ++i) tessmoor::KeplerStep(body, step);
        run.body = body;
        if (ellipse && rows) {
            const double r1 = run.body.r;
            rows->DataRow(static_cast<float>(run.body.x), static_cast<float>(run.body.y), static_cast<float>(r1),
                          static_cast<float>(2 * run.conic.SemiMajor - r1));
        }
        sink.callDone();
    }
    // Only the hyperbola refreshes r2 on every motion tick. The ellipse refreshes it at marks
    // only, and the parabola never does.
    if (run.Mode == OrbitMode::hyperbola) run.SecondFocusDist = SecondFocusDistance(run);
    sink.motionTickEnds();
}

OrbitShapeTickOutcome complete(OrbitShapeRun& run, OrbitShapeSink& sink) {
    run.Running = kFalse;
    run.Finished = true;
    sink.runCompleted();
    return OrbitShapeTickOutcome::completed;
}

}  // namespace

// Ellipse: each mark is 10 motion ticks followed by one mark tick, and one more tick completes the
// run. At 25 marks that is 25 x 11 + 1 = 276 ticks. An open half is 8 marked intervals, then a
// ninth unmarked interval of 10 motion ticks, then the turn (or the end): 99 ticks per half, 198
// in all.
OrbitShapeTickOutcome OrbitShapeTick(OrbitShapeRun& run, OrbitShapeSink& sink, twobody::FourNumberRows* rows) {
    if (run.Mode == OrbitMode::ellipse) {
        if (run.MarkCount >= run.MarksPerRun) return complete(run, sink);
        if (run.TickCount < run.TicksPerMark) {
            motionTick(run, sink, rows);
            return OrbitShapeTickOutcome::moved;
        }
        run.TickCount = 0;
        ++run.MarkCount;
        run.SecondFocusDist = SecondFocusDistance(run);
        sink.markReached();
        return OrbitShapeTickOutcome::marked;
    }
    if (run.TickCount < run.TicksPerMark) {
        motionTick(run, sink, nullptr);
        return OrbitShapeTickOutcome::moved;
    }
    run.TickCount = 0;
    if (run.MarkCount < run.MarksPerRun) {
        ++run.MarkCount;
        sink.markReached();
        return OrbitShapeTickOutcome::marked;
    }
    // The turn mirrors the body, giving the state it had one half earlier, and resets MarkCount so
    // the incoming half marks again. Clearing the flag makes the next exhausted half complete the
    // run instead of turning again.
    if (tessmoor::IsSet(run.IncomingPending)) {
        twobody::MirrorOntoIncomingBranch(run.body);
        run.MarkCount = 0;
        run.IncomingPending = kFalse;
        sink.halfTurned();
        return OrbitShapeTickOutcome::turned;
    }
    return complete(run, sink);
}

}  // namespace druvane
