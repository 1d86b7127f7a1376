#include "thirdlaw/model/orbit_set_run.h"

#include <cmath>

#include "common/core/numbers.h"

namespace thirdlaw {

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
        b.start(-r0, 0, 0, orbit.Speed);
    } else {
        b.start(0, r0, orbit.Speed, 0);
    }
    return b;
}

Vec2 ReferencePosition(const OrbitSetRun& run) {
    return Vec2{std::sin(run.ReferencePhase), std::cos(run.ReferencePhase)};
}

Vec2 ReferenceStart(const OrbitSetRun& run) { return run.Landscape ? Vec2{-1, 0} : Vec2{0, 1}; }

namespace {
std::int64_t Rounded(double x) { return tessmoor::roundHalfEven(x).value_or(0); }

double FourthRoot(double t) { return std::sqrt(std::sqrt(t)); }

void SetStepsPerUnit(OrbitSetRun& run, int n) {
    run.StepsPerUnit = static_cast<std::int16_t>(n);
    run.Constants = tessmoor::KeplerStepConstants::forStepsPerUnit(n);
}
}  // namespace

void SetupRun(OrbitSetRun& run) {
    run.StartPhase = run.Landscape ? -kPi / 2 : 0.0;
    run.ElapsedTime = 0;
    run.ReferencePhase = run.StartPhase;
    run.StepsSinceMark = 0;
    run.StepCount = 0;
    if (run.List.CurrentOrbit < 1 || run.List.CurrentOrbit > run.List.count()) run.List.CurrentOrbit = 1;

    if (!IsSequential(run)) {
        const bool cp = run.Kind == OrbitSetKind::CPsim;
        SetStepsPerUnit(run, cp ? 2000 : 3000);
        run.InnerSteps = cp ? 8 : 6;
        const int n = run.List.count();
        // CPsim advances the clock a little with every orbit's step, so that one inner step
        // over all n orbits advances it by 1/N and h.
        run.TimeStep = static_cast<float>(cp ? 1.0 / (double(run.StepsPerUnit) * n) : 1.0 / run.StepsPerUnit);
        run.PhaseStep = cp ? run.Constants.h / n : run.Constants.h;
        run.StepsPerRevolution = 0;
        run.Bodies.clear();
        for (const SetOrbit& o : run.List.Orbits) run.Bodies.push_back(StartState(run, o));
        return;
    }

    const SetOrbit& orbit = run.List.current();
    const double t = orbit.Period;
    const double base = run.Kind == OrbitSetKind::CPseq ? 1500.0 : 2000.0;
    SetStepsPerUnit(run, static_cast<int>(Rounded(base / FourthRoot(t))));
    run.StepsPerRevolution = Rounded(double(run.StepsPerUnit) * t);
    const std::int16_t usual = run.Kind == OrbitSetKind::ARsim ? 6 : 3;
    run.InnerSteps = t > 4 ? 4 : usual;
    run.TimeStep = static_cast<float>(1.0 / run.StepsPerUnit);
    run.PhaseStep = run.Constants.h;
    run.Bodies.assign(1, StartState(run, orbit));
}

StepEvent InnerStep(OrbitSetRun& run) {
    const bool marks = tessmoor::IsSet(run.MarksFlag);
    if (!IsSequential(run)) {
        ++run.StepsSinceMark;
        if (run.Kind == OrbitSetKind::CPsim) {
            for (KeplerBody& b : run.Bodies) {
                tessmoor::KeplerStep(b, run.Constants);
                run.ElapsedTime += run.TimeStep;
                run.ReferencePhase += run.PhaseStep;
            }
        } else {
            for (KeplerBody& b : run.Bodies) tessmoor::KeplerStep(b, run.Constants);
            run.ElapsedTime += run.TimeStep;
            run.ReferencePhase += run.PhaseStep;
        }
        if (run.StepsSinceMark != run.StepsPerUnit) return StepEvent::None;
        run.StepsSinceMark = 0;
        if (!marks) return StepEvent::None;
        // The reference body has gone round once: it is put back exactly on its start.
        run.ReferencePhase = run.StartPhase;
        return StepEvent::TimeMark;
    }

    if (run.StepCount >= run.StepsPerRevolution) {
        run.StepCount = 0;
        run.RunningFlag = tessmoor::kFalse;
        return StepEvent::RevolutionEnded;
    }
    run.ElapsedTime += run.TimeStep;
    run.ReferencePhase += run.PhaseStep;
    tessmoor::KeplerStep(run.Bodies.front(), run.Constants);
    ++run.StepCount;
    if (++run.StepsSinceMark != run.StepsPerUnit) return StepEvent::None;
    run.StepsSinceMark = 0;
    return marks ? StepEvent::TimeMark : StepEvent::None;
}

void SetUpNextOrbit(OrbitSetRun& run) {
    run.List.CurrentOrbit = run.List.CurrentOrbit % run.List.count() + 1;
    SetupRun(run);
}

}  // namespace thirdlaw
