#pragma once
// The run of the first-law program: a body starts at distance 1 straight above the attracting
// centre, (x, y) = (0, 1), with the horizontal speed v (circular speeds at distance 1), so the
// start is an apsis, and moves under
//
//     x'' = -x / |x|^3   [gravitational parameter 1, distance 1]
//
// on an ellipse, a parabola (v = sqrt 2) or a hyperbola. The focal property the program shows:
//   ellipse    r1 + r2 = 2a, a = 1/(2 - v^2), the empty focus 2(a - 1) below the centre;
//   parabola   r1 equals the distance to the directrix y = 2 (p = 2);
//   hyperbola  r2 - r1 = 2A, A = 0.5/(v^2/2 - 1), the empty focus 2C above the centre, C = 1 + A.
//
// A run is cut into marked intervals of equal time, each of TicksPerMark motion ticks and one mark
// tick. An elliptic run lasts one period. An open run goes out for MarksPerRun marks and one
// further, unmarked interval, turns to the mirror image of its point (x -> -x, vy -> -vy), which
// is the state it had that long before the start, and comes back the same way to the start.

#include "common/core/kepler_step.h"
#include "common/core/model_basics.h"
#include "twobody/model/apsis_conic.h"
#include "twobody/model/speed_box_run.h"

#include <cstdint>

namespace druvane {

using tessmoor::Flag;

using OrbitMode = twobody::ConicKind;

// The conic of the run (lengths in units of the start distance), in double precision.
using OrbitConic = twobody::ApsisConic<double>;

struct OrbitShapeRun {
    OrbitMode Mode = OrbitMode::ellipse;
    float Speed = 1.2f;  // v of this run, single precision as typed

    std::int32_t MarksPerRun = 25;  // per run, or per half of an open run
    std::int32_t TicksPerMark = 10;
    std::int32_t CallsPerTick = 10;
    std::int32_t SubstepsPerCall = 300;
    std::int32_t MarkCount = 0;  // marks of this run or half
    std::int32_t TickCount = 0;  // motion ticks since the last mark
    Flag Running = tessmoor::kFalse;
    Flag IncomingPending = tessmoor::kTrue;
    bool Finished = false;  // set by the run's last tick, cleared by the reset
    bool Printing = false;  // the reset found a figure being printed: fewer marks

    OrbitConic conic;
    double TimeSpan = 0;         // one period, or one open half without its unmarked interval
    double SecondFocusDist = 0;  // r2 as last computed (start, motion tick of a hyperbola, mark)
    tessmoor::KeplerBody body;   // body.r is r1 of the last stage point
    tessmoor::KeplerStepConstants step;
};

// The lowest and highest elliptic speed a reset uses: an unchecked text below it would drop the
// body onto the centre, above it the orbit outgrows the picture.
inline constexpr float kLowestEllipseSpeed = 0.35f;
inline constexpr float kHighestEllipseSpeed = 1.4f;
// The slowest hyperbola a reset uses.
inline constexpr float kLowestHyperbolaSpeed = 1.44f;

// The speed a reset of `mode` runs with for the typed speed: the parabola always sqrt 2 in
// single precision, the ellipse held to 0.35..1.4, the hyperbola raised to 1.44.
float RunSpeedFor(OrbitMode mode, float typed);

// The reset: mode sizes (11 marks for a printed ellipse), conic, span, the start state and
// h = span / marks / ticks / calls / 300. Leaves Running alone.
void ResetOrbitShapeRun(OrbitShapeRun& run, OrbitMode mode, float typedSpeed, bool printing);

// The distance from the body to the empty focus: 2(a - 1) below the centre for the ellipse,
// 2C above it for the hyperbola.
double SecondFocusDistance(const OrbitShapeRun& run);

// What a tick draws; the orbit-shape picture implements it.
class OrbitShapeSink {
public:
    virtual ~OrbitShapeSink() = default;
    virtual void callDone() = 0;         // one integration call: the trail grows
    virtual void motionTickEnds() = 0;   // the running curve grows
    virtual void markReached() = 0;      // the body, its focal distances and their bar
    virtual void halfTurned() = 0;       // an open run jumped to its incoming half
    virtual void runCompleted() = 0;
};

enum class OrbitShapeTickOutcome { moved, marked, turned, completed };

// One timer tick of a running run. Rows, the body's x, y and its distances to the two foci, are
// written by an elliptic run only.
OrbitShapeTickOutcome OrbitShapeTick(OrbitShapeRun& run, OrbitShapeSink& sink, twobody::FourNumberRows* rows);

}  // namespace druvane
