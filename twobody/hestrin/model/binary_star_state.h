#pragma once
// The state of hestrin, the binary star: two stars m and M about their common centre of mass,
// which may drift with a constant velocity.
//
// Units of the pair: G (m + M) = 1, the initial separation 1, speeds in units of the circular
// speed at that separation; a circular orbit of separation 1 has the period 2 pi. With the
// relative vector r (star m relative to star M), q = m/M and the centre of mass z:
//     star m = z + r / (1 + q),   star M = z - r q / (1 + q),   z(t) = drift velocity * t.
// The relative orbit starting at r = (-1, 0) with velocity (0, v):
//     a = 1/(2 - v^2),  e = v^2 - 1,  b = v sqrt(a),  T = 2 pi sqrt(a^3).

#include "common/core/kepler_step.h"
#include "common/core/model_basics.h"
#include "common/core/print_host.h"

#include <cstdint>

namespace hestrin {

using tessmoor::Flag;

// The inputs' ranges.
inline constexpr double kMaxMassRatio = 100;
inline constexpr double kMinRelativeSpeed = 0.4;
inline constexpr double kMaxRelativeSpeed = 1.3;
inline constexpr double kMaxCentreSpeed = 2;

// What every window of the program and the print dialog share (`BinaryStarShared`).
struct BinaryStarShared {
    Flag DecimalCommaFlag = tessmoor::kFalse;
    Flag StarsFlag = tessmoor::kTrue;
    Flag DarkSkyFlag = tessmoor::kTrue;
    tessmoor::PrintRunState Print;  // PrintActive, PrintWriteData; the figure box is the print host's
    double MassRatio = 0.5;       // q = m/M, 0..100
    double RelativeSpeed = 1.22;  // v, 0.4..1.3
    double CentreSpeed = 0.2;     // V, 0..2
    double DriftSpeed = 0;        // the speed the centre of mass actually moves with
    double SemiMajorAxis = 0;
    double SemiMinorAxis = 0;
    double Eccentricity = 0;      // signed: v^2 - 1
    Flag RelWindowShown = tessmoor::kFalse;
    Flag Star1Frame = tessmoor::kFalse;  // the relative window shows the frame of star m
    Flag Star2Frame = tessmoor::kFalse;  // ... of star M
};

// The run of the main window (`Form1`).
struct BinaryStarRun {
    tessmoor::KeplerBody rel;  // r, the relative velocity and the kept factor -1/r^3
    tessmoor::KeplerStepConstants step;
    double DriftVX = 0, DriftVY = 0;
    double Share1 = 1.0 / 1.5;  // 1/(1 + q)
    double Share2 = 0.5 / 1.5;  // q/(1 + q)
    double Period = 0;          // T
    double Elapsed = 0;         // t since the reset
    double SpeedSquared = 0;
    double AngleDeg = -30, AngleRad = -30 * tessmoor::kPi / 180;
    double PeriodsElapsed = 0;  // t / T, shown as the time
    double PeriodPerStep = 0;   // 1/N
    std::int64_t StepLimit = 0;  // steps of one run
    std::int64_t StepCount = 0;  // steps of the current run; 0 also when none is in progress
    int MarksPerPeriod = 12;
    int StepsSinceMark = 0;
    int StepsPerMark = 350;
    int StepsPerDraw = 2;  // K
    int StepsSinceDraw = 0;
    Flag Running = tessmoor::kFalse;
    Flag CentreFrameFlag = tessmoor::kTrue;
    Flag MarksFlag = tessmoor::kTrue;
    Flag TracesFlag = tessmoor::kTrue;
    Flag TheorFlag = tessmoor::kTrue;
    Flag BrightPointFlag = tessmoor::kFalse;
    int TraceWidth = 1;
};

}  // namespace hestrin
