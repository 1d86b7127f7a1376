#pragma once
// The state of the third-law program: what its five windows share, and the run of the main
// window, one orbit started at distance 1 with speed v across the radius beside a reference
// body on the unit circle.
//
// Units: gravitational parameter of the sun 1, distance 1, circular speed 1. Displayed time
// counts periods of the reference body (2 pi units of integration time each).
//   a = 1/(2 - v^2),  T = sqrt(a^3),  b = v sqrt(a),  e = v^2 - 1,  far apsis q = v^2 a.

#include "common/core/kepler_step.h"
#include "common/core/model_basics.h"

#include <cstdint>

namespace thirdlaw {

using tessmoor::Flag;

// Shared by every window of the program.
struct PeriodLawShared {
    Flag DecimalCommaFlag = tessmoor::kFalse;
    Flag TracesFlag = tessmoor::kTrue;
    Flag DarkSkyFlag = tessmoor::kTrue;
    Flag StarsFlag = tessmoor::kTrue;
    Flag BrightPointFlag = tessmoor::kFalse;
};

// Which quantity the input box edits.
enum class InputQuantity : std::int16_t { speed = -1, semiMajorAxis = 0, period = 1 };

// The main window's run.
struct PeriodLawWindowState {
    // The orbit as the inputs give it.
    double InitialSpeed = 1.3228756555323;  // v
    float SpeedSquared = 1.75f;             // v^2
    float SemiMajorAxis = 4.0f;             // a
    double OrbitPeriod = 8.0;               // T, in periods of the reference body
    InputQuantity Input = InputQuantity::semiMajorAxis;

    // Taken by the reset.
    double RunPeriod = 8.0;
    double StartSpeed = 1.3228756555323;
    float SemiMinorAxis = 0;
    float Eccentricity = 0;
    float OtherApsis = 0;
    std::int32_t StepsPerUnit = 0;        // N
    std::int64_t StepsPerRevolution = 0;  // CLng(N T)
    int InnerSteps = 3;                   // steps per frame
    bool Landscape = false;               // the picture is wider than high: start at (-1, 0)

    tessmoor::KeplerBody planet;
    tessmoor::KeplerStepConstants step;
    double ReferencePhase = 0;  // the reference body stands at (sin phi, cos phi)
    float ElapsedTime = 0;      // displayed time, a 32-bit sum of TimeStep
    float TimeStep = 0;         // 1/N

    std::int64_t StepCount = 0;  // steps of the current revolution
    std::int32_t StepsSinceMark = 0;
    std::int64_t RevolutionCount = 0;
    Flag RunningFlag = tessmoor::kFalse;
    Flag MarksFlag = tessmoor::kTrue;
    Flag TheorFlag = tessmoor::kTrue;
    int LineWidth = 1;
};

}  // namespace thirdlaw
