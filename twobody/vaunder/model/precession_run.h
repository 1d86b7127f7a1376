#pragma once
// The run of vaunder: the reset that derives everything from b, r0 and v0, the integration call
// with its stop at the planet's surface, and the timer work, which feeds the picture as a sink.

#include "twobody/vaunder/model/precession_state.h"

#include <optional>

namespace vaunder {

// What a draw step of the run shows; the window's picture implements it.
class PrecessionSink {
public:
    virtual ~PrecessionSink() = default;
    virtual void satelliteMoved() = 0;  // after every N1 calls, and at the fall
    virtual void timeMark() = 0;        // every 1000 calls (one period T) while marks are on
};

// v_circ = sqrt(1 + b/r0^2), kappa = b/(3 r0^2), v_esc = sqrt(2 (1 + kappa)) and, for b > 0,
// v_min = sqrt(2 (2 sqrt(kappa (kappa + 1)) - kappa)), the speed below which the satellite has no
// second turning point outside the centre; 0 for b <= 0.
void UpdateCharacteristicSpeeds(PrecessionRun& run, double b, double r0);

// The other turning point r1 of a start at r0 with v0 across the radius: the second root of the
// energy and angular-momentum balance in the potential -1/r - b/(3 r^3). With d0 = 2/v0^2 - 1 and
// kappa = b/(3 r0^2), r1 = r0/d where
//   |b| < 0.01:  d = d0 + (2/v0^2) kappa (1 + d0 + d0^2)        (first order in kappa)
//   otherwise:   e = 1 - v0^2/(2 kappa), s = sqrt(e^2/4 - (e + 1/kappa)), d = -e/2 -+ s (b >< 0).
// No value when v0 <= v_min (no second root) or the root is not a positive distance.
std::optional<double> OtherApsisOf(double b, double r0, double v0, double minimumSpeed);

// Derives the apsides, T = 2 pi ((r_max + r_min)/2)^1.5, N1 = CInt(0.1 r_max/r_min + 3),
// n = CInt(0.5 r_max/r_min + 3), h = T/1000/n, and puts the satellite at (0, r0) moving with
// v0/sqrt(r0) towards +x. The inputs must have passed the panel's checks (precession_inputs.h).
void ResetPrecession(PrecessionShared& shared, PrecessionRun& run);

// n substeps of the orbit step with the deformed planet's force factor. A stage point inside the
// planet (r < 1) drops the substep in progress and returns false; the substeps done stay.
bool PerturbedSubsteps(PrecessionRun& run, double b);

// n substeps of the pure Kepler step about the planet.
void KeplerSubsteps(tessmoor::KeplerBody& body, const tessmoor::KeplerStepConstants& step, int n);

enum class PrecessionTickOutcome { ran, fell };

// The timer work: three draw steps of N1 calls (each call T/1000), a time mark every 1000 calls.
// A fall stops the run (RunningFlag cleared) and ends the tick at once, after showing the
// satellite where it stopped.
PrecessionTickOutcome PrecessionTick(const PrecessionShared& shared, PrecessionRun& run, PrecessionSink& sink);

}  // namespace vaunder
