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
// The displayed time counts reference periods (2 pi of integration time each) as a
// single-precision sum of 1/N per step; the reference phase grows by h = 2 pi/N per step.
// In a landscape picture every start is turned a quarter turn: (-1, 0) with the velocity
// (0, v), and the reference phase starts at -pi/2.

#include <cstdint>
#include <vector>

#include "common/core/model_basics.h"
#include "thirdlaw/model/orbit_set.h"
#include "common/core/kepler_step.h"

namespace thirdlaw {

using tessmoor::Flag;
using tessmoor::KeplerBody;

struct OrbitSetRun {
    OrbitSetKind Kind = OrbitSetKind::CPsim;
    Flag SequentialMode = tessmoor::kFalse;  // ARsim: orbits one after another
    OrbitList List;

    bool Landscape = false;
    double StartPhase = 0;  // phi_0: 0 in portrait, -pi/2 in landscape

    std::int16_t StepsPerUnit = 2000;  // N
    tessmoor::KeplerStepConstants Constants;
    float TimeStep = 0;     // added to the time per orbit step (1/N, or 1/(N n) in CPsim)
    double PhaseStep = 0;   // added to the phase per orbit step (h, or h/n in CPsim)
    float ElapsedTime = 0;  // t, in reference periods
    double ReferencePhase = 0;
    std::int16_t StepsSinceMark = 0;
    std::int16_t InnerSteps = 8;
    std::int64_t StepsPerRevolution = 0;  // sequential runs
    std::int64_t StepCount = 0;           // sequential runs: 0 before the revolution starts or after it ends
    std::vector<KeplerBody> Bodies;        // one per orbit, or the current orbit's alone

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

}  // namespace thirdlaw
