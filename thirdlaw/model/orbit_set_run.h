#pragma once
// The run of an orbit-set window: every orbit of the list at once (simultaneous) or one orbit
// for exactly one of its periods after another (sequential), beside the reference body on the
// unit circle, which is not integrated but placed at (sin phi, cos phi).
//
//   window          start                N                  inner steps   run length
//   CPsim           common point (0, 1)  2000               8             endless
//   CPseq           common point         round(1500/T^.25)  3, 4 if T>4   round(N T) steps
//   ARsim together  perihelion (0, r_p)  3000               6             endless
//   ARsim in turn   perihelion           round(2000/T^.25)  6, 4 if T>4   round(N T) steps
//   ARseq           perihelion           round(2000/T^.25)  3, 4 if T>4   round(N T) steps
//
// The displayed time counts reference periods (2 pi of integration time each): the steps made
// since the setup over N, in double precision; the reference phase grows by h = 2 pi/N per step.
// In a landscape picture every start is turned a quarter turn: (-1, 0) with the velocity
// (0, v), and the reference phase starts at -pi/2.
//
// A short, eccentric orbit of the simultaneous runs turns about the sun by a large angle in
// one step of h near its perihelion, and the package step then loses the orbit within a few
// revolutions. Such an orbit makes each step of h as several substeps of the classical
// scheme (its first stage evaluated at the body's own position); the clock, the marks and
// the pace on the screen stay those of the step of h.

#include <cstdint>
#include <vector>

#include "common/core/model_basics.h"
#include "thirdlaw/model/orbit_set.h"
#include "common/core/kepler_step.h"

namespace thirdlaw {

using tessmoor::Flag;
using tessmoor::KeplerBody;

// How the simultaneous runs move one orbit through a step of h.
struct OrbitStepping {
    int Substeps = 1;  // 1: the package step of h as it is
    tessmoor::KeplerStepConstants Constants;  // of h / Substeps
};

// The angle in radians by which `orbit` turns about the sun at its perihelion during a step h:
// h L / r_p^2 = h (1 + e)^2 / L^3, with L its angular momentum.
double PerihelionTurnPerStep(const SetOrbit& orbit, double h);
// The package step while that angle is at most 0.02 rad; otherwise substeps of at most 0.01 rad.
OrbitStepping SteppingFor(const SetOrbit& orbit, const tessmoor::KeplerStepConstants& whole);

struct OrbitSetRun {
    OrbitSetKind Kind = OrbitSetKind::CPsim;
    Flag SequentialMode = tessmoor::kFalse;  // ARsim: orbits one after another
    OrbitList List;

    bool Landscape = false;
    double StartPhase = 0;  // phi_0: 0 in portrait, -pi/2 in landscape

    std::int16_t StepsPerUnit = 2000;  // N
    tessmoor::KeplerStepConstants Constants;
    double PhaseStep = 0;    // added to the phase per orbit step (h, or h/n in CPsim)
    std::int64_t StepsMade = 0;  // inner steps since the setup
    double ElapsedTime = 0;  // t = StepsMade / N, in reference periods
    double ReferencePhase = 0;
    std::int16_t StepsSinceMark = 0;
    std::int16_t InnerSteps = 8;
    std::int64_t StepsPerRevolution = 0;  // sequential runs
    std::int64_t StepCount = 0;           // sequential runs: 0 before the revolution starts or after it ends
    std::vector<KeplerBody> Bodies;        // one per orbit, or the current orbit's alone
    std::vector<OrbitStepping> Stepping;   // simultaneous runs: one per orbit

    Flag RunningFlag = tessmoor::kFalse;
    Flag MarksFlag = tessmoor::kTrue;
    Flag TheorFlag = tessmoor::kTrue;
    Flag AutostartFlag = tessmoor::kFalse;  // CPseq, ARseq
};

OrbitSetRun MakeOrbitSetRun(OrbitSetKind kind);

// Whether the window runs its orbits one after another now.
bool IsSequential(const OrbitSetRun& run);

// The start state of `orbit` for the run's orientation, with k = -1/r0^3.
KeplerBody StartState(const OrbitSetRun& run, const SetOrbit& orbit);
tessmoor::Vec2 ReferencePosition(const OrbitSetRun& run);
tessmoor::Vec2 ReferenceStart(const OrbitSetRun& run);

// The setup of a run: step counts and constants, the time and the phase back to the start,
// every body (or the current orbit's) on its start state. The orientation must be set.
void SetupRun(OrbitSetRun& run);

// What one inner step asks the window to draw.
enum class StepEvent {
    None,
    TimeMark,        // N steps since the last mark, with the marks option on (simultaneous runs
                     // have also put the reference body back on its start phase)
    RevolutionEnded  // sequential runs: the revolution was complete before this step; the run
                     // stopped and no step was made
};

// One inner step of the window's timer work.
StepEvent InnerStep(OrbitSetRun& run);

// After a sequential revolution: the next orbit (after the last one, the first) set up.
void SetUpNextOrbit(OrbitSetRun& run);

// What a timer tick draws; the picture of an orbit-set window implements it.
class OrbitSetSink {
public:
    virtual ~OrbitSetSink() = default;
    // A time mark: every body where it stands (the simultaneous runs have put the reference
    // body back on its start).
    virtual void timeMarks() = 0;
    // The end of a frame: the markers move to the new positions, the traces grow.
    virtual void frame() = 0;
    // Sequential runs: the revolution has closed; the next orbit is not set up yet.
    virtual void revolutionClosed() = 0;
    // Sequential runs: the next orbit is set up.
    virtual void nextOrbitReady() = 0;
};

struct OrbitSetTickOutcome {
    double TimeShown = 0;          // the time the tick ends with (before a next orbit's setup)
    bool RevolutionEnded = false;  // sequential runs: the next orbit is set up
};

// One timer tick: 3 frames of the run's inner steps, each frame drawn once, time marks where
// they fall; at the end of a sequential revolution the next orbit is set up.
OrbitSetTickOutcome OrbitSetTick(OrbitSetRun& run, OrbitSetSink& sink);

}  // namespace thirdlaw
