/*
 * Derives a run from b, r0 and v0 and then advances it. ResetPrecession calls
 * UpdateCharacteristicSpeeds and OtherApsisOf to find the apsides, period, step sizes and start
 * state. PrecessionTick then drives PerturbedSubsteps and reports to the sink. Every step reads
 * and writes the one PrecessionRun, so ResetPrecession must run before the first tick.
 */
#include "twobody/vaunder/model/precession_run.h"

#include "common/core/numbers.h"

#include <cmath>

namespace vaunder {

using tessmoor::nearestInteger;

namespace {
// This is the same factor as the lambda in PerturbedSubsteps. The satellite's k at the reset
// therefore matches what the first stage computes.
double StartFactor(double b, double r) { return -(1 / (r * r * r)) * (1 + b / (r * r)); }
}  // namespace

void UpdateCharacteristicSpeeds(PrecessionRun& run, double b, double r0) {
    run.CircularSpeed = std::sqrt(1 + b / (r0 * r0));
    run.Kappa = b / (3 * r0 * r0);
    run.EscapeSpeed = std::sqrt(2 * (1 + run.Kappa));
    const double kappa = run.Kappa;
    run.MinimumSpeed = b > 0 ? std::sqrt(2 * (2 * std::sqrt(kappa * (kappa + 1)) - kappa)) : 0;
}

std::optional<double> OtherApsisOf(double b, double r0, double v0, double minimumSpeed) {
    if (!(v0 > minimumSpeed)) return std::nullopt;
    const double v2 = v0 * v0;
    // d0 is 0 for a zero speed or an open Kepler orbit (v0^2 >= 2).
    const double d0 = (v0 == 0 || v2 >= 2) ? 0 : 2 / v2 - 1;
    const double kappa = b / (3 * r0 * r0);
    double d = 0;
    // The exact branch divides by kappa, which tends to 0 with b. Below |b| = 0.01 the series is
    // used instead. For b = 0 it gives d = d0, so v0 = 0.55 and r0 = 8 give d0 = 5.612 and r1 =
    // 1.426.
    if (std::fabs(b) < 0.01) {
        d = d0 + (2 / v2) * kappa * (1 + d0 + d0 * d0);
    } else {
        const double e = 1 - v2 / (2 * kappa);
        const double s = std::sqrt(e * e / 4 - (e + 1 / kappa));
        d = b > 0 ? -e / 2 - s : -e / 2 + s;
    }
    const double r1 = r0 / d;
    // This rejects a negative r1, an infinite one from d = 0, and a NaN from the square root of a
    // negative number.
    if (!(r1 > 0) || !std::isfinite(r1)) return std::nullopt;
    return r1;
}

void ResetPrecession(PrecessionShared& shared, PrecessionRun& run) {
    const double b = shared.Oblateness;
    const double r0 = shared.StartDistance;
    const double v0 = shared.StartSpeed;
    UpdateCharacteristicSpeeds(run, b, r0);

    const double v2 = v0 * v0;
    // Example: v0 = 0.55 and r0 = 8 give d0 = 5.612, so a = (8 + 1.426)/2 = 4.713.
    if (v0 != 0 && v2 < 2) {
        const double d0 = 2 / v2 - 1;
        run.SemiMajorAxis = (r0 + r0 / d0) / 2;
    } else if (v0 != 0) {
        run.SemiMajorAxis = 40;
    } else {
        run.SemiMajorAxis = r0;
        run.OtherApsis = 0;
    }
    if (const std::optional<double> r1 = OtherApsisOf(b, r0, v0, run.MinimumSpeed)) run.OtherApsis = *r1;

    const double r1 = run.OtherApsis;
    // If r0 is the pericentre, the speed there is v0/sqrt(r0). Otherwise it follows from
    // conserving r times v across the radius, scaled by r0/r1.
    if (r1 > r0) {
        shared.MaxDistance = r1;
        shared.MinDistance = r0;
        run.TopSpeed = v0 / std::sqrt(r0);
    } else {
        shared.MaxDistance = r0;
        shared.MinDistance = r1;
        run.TopSpeed = v0 * r0 / (r1 * std::sqrt(r0));
    }
    run.Period = 6.28318530717958 * std::pow((shared.MaxDistance + shared.MinDistance) / 2, 1.5);

    // At the defaults, r_max/r_min = 8/1.2388 = 6.46. That gives N1 = CInt(3.65) = 4 and n =
    // CInt(6.23) = 6.
    const double ratio = shared.MaxDistance / shared.MinDistance;
    run.CallsPerDraw = static_cast<std::int32_t>(nearestInteger(0.1 * ratio + 3));
    run.CallsPerMark = 1000;
    run.SubstepsPerCall = static_cast<std::int32_t>(nearestInteger(0.5 * ratio + 3));
    // n substeps of h make one call of T/1000, so CallsPerMark = 1000 calls span one period T.
    run.step = tessmoor::KeplerStepConstants::forStep(run.Period / 1000 / run.SubstepsPerCall);

    run.Time = 0;
    run.CallsMade = 0;
    run.CallCounter = 0;
    run.satellite.start(0, r0, v0 / std::sqrt(r0), 0);
    run.satellite.k = StartFactor(b, r0);
    run.Speed = static_cast<float>(std::hypot(run.satellite.vx, run.satellite.vy));
}

bool PerturbedSubsteps(PrecessionRun& run, double b) {
    bool inside = false;
    // k(P) = -(1/r^3)(1 + b/r^2): the acceleration k P is -(x, y)(1 + b/r^2)/r^3.
    auto factor = [b, &inside](double, double, double r) {
        // The factor is evaluated at every stage point. One stage below the surface flags the
        // whole substep.
        if (r < 1) inside = true;
        return -(1 / (r * r * r)) * (1 + b / (r * r));
    };
    for (int i = 0; i < run.SubstepsPerCall; ++i) {
        // The copy taken before the step lets a substep that touches the planet be undone, while
        // the earlier substeps stay.
        const tessmoor::KeplerBody before = run.satellite;
        tessmoor::KeplerStepWith(run.satellite, run.step, factor);
        if (inside) {
            run.satellite = before;
            return false;
        }
    }
    return true;
}

void KeplerSubsteps(tessmoor::KeplerBody& body, const tessmoor::KeplerStepConstants& step, int n) {
    for (int i = 0; i < n; ++i) tessmoor::KeplerStep(body, step);
}

PrecessionTickOutcome PrecessionTick(const PrecessionShared& shared, PrecessionRun& run, PrecessionSink& sink) {
    for (int draw = 0; draw < 3; ++draw) {
        for (int call = 0; call < run.CallsPerDraw; ++call) {
            ++run.CallCounter;
            // The failed call advances neither CallsMade nor Time. The sink shows the satellite
            // where the restored substep left it.
            if (!PerturbedSubsteps(run, shared.Oblateness)) {
                run.RunningFlag = tessmoor::kFalse;
                sink.satelliteMoved();
                return PrecessionTickOutcome::fell;
            }
            ++run.CallsMade;
            // Time is derived from the integer count rather than summed, so it reads exact whole
            // periods at each multiple of 1000 calls.
            run.Time = static_cast<double>(run.CallsMade) / run.CallsPerMark;
            // CallCounter wraps whether or not marks are on. Turning marks on later therefore
            // still puts them on whole periods.
            if (run.CallCounter >= run.CallsPerMark) {
                run.CallCounter = 0;
                if (tessmoor::IsSet(run.MarksFlag)) sink.timeMark();
            }
        }
        sink.satelliteMoved();
    }
    return PrecessionTickOutcome::ran;
}

}  // namespace vaunder
