#pragma once
// The run of the velocity hodograph: a body starts at distance 1 straight above the central mass,
// (x, y) = (0, 1), with the horizontal speed v0, so the start is an apsis, and moves under
//
//     x'' = -x / |x|^3   [gravitational parameter 1, distance 1, speed in circular speeds at 1]
//
// on an ellipse (v0 < sqrt 2), a parabola (v0 = sqrt 2) or a hyperbola. The angular momentum is v0,
// so the conic's parameter is p = v0^2, and the velocity's tip runs on a circle (the hodograph):
//   ellipse   centre (v0 - va)/2 on the vx axis, radius (v0 + va)/2, va = v0/(v0^2 a) the other apsis' speed;
//   parabola  centre v0/2, radius v0/2 (the circle passes through the origin);
//   hyperbola centre sqrt(R^2 + vinf^2), radius R = 1/v0, vinf = sqrt(v0^2 - 2).
//
// The run is cut into segments of equal time, each of FramesPerSegment moving ticks and one
// segment-end tick. An elliptic run lasts one period and stops. An open run goes out from the
// perihelion for SegmentCount + 1 segments, jumps to the mirror image of its point on the incoming
// branch (x -> -x, vy -> -vy), comes back for as long and stops at the perihelion.

#include "common/core/kepler_step.h"
#include "common/core/model_basics.h"
#include "twobody/model/apsis_conic.h"
#include "twobody/model/speed_box_run.h"

#include <cstdint>

namespace fiskell {

using tessmoor::Flag;

using HodographMode = twobody::ConicKind;

// The conic of the run, p = v0^2 its parameter, kept in single precision, with the speeds of its
// hodograph.
struct ConicConstants : twobody::ApsisConic<float> {
    double FarSpeed = 0;        // va = v0 / (v0^2 a), ellipse
    float SpeedAtInfinity = 0;  // sqrt(v0^2 - 2), hyperbola
    float HodographRadius = 0;  // vinf A / B = 1/v0
};

struct HodographRun {
    HodographMode Mode = HodographMode::ellipse;
    double StartSpeed = 1.2;  // v0 of this run (the parabola's reset makes it sqrt 2)

    std::int32_t SegmentCount = 24;     // per run, or per half of an open run
    std::int32_t FramesPerSegment = 10;
    std::int32_t CallsPerFrame = 10;
    std::int32_t SubstepsPerCall = 300;
    std::int32_t SegmentsDone = 0;      // segment ends of this run or half
    std::int32_t FrameCounter = 0;      // moving ticks of the current segment
    Flag Running = tessmoor::kFalse;
    Flag SecondHalfPending = tessmoor::kTrue;
    // The run has completed: set by its last tick, cleared by the reset. (The segment counter
    // alone equals SegmentCount also through the last, unmarked segment of each open half.)
    bool Finished = false;
    bool Printing = false;  // the reset found live printing armed: fewer segments

    ConicConstants conic;
    double RunSpan = 0;  // time of SegmentCount segments
    tessmoor::KeplerBody body;
    tessmoor::KeplerStepConstants step;
};

// What a tick draws; the hodograph picture implements it.
class HodographSink {
public:
    virtual ~HodographSink() = default;
    virtual void segmentBegins() = 0;  // the vector at the start of this segment stays
    virtual void frameBegins() = 0;
    virtual void callDone() = 0;       // one integration call: the traces grow
    virtual void frameEnds() = 0;      // the moving vector moves
    virtual void segmentEnds() = 0;    // a mark at the body
    virtual void halfTurned() = 0;     // an open run jumped to its incoming branch
    virtual void runCompleted() = 0;
};

enum class HodographTickOutcome { moved, segmentEnded, turned, completed };

// The hodograph circle of the run's conic on the vx axis, in speed units.
struct SpeedCircle {
    double Centre = 0;
    double Radius = 0;
};
SpeedCircle HodographCircleOf(const HodographRun& run);

// The reset of a run for `mode` and the typed speed v0: mode settings (fewer segments while
// `printing`), conic constants, span, the start state and the step
// h = span / segments / frames / calls / 300. Leaves Running alone.
void ResetHodographRun(HodographRun& run, HodographMode mode, double typedSpeed, bool printing);

// One integration call: SubstepsPerCall orbit steps, then the data row of the body's x, y, vx
// and vy when `rows` is given.
void HodographSubsteps(HodographRun& run, twobody::FourNumberRows* rows);

// One timer tick of a running run: a moving tick (CallsPerFrame calls) or a segment end, the
// turn of an open run, or its completion (Running cleared, Finished set).
HodographTickOutcome HodographTick(HodographRun& run, HodographSink& sink, twobody::FourNumberRows* rows);

}  // namespace fiskell
