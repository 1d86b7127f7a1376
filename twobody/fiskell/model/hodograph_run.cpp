/*
 * Turns a mode and a speed into a ready run, then advances it one timer tick at a time. The reset
 * derives the conic, the run's span and the integration step. Each tick either integrates and
 * reports to the sink or ends a segment, and an open run mirrors once before it completes.
 * HodographCircleOf reads the conic left by the reset.
 */
#include "twobody/fiskell/model/hodograph_run.h"

#include "twobody/fiskell/model/hodograph_modes.h"

#include <cmath>

namespace fiskell {

using tessmoor::kFalse;
using tessmoor::kPi;
using tessmoor::kTrue;

namespace {

ConicConstants conicOf(HodographMode mode, double v0) {
    const double v2 = v0 * v0;
    ConicConstants c{twobody::ApsisConicOf<float>(mode, v0, v2)};
    // Angular momentum is v0 at the unit start distance, so the far apsis speed is v0 over its
    // distance: 0.466667 for v0 = 1.2.
    if (mode == HodographMode::ellipse) c.FarSpeed = v0 / c.OtherApsis;
    if (mode == HodographMode::hyperbola) {
        // Energy v0^2/2 - 1 at r = 1 equals vinf^2/2 far away.
        c.SpeedAtInfinity = static_cast<float>(std::sqrt(v2 - 2));
        c.HodographRadius = c.SpeedAtInfinity * c.HypA / c.HypB;
    }
    return c;
}

double spanOf(HodographMode mode, const ConicConstants& c, double v0) {
    switch (mode) {
        case HodographMode::ellipse: {
            const double a = c.SemiMajor;
            // One period, 2π a^(3/2) with unit gravitational parameter: a = 1.7857143 for v0 = 1.2
            // gives 14.99332.
            return 6.28318530717958 * std::sqrt(a * a * a);
        }
        // Open orbits have no period: the span is 3π for the parabola and 4π/v0^2 for the
        // hyperbola.
        case HodographMode::parabola: return 9.42477796076937;
        case HodographMode::hyperbola: return 12.56637061435916 / (v0 * v0);
    }
    return 0;
}

}  // namespace

void ResetHodographRun(HodographRun& run, HodographMode mode, double typedSpeed, bool printing) {
    const ModeSettings& m = SettingsOf(mode);
    run.Mode = mode;
    run.Printing = printing;
    run.SegmentCount = printing ? m.PrintingSegments : m.Segments;
    run.FramesPerSegment = m.Frames;
    run.CallsPerFrame = m.Calls;
    run.SubstepsPerCall = 300;
    run.SegmentsDone = 0;
    run.FrameCounter = 0;
    run.Finished = false;
    // The parabola's typed speed only has to pass the narrow range check; the run always uses sqrt
    // 2.
    run.StartSpeed = mode == HodographMode::parabola ? std::sqrt(2.0) : typedSpeed;
    // Only open runs read this flag, so the ellipse leaves it as it is.
    if (mode != HodographMode::ellipse) run.SecondHalfPending = kTrue;
    run.conic = conicOf(mode, run.StartSpeed);
    run.RunSpan = spanOf(mode, run.conic, run.StartSpeed);
    run.body.start(0, 1, run.StartSpeed, 0);
    // For the ellipse at 1.2: 14.99332 / (24·10·10·300) = 2.0824e-5; printing halves the segments
    // and so doubles h.
    run.step = tessmoor::KeplerStepConstants::forStep(run.RunSpan / run.SegmentCount / run.FramesPerSegment /
                                                      run.CallsPerFrame / run.SubstepsPerCall);
}

SpeedCircle HodographCircleOf(const HodographRun& run) {
    const double v0 = run.StartSpeed;
    const ConicConstants& c = run.conic;
    switch (run.Mode) {
        case HodographMode::ellipse: return {(v0 - c.FarSpeed) / 2, (v0 + c.FarSpeed) / 2};
        case HodographMode::parabola: return {v0 / 2, v0 / 2};
        case HodographMode::hyperbola: {
            const double R = c.HodographRadius, vinf = c.SpeedAtInfinity;
            // With R = 1/v0 this root equals v0 - 1/v0: 0.833333 for v0 = 1.5.
            return {std::sqrt(R * R + vinf * vinf), R};
        }
    }
    return {};
}

void HodographSubsteps(HodographRun& run, twobody::FourNumberRows* rows) {
    for (std::int32_t i = 0; i < run.SubstepsPerCall; ++i) tessmoor::KeplerStep(run.body, run.step);
    if (rows)
        rows->DataRow(static_cast<float>(run.body.x), static_cast<float>(run.body.y), static_cast<float>(run.body.vx),
                      static_cast<float>(run.body.vy));
}

HodographTickOutcome HodographTick(HodographRun& run, HodographSink& sink, twobody::FourNumberRows* rows) {
    if (run.FrameCounter < run.FramesPerSegment) {
        if (run.FrameCounter == 0) sink.segmentBegins();
        ++run.FrameCounter;
        sink.frameBegins();
        for (std::int32_t call = 0; call < run.CallsPerFrame; ++call) {
            HodographSubsteps(run, rows);
            sink.callDone();
        }
        sink.frameEnds();
        return HodographTickOutcome::moved;
    }
    // A closed run marks every segment and completes on the SegmentCount-th. An open half marks
    // SegmentCount segments, moves through one unmarked segment more, then turns or, after the
    // turn, completes.
    run.FrameCounter = 0;
    const bool open = run.Mode != HodographMode::ellipse;
    if (!open || run.SegmentsDone < run.SegmentCount) {
        ++run.SegmentsDone;
        sink.segmentEnds();
        if (open || run.SegmentsDone < run.SegmentCount) return HodographTickOutcome::segmentEnded;
    } else if (tessmoor::IsSet(run.SecondHalfPending)) {
        twobody::MirrorOntoIncomingBranch(run.body);
        sink.halfTurned();
        run.SegmentsDone = 0;
        run.SecondHalfPending = kFalse;
        return HodographTickOutcome::turned;
    }
    run.Running = kFalse;
    run.Finished = true;
    sink.runCompleted();
    return HodographTickOutcome::completed;
}

}  // namespace fiskell
