/*
 * Builds and advances the main window's one-orbit run. ResetPeriodLawRun copies the inputs into
 * the run fields, derives the step counts and the orbit's shape, clears the counters and places
 * the planet, so it has to run before the first tick. PeriodLawTick then calls PeriodLawStep in
 * frames and tells a PeriodLawSink what to draw. On the step that completes StepsPerRevolution it
 * stops the run and puts the clock and the planet on exact values.
 */
#include "thirdlaw/model/period_law_run.h"

#include "common/core/numbers.h"

#include <cmath>

namespace thirdlaw {

using tessmoor::nearestInteger;
using tessmoor::kPi;

// Reads StartSpeed, the copy taken at the reset, so the restart after a revolution repeats the
// run's own start even if InitialSpeed changed since.
void PutPlanetOnStart(PeriodLawWindowState& s) {
    // The planet and the reference body start at the same point and both move clockwise on the
    // screen: from the top of the unit circle in a portrait picture, from its left in a landscape one.
    if (s.Landscape) {
        s.planet.start(-1, 0, 0, s.StartSpeed);
    } else {
        s.planet.start(0, 1, s.StartSpeed, 0);
    }
}

void ResetPeriodLawRun(PeriodLawWindowState& s, bool landscape) {
    s.RunPeriod = s.OrbitPeriod;
    s.StartSpeed = s.InitialSpeed;
    // Example T = 8: 4000/sqrt(8) = 1414.2 gives N = 1414, 11312 steps a revolution and 4 steps a
    // frame; T = 1 gives 4000 steps and 3 a frame.
    s.StepsPerUnit = static_cast<std::int32_t>(nearestInteger(4000 / std::sqrt(s.RunPeriod)));
    s.StepsPerRevolution = nearestInteger(s.StepsPerUnit * s.RunPeriod);
    s.InnerSteps = s.RunPeriod > 4 ? 4 : 3;

    const double v = s.InitialSpeed;
    const double a = s.SemiMajorAxis;
    // Default v^2 = 1.75, a = 4: b = 2.646, far apsis 7, e = 0.75, worked in double and stored in
    // 32 bits.
    s.SemiMinorAxis = static_cast<float>(v * std::sqrt(a));
    s.OtherApsis = static_cast<float>(v * v * a);
    s.Eccentricity = static_cast<float>(v * v - 1);

    s.ElapsedTime = 0;
    s.RevolutionCount = 0;
    s.StepsSinceMark = 0;
    s.StepCount = 0;
    s.step = tessmoor::KeplerStepConstants::forStepsPerUnit(s.StepsPerUnit);
    s.TimeStep = 1.0f / static_cast<float>(s.StepsPerUnit);

    s.Landscape = landscape;
    PutPlanetOnStart(s);
    // Phase 0 puts the reference body at (0, 1) and -pi/2 at (-1, 0), the planet's start in each
    // orientation.
    s.ReferencePhase = landscape ? -kPi / 2 : 0;
}

void PeriodLawStep(PeriodLawWindowState& s) {
    tessmoor::KeplerStep(s.planet, s.step);
    s.ElapsedTime += s.TimeStep;
    s.ReferencePhase += s.step.h;
}

PeriodLawTickOutcome PeriodLawTick(PeriodLawWindowState& s, bool marksOn, PeriodLawSink& sink) {
    for (int frame = 0; frame < 3; ++frame) {
        for (int inner = 0; inner < s.InnerSteps; ++inner) {
            if (s.StepCount < s.StepsPerRevolution) {
                ++s.StepCount;
                ++s.StepsSinceMark;
                PeriodLawStep(s);
                if (s.StepsSinceMark >= s.StepsPerUnit) {
                    s.StepsSinceMark = 0;
                    if (marksOn) sink.timeMark();
                }
            }
            if (s.StepCount >= s.StepsPerRevolution) {
                ++s.RevolutionCount;
                s.StepCount = 0;
                s.RunningFlag = tessmoor::kFalse;
                break;
            }
        }
        sink.bodiesStep();
        if (s.StepCount == 0) break;
    }
    if (s.StepCount != 0) return PeriodLawTickOutcome::moved;
    // The clock comes from the revolution count, not from the 32-bit sum of 1/N, which drifts:
    // with T = 8 it reads 8 after one revolution and 16 after two, since RevolutionCount is not
    // cleared here.
    s.ElapsedTime = static_cast<float>(static_cast<double>(s.RevolutionCount) * s.RunPeriod);
    PutPlanetOnStart(s);
    sink.endRevolutionMarker();
    return PeriodLawTickOutcome::completed;
}

}  // namespace thirdlaw
