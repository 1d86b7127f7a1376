/*
 * Runs the animation of an orbit-set window. SetupRun derives N, the step constants, the phase
 * step and the start bodies, and InnerStep advances them by one step, reporting time marks and the
 * end of a sequential revolution. OrbitSetTick groups inner steps into three frames for the sink.
 * Simultaneous runs move every orbit on each step, splitting the step into substeps where
 * SteppingFor asks for it. Sequential runs move only the current orbit for StepsPerRevolution
 * steps, after which SetUpNextOrbit moves on. Bodies and Stepping match the list only as of the
 * last SetupRun.
 */
#include "thirdlaw/model/orbit_set_run.h"

#include <algorithm>
#include <cmath>

#include "common/core/numbers.h"

namespace thirdlaw {

using tessmoor::nearestInteger;
using tessmoor::kPi;
using tessmoor::Vec2;

OrbitSetRun MakeOrbitSetRun(OrbitSetKind kind) {
    OrbitSetRun run;
    run.Kind = kind;
    run.List = DefaultOrbits(kind);
    return run;
}

bool IsSequential(const OrbitSetRun& run) {
    switch (run.Kind) {
    case OrbitSetKind::CPsim: return false;
    case OrbitSetKind::ARsim: return tessmoor::IsSet(run.SequentialMode);
    default: return true;
    }
}

KeplerBody StartState(const OrbitSetRun& run, const SetOrbit& orbit) {
    const double r0 = orbit.StartDistance;
    KeplerBody b;
    if (run.Landscape) {
        // Portrait starts at (0, r0) moving along +x; landscape turns this a quarter turn, to
        // (−r0, 0) moving along +y.
        b.start(-r0, 0, 0, orbit.Speed);
    } else {
        b.start(0, r0, orbit.Speed, 0);
    }
    return b;
}

Vec2 ReferencePosition(const OrbitSetRun& run) {
    // Phase 0 gives (0, 1) and phase −pi/2 gives (−1, 0), so at StartPhase the reference body sits
    // on ReferenceStart.
    return Vec2{std::sin(run.ReferencePhase), std::cos(run.ReferencePhase)};
}

Vec2 ReferenceStart(const OrbitSetRun& run) { return run.Landscape ? Vec2{-1, 0} : Vec2{0, 1}; }

namespace {
// This is T^0.25. For example, CPseq with T = 8 gets N = round(1500/1.682) = 892 and round(892·8)
// = 7136 steps per revolution.
double FourthRoot(double t) { return std::sqrt(std::sqrt(t)); }

void SetStepsPerUnit(OrbitSetRun& run, int n) {
    run.StepsPerUnit = static_cast<std::int16_t>(n);
    run.Constants = tessmoor::KeplerStepConstants::forStepsPerUnit(n);
}

// Beyond this turn per step the package step loses a short, eccentric orbit: its kept factor
// makes the scheme third order, and its energy drifts steadily.
constexpr double kLargestPackageTurn = 0.02;
constexpr double kLargestSubstepTurn = 0.01;
// The orbits the panels accept need at most 26 substeps; this only bounds the work a step may take.
constexpr double kMostSubsteps = 1000;

void MoveOrbit(KeplerBody& b, const OrbitStepping& s, const tessmoor::KeplerStepConstants& whole) {
    if (s.Substeps == 1) {
        tessmoor::KeplerStep(b, whole);
        return;
    }
    for (int i = 0; i < s.Substeps; ++i) {
        // The classical first stage: the force factor at the body's own position.
        b.r = std::sqrt(b.x * b.x + b.y * b.y);
        b.k = -1.0 / (b.r * b.r * b.r);
        tessmoor::KeplerStep(b, s.Constants);
    }
}

void CountStep(OrbitSetRun& run) {
    ++run.StepsMade;
    run.ElapsedTime = static_cast<double>(run.StepsMade) / run.StepsPerUnit;
}
}  // namespace

double PerihelionTurnPerStep(const SetOrbit& orbit, double h) {
    // Every orbit starts at an apsis, its velocity perpendicular to the radius.
    const double r0 = orbit.StartDistance, v = orbit.Speed;
    // At an apsis, L = r0 v and r0 v² = 1 ± e. Example: a common-point orbit with v = 0.35 gives e
    // = 0.8775, L = 0.35 and a turn of about 82 h, which is 0.258 rad at N = 2000; SteppingFor
    // splits that into 26 substeps.
    const double L = r0 * v;
    const double e = std::abs(r0 * v * v - 1);
    return h * (1 + e) * (1 + e) / (L * L * L);
}

OrbitStepping SteppingFor(const SetOrbit& orbit, const tessmoor::KeplerStepConstants& whole) {
    OrbitStepping s;
    const double turn = PerihelionTurnPerStep(orbit, whole.h);
    // The comparison is negated, so a NaN turn also takes the package step.
    if (!(turn > kLargestPackageTurn)) {
        s.Constants = whole;
        return s;
    }
    // ceil keeps every substep at or below 0.01 rad.
    s.Substeps = static_cast<int>(std::min(std::ceil(turn / kLargestSubstepTurn), kMostSubsteps));
    s.Constants = tessmoor::KeplerStepConstants::forStep(whole.h / s.Substeps);
    return s;
}

void SetupRun(OrbitSetRun& run) {
    run.StartPhase = run.Landscape ? -kPi / 2 : 0.0;
    run.StepsMade = 0;
    run.ElapsedTime = 0;
    run.ReferencePhase = run.StartPhase;
    run.StepsSinceMark = 0;
    run.StepCount = 0;
    // A current number outside 1..n is put back to 1 before it is used.
    if (run.List.CurrentOrbit < 1 || run.List.CurrentOrbit > run.List.count()) run.List.CurrentOrbit = 1;

    if (!IsSequential(run)) {
        const bool cp = run.Kind == OrbitSetKind::CPsim;
        SetStepsPerUnit(run, cp ? 2000 : 3000);
        run.InnerSteps = cp ? 8 : 6;
        const int n = run.List.count();
        // CPsim advances the phase a little with every orbit's step, so that one inner step
        // over all n orbits advances it by h.
        run.PhaseStep = cp ? run.Constants.h / n : run.Constants.h;
        run.StepsPerRevolution = 0;
        run.Bodies.clear();
        run.Stepping.clear();
        for (const SetOrbit& o : run.List.Orbits) {
            run.Bodies.push_back(StartState(run, o));
            run.Stepping.push_back(SteppingFor(o, run.Constants));
        }
        return;
    }

    const SetOrbit& orbit = run.List.current();
    const double t = orbit.Period;
    const double base = run.Kind == OrbitSetKind::CPseq ? 1500.0 : 2000.0;
    SetStepsPerUnit(run, static_cast<int>(nearestInteger(base / FourthRoot(t))));
    run.StepsPerRevolution = nearestInteger(double(run.StepsPerUnit) * t);
    const std::int16_t usual = run.Kind == OrbitSetKind::ARsim ? 6 : 3;
    run.InnerSteps = t > 4 ? 4 : usual;
    run.PhaseStep = run.Constants.h;
    // Stepping is emptied because the sequential branch of InnerStep always takes the package
    // step.
    run.Bodies.assign(1, StartState(run, orbit));
    run.Stepping.clear();
}

StepEvent InnerStep(OrbitSetRun& run) {
    const bool marks = tessmoor::IsSet(run.MarksFlag);
    if (!IsSequential(run)) {
        ++run.StepsSinceMark;
        const bool cp = run.Kind == OrbitSetKind::CPsim;
        for (std::size_t i = 0; i < run.Bodies.size(); ++i) {
            MoveOrbit(run.Bodies[i], run.Stepping[i], run.Constants);
            if (cp) run.ReferencePhase += run.PhaseStep;
        }
        if (!cp) run.ReferencePhase += run.PhaseStep;
        CountStep(run);
        // A mark falls every N steps, that is, once per reference period. With marks off the
        // counter still resets, but the phase is not put back.
        if (run.StepsSinceMark != run.StepsPerUnit) return StepEvent::None;
        run.StepsSinceMark = 0;
        if (!marks) return StepEvent::None;
        // The reference body has gone round once: it is put back exactly on its start.
        run.ReferencePhase = run.StartPhase;
        return StepEvent::TimeMark;
    }

    // This is checked before stepping, so exactly StepsPerRevolution steps are made. The call that
    // finds them done makes no step, stops the run and clears StepCount.
    if (run.StepCount >= run.StepsPerRevolution) {
        run.StepCount = 0;
        run.RunningFlag = tessmoor::kFalse;
        return StepEvent::RevolutionEnded;
    }
    run.ReferencePhase += run.PhaseStep;
    tessmoor::KeplerStep(run.Bodies.front(), run.Constants);
    CountStep(run);
    ++run.StepCount;
    // Unlike the simultaneous branch, a mark here leaves the reference phase as it is.
    if (++run.StepsSinceMark != run.StepsPerUnit) return StepEvent::None;
    run.StepsSinceMark = 0;
    return marks ? StepEvent::TimeMark : StepEvent::None;
}

void SetUpNextOrbit(OrbitSetRun& run) {
    // Wraps to 1 after the last orbit: with 4 orbits, 4 % 4 + 1 = 1 and 2 % 4 + 1 = 3.
    run.List.CurrentOrbit = run.List.CurrentOrbit % run.List.count() + 1;
    SetupRun(run);
}

OrbitSetTickOutcome OrbitSetTick(OrbitSetRun& run, OrbitSetSink& sink) {
    OrbitSetTickOutcome out;
    const bool sequential = IsSequential(run);
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < run.InnerSteps; ++i) {
            const StepEvent e = InnerStep(run);
            if (e == StepEvent::TimeMark) sink.timeMarks();
            if (e == StepEvent::RevolutionEnded) {
                out.RevolutionEnded = true;
                // Only the inner loop ends; the frame is still drawn.
                break;
            }
        }
        sink.frame();
        // StepCount is back to 0 once a revolution has ended, so no more frames are drawn for the
        // finished orbit.
        if (sequential && run.StepCount == 0) break;
    }
    // Read before SetUpNextOrbit resets the elapsed time to 0.
    out.TimeShown = run.ElapsedTime;
    if (out.RevolutionEnded) {
        sink.revolutionClosed();
        SetUpNextOrbit(run);
        sink.nextOrbitReady();
    }
    return out;
}

}  // namespace thirdlaw
