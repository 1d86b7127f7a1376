#pragma once
// The state of vaunder: a satellite in the equatorial plane of a deformed planet. The planet's
// gravity gives the satellite at distance r the acceleration
//
//     a = -(x, y) (1 + b/r^2) / r^3,   potential U = -1/r - b/(3 r^3)
//
// (b > 0 an oblate planet, b < 0 a prolate one). Units: the planet's gravitational parameter 1,
// length its equatorial radius (the surface is r = 1), speeds in units of the circular Kepler
// speed at the start distance, time shown in units of the run's reference period T.

#include "common/core/kepler_step.h"
#include "common/core/model_basics.h"
#include "common/core/print_host.h"

#include <cstdint>

namespace vaunder {

using tessmoor::Flag;

// The program's one module record, shared by the window and the print dialog.
struct PrecessionShared {
    Flag DecimalCommaFlag = tessmoor::kFalse;
    // The run's print flags, which the print dialog reads and writes; the figure's box on the page
    // is the print host's.
    tessmoor::PrintRunState Print;
    double Oblateness = 0.5;     // b, -1 .. 1
    double MaxDistance = 8;      // r_max
    double MinDistance = 8;      // r_min
    double StartDistance = 8;    // r0, 2 .. 20
    double StartSpeed = 0.55;    // v0, 0.35 .. 1.35 circular speeds at r0
};

// The window's run, rebuilt from b, r0 and v0 by ResetPrecession.
struct PrecessionRun {
    tessmoor::KeplerBody satellite;  // k = -(1/r^3)(1 + b/r^2) of the last stage point
    tessmoor::KeplerStepConstants step;
    float Speed = 0;  // |v| at the reset and at each start

    double Kappa = 0;          // b/(3 r0^2)
    double CircularSpeed = 1;  // sqrt(1 + b/r0^2)
    double EscapeSpeed = 0;    // sqrt(2 (1 + kappa))
    double MinimumSpeed = 0;   // below it the satellite falls to the centre (b > 0), else 0
    double OtherApsis = 0;     // r1
    double SemiMajorAxis = 0;  // a of the unperturbed orbit; 40 marks an open one
    double TopSpeed = 0;       // the speed at r_min
    double Period = 0;         // T

    // The time shown, in units of T: the calls since the reset over the calls of a period,
    // so that it reads whole periods exactly where the time marks fall.
    double Time = 0;
    std::int64_t CallsMade = 0;       // calls since the reset
    std::int32_t CallCounter = 0;     // calls since the last time mark, 0 .. 999
    std::int32_t CallsPerMark = 1000;
    std::int32_t CallsPerDraw = 3;    // N1
    std::int32_t SubstepsPerCall = 4; // n

    Flag RunningFlag = tessmoor::kFalse;
    Flag DarkSkyFlag = tessmoor::kTrue;
    Flag StarsFlag = tessmoor::kTrue;
    Flag MarksFlag = tessmoor::kFalse;
    Flag OsculFlag = tessmoor::kFalse;
    Flag TheorFlag = tessmoor::kTrue;
    Flag BrightPointFlag = tessmoor::kFalse;
    int TraceWidth = 1;
    Flag PanelHiddenFlag = tessmoor::kTrue;
};

}  // namespace vaunder
