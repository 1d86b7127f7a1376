/*
 * Prepares and integrates the launch list, either one launch after another or all at once, as
 * SequentialFlag selects. PrepareSequentialLaunch or PrepareSimultaneousLaunches picks the step
 * counts, sets the dt, clock and dial steps through SetTimeStep, fixes the step limit and places
 * the bodies with InitialBodyState. LaunchTick then runs three passes of SubstepsPerDraw steps per
 * call while Running is set, reporting each drawable event to the LaunchSink. In the sequential
 * run StepCount doubles as the end signal: the step limit and a landing or escape both reset it to
 * 0, and the tick then moves CurrentLaunch on.
 */
#include "ballistics/model/launch_run.h"

#include "common/core/numbers.h"

#include <cmath>
#include <limits>

namespace ballistics {

using tessmoor::nearestInteger;

namespace {

// Step counts are whole and held within 32 bits (nearestInteger(x, 0, kLargestStepCount)); a
// count that cannot be rounded gives 0.
constexpr std::int32_t kLargestStepCount = std::numeric_limits<std::int32_t>::max();

bool Natural(const BallisticModel& m) { return tessmoor::IsSet(m.shared.NaturalUnitsFlag); }

// A body farther than the escape radius has escaped; the distance is compared in 32 bits (a
// distance past the 32-bit range is beyond it too).
bool BeyondEscape(const BodyState& b, float escapeRadius) {
    // The first test comes before the cast, so a radius too large for float counts as escaped
    // without being narrowed.
    return b.R > std::numeric_limits<float>::max() || static_cast<float>(b.R) > escapeRadius;
}

// R <= 1 is on or below the surface; the callers count it as a landing.
bool HasEnded(const BodyState& b, float escapeRadius) { return b.R <= 1 || BeyondEscape(b, escapeRadius); }

// dt, the clock and the dial for N steps per clock unit.
void SetTimeStep(BallisticRun& run, std::int32_t n, bool natural) {
    run.StepsPerPeriod = n;
    if (natural) {
        // In natural units with N = 1000, dt = 2 pi / 1000 (about 0.00628), and the clock gains
        // 0.001 a step, so it reaches 1 after N steps.
        run.TimeStep = 2 * kPi / n;
        run.ClockStep = 1.0 / n;
        run.DialStep = run.TimeStep;
    } else {
        run.TimeStep = 2 * kPi / kLowOrbitHours / n;  // N steps make one hour
        run.ClockStep = 1.0 / n / 24;                  // the clock counts days
        run.DialStep = 2 * kPi / n;
    }
    // Precomputed for StepWithDrag, which receives them through CurrentStepTerms.
    run.HalfStep = run.TimeStep / 2;
    run.HalfStepSquaredTerm = run.TimeStep * run.TimeStep / 2;
}

int ValidCurrentLaunch(BallisticShared& s) {
    // A current launch outside 1..LaunchCount, as after the list shrank, falls back to 1.
    if (s.CurrentLaunch < 1 || s.CurrentLaunch > s.LaunchCount()) s.CurrentLaunch = 1;
    return s.CurrentLaunch;
}

}  // namespace

StepCounts SequentialStepCounts(const BallisticModel& model, int i) {
    const LaunchRecord& l = model.shared.Launch(i);
    StepCounts c;
    // N falls with the fourth root of the period: T = 1 gives 1250, and T = 16 gives 625. It is
    // never less than 100.
    c.N = nearestInteger(1250 / std::sqrt(std::sqrt(l.Period)), 0, kLargestStepCount);
    if (c.N < 100) c.N = 100;
    // A scene with short periods overrides this: a ShortestPeriod of 0.5 gives N = 2000.
    if (model.run.ShortestPeriod < 0.75) c.N = nearestInteger(1000 / model.run.ShortestPeriod, 0, kLargestStepCount);
    if (c.N < 100) c.N = 100;  // also for a shortest period that is not positive
    c.k = nearestInteger(l.SemiMajorAxis / 2 + 2, 0, kLargestStepCount);
    if (c.k > 5) c.k = 5;
    if (c.k < 2) c.k = 2;
    // The later rules take precedence: one or two launches draw every step, but a long eccentric
    // launch or an escaping launch still gets k = 4.
    if (model.shared.LaunchCount() < 3) c.k = 1;
    if (l.Period > 4 && l.Eccentricity > 0.6) c.k = 4;
    if (l.SemiMajorAxis >= kEscapeMarkAxis) c.k = 4;
    return c;
}

StepCounts SimultaneousStepCounts(const BallisticModel& model) {
    StepCounts c;
    const double periods = model.run.LongestPeriod * model.run.ShortestPeriod;
    // A longest period of 16 and a shortest of 1 give 1200 / 2 = 600 steps a unit.
    c.N = nearestInteger(1200 / std::sqrt(std::sqrt(periods)), 0, kLargestStepCount);
    if (c.N < 100) c.N = 100;
    const double k =
        std::floor(model.shared.LaunchCount() / 4.0) + static_cast<double>(model.run.EscapeRadius) / 5 + 0.5;
    c.k = nearestInteger(k, 0, kLargestStepCount);
    if (c.k > 6) c.k = 6;
    if (c.k < 2) c.k = 2;
    return c;
}

BodyState InitialBodyState(const LaunchRecord& l, bool portraitLayout) {
    const double r0 = 1 + l.Height;
    // Speed is entered as a fraction of the circular speed 1 / sqrt(r0) at the start radius (mu =
    // 1). So speed 1 at a direction of ±90 degrees is a circular orbit.
    const double v0 = l.Speed / std::sqrt(r0);
    const double phi = l.PlaceRadians;
    // Direction is measured from the local vertical at the launch place: place 0 with direction 45
    // flies at 45 degrees from straight up.
    const double dir = l.DirectionRadians + phi;
    BodyState b;
    if (portraitLayout) {
        b.X = r0 * std::sin(phi);
        b.Y = r0 * std::cos(phi);
        b.Vx = v0 * std::sin(dir);
        b.Vy = v0 * std::cos(dir);
    } else {
        // The landscape frame is the upright one turned a quarter turn: place 0 starts at (-r0, 0)
        // instead of (0, r0).
        b.X = -r0 * std::cos(phi);
        b.Y = r0 * std::sin(phi);
        b.Vx = -v0 * std::cos(dir);
        b.Vy = v0 * std::sin(dir);
    }
    b.Speed = std::sqrt(b.Vx * b.Vx + b.Vy * b.Vy);
    b.R = std::sqrt(b.X * b.X + b.Y * b.Y);
    return b;
}

void PrepareSequentialLaunch(BallisticModel& model) {
    BallisticShared& s = model.shared;
    BallisticRun& run = model.run;
    const int i = ValidCurrentLaunch(s);
    const LaunchRecord& l = s.Launch(i);
    if (tessmoor::IsSet(run.Running)) {
        run.GoCaption = "&Пауза";
    } else {
        run.GoCaption = s.CurrentLaunch <= 1 ? "&Старт" : "&Пуск";
    }
    run.StartRadius = 1 + l.Height;
    run.StartSpeed = l.Speed / std::sqrt(run.StartRadius);
    run.LaunchPeriod = l.Period;
    run.DragK = l.DragCoefficient;

    const StepCounts c = SequentialStepCounts(model, i);
    const bool natural = Natural(model);
    SetTimeStep(run, c.N, natural);
    run.SubstepsPerDraw = c.k;
    // One period of the start orbit; a hundred with drag in an atmosphere. Held in 32 bits.
    double limit = natural ? static_cast<double>(c.N) * l.Period : kLowOrbitHours * c.N * l.Period;
    if (l.DragCoefficient > 0 && s.AtmosphereHeight > 0) limit *= 100;
    // An escaping launch takes a flat 10000 steps instead of any period-based count.
    if (l.SemiMajorAxis >= kEscapeMarkAxis) limit = 10000;
    s.StepLimit = static_cast<float>(limit);

    run.FlightClock = 0;
    // StepCount 0 also marks that no launch is under way, which ComputeMagnifierBox reads.
    s.StepCount = 0;
    run.StepsSinceMark = 0;
    run.DialAngle = 0;
    run.Body = InitialBodyState(l, tessmoor::IsSet(run.PortraitLayout));
    run.LastEnd = LaunchEnd::None;
}

void PrepareSimultaneousLaunches(BallisticModel& model) {
    BallisticShared& s = model.shared;
    BallisticRun& run = model.run;
    run.GoCaption = tessmoor::IsSet(run.Running) ? "&Пауза" : "&Пуск";
    run.RestartCaption = "&Рестарт";
    const StepCounts c = SimultaneousStepCounts(model);
    if (tessmoor::IsSet(s.EnvelopeCase)) {
        // N T of launch 1 in both unit systems: in physical units the pause comes after T hours.
        s.StepLimit = static_cast<float>(static_cast<double>(c.N) * s.Launch(1).Period);
    }
    SetTimeStep(run, c.N, Natural(model));
    run.SubstepsPerDraw = c.k;
    run.FlightClock = 0;
    run.StepsSinceMark = 0;
    s.StepCount = 0;
    const auto n = static_cast<std::size_t>(s.LaunchCount());
    run.Bodies.resize(n);
    run.BodyEnded.assign(n, 0);
    run.BodyEnd.assign(n, LaunchEnd::None);
    run.LandedCount = 0;
    for (int i = 1; i <= s.LaunchCount(); ++i) {
        BodyState b = InitialBodyState(s.Launch(i), tessmoor::IsSet(run.PortraitLayout));
        // R is set to the exact start radius rather than the one InitialBodyState computed from X
        // and Y.
        b.R = 1 + s.Launch(i).Height;
        run.Bodies[static_cast<std::size_t>(i - 1)] = b;
    }
    // Marks the bodies as matching the list; ResizeRunBodies clears this flag.
    run.BodiesPrepared = true;
    run.DialAngle = 0;
}

DragStepTerms CurrentStepTerms(const BallisticModel& model, double dragK) {
    DragStepTerms t;
    t.TimeStep = model.run.TimeStep;
    t.HalfStep = model.run.HalfStep;
    t.HalfStepSquaredTerm = model.run.HalfStepSquaredTerm;
    t.DragK = dragK;
    t.AtmosphereHeight = model.shared.AtmosphereHeight;
    t.DragCeiling = model.run.DragCeiling;
    return t;
}

LaunchTickOutcome TickSequential(BallisticModel& model, LaunchSink& sink) {
    BallisticShared& s = model.shared;
    BallisticRun& run = model.run;
    LaunchTickOutcome out;
    out.worked = true;
    const DragStepTerms terms = CurrentStepTerms(model, run.DragK);
    LaunchEnd how = LaunchEnd::None;
    for (int pass = 0; pass < 3; ++pass) {
        for (int j = 0; j < run.SubstepsPerDraw; ++j) {
            // Tested before stepping, so exactly StepLimit steps run; StepCount 0 then ends the
            // launch below.
            if (static_cast<double>(s.StepCount) >= s.StepLimit) {
                s.StepCount = 0;
                run.Running = kFalse;
                how = LaunchEnd::StepLimit;
                break;
            }
            ++s.StepCount;
            ++run.StepsSinceMark;
            StepWithDrag(run.Body, terms);
            if (HasEnded(run.Body, run.EscapeRadius)) {
                how = run.Body.R <= 1 ? LaunchEnd::Landed : LaunchEnd::Escaped;
                out.beep = tessmoor::IsSet(run.SoundsFlag);
                s.StepCount = 0;
                run.Running = kFalse;
                sink.traceStep();  // the last segment, to the final position
                // The ending step adds only a fraction of a clock step, and the dial is not moved
                // for it.
                run.FlightClock += run.ClockStep / 3.5;
                break;
            }
            run.FlightClock += run.ClockStep;
            run.DialAngle += run.DialStep;
            sink.dialMoved();
            if (run.StepsSinceMark == run.StepsPerPeriod) {
                if (tessmoor::IsSet(s.TimeMarksFlag)) sink.timeMark();
                run.StepsSinceMark = 0;
            }
            if (tessmoor::IsSet(s.PrintWriteData)) sink.dataRow();
        }
        // StepCount 0 means the launch ended in this pass, so no further passes or trace segments
        // follow.
        if (s.StepCount == 0) break;
        sink.traceStep();
    }
    if (s.StepCount == 0) {
        run.LastEnd = how;
        sink.launchEnded(how);
        if (tessmoor::IsSet(s.PrintWriteData)) sink.dataLaunchEnded();
        run.RestartCaption = "&Рестарт";
        run.GoCaption = "&Пуск";
        // Moves to the next launch, wrapping from the last back to 1; out.autoStart lets the
        // window start it at once.
        s.CurrentLaunch += 1;
        if (s.CurrentLaunch > s.LaunchCount()) s.CurrentLaunch = 1;
        out.ended = true;
        out.how = how;
        out.autoStart = tessmoor::IsSet(run.AutoStart);
    }
    return out;
}

LaunchTickOutcome TickSimultaneous(BallisticModel& model, LaunchSink& sink) {
    BallisticShared& s = model.shared;
    BallisticRun& run = model.run;
    LaunchTickOutcome out;
    out.worked = true;
    const int n = s.LaunchCount();
    if (!run.BodiesPrepared || static_cast<int>(run.Bodies.size()) != n) {
        // The list changed since the run was prepared: its discarded bodies would be stepped
        // from the centre.
        PrepareSimultaneousLaunches(model);
        // Set here because PrepareSimultaneousLaunches leaves Running alone, and the pass loop
        // below requires it.
        run.Running = kTrue;
    }
    for (int pass = 0; pass < 3 && tessmoor::IsSet(run.Running); ++pass) {
        for (int j = 0; j < run.SubstepsPerDraw; ++j) {
            ++s.StepCount;
            ++run.StepsSinceMark;
            for (int i = 1; i <= n; ++i) {
                const auto at = static_cast<std::size_t>(i - 1);
                // An ended body is counted once: one that stops exactly on the surface (r = 1)
                // is not stepped and counted again.
                if (run.BodyEnded[at]) continue;
                BodyState& b = run.Bodies[at];
                // Each body uses its own launch's drag coefficient with the shared time step.
                StepWithDrag(b, CurrentStepTerms(model, s.Launch(i).DragCoefficient));
                if (!HasEnded(b, run.EscapeRadius)) continue;
                run.BodyEnded[at] = 1;
                run.BodyEnd[at] = b.R <= 1 ? LaunchEnd::Landed : LaunchEnd::Escaped;
                // LandedCount counts escapes too; when it reaches n the run ends.
                ++run.LandedCount;
                sink.bodyEnded(i);
                if (run.LandedCount == n) {
                    out.beep = tessmoor::IsSet(run.SoundsFlag);
                    run.Running = kFalse;
                    out.ended = true;
                    // out.how is the end of the last body to finish.
                    out.how = run.BodyEnd[at];
                    // The time of flight stays for the window to show before the clock restarts.
                    out.flightClock = run.FlightClock;
                    // Re-preparing resets FlightClock and StepCount, which is why the clock was
                    // copied out first.
                    PrepareSimultaneousLaunches(model);
                    sink.runPrepared();
                    return out;
                }
            }
            // The step on which the last body ends is not added to the clock.
            run.FlightClock += run.ClockStep;
            run.DialAngle += run.DialStep;
            // The pause applies only to an envelope run without atmosphere, whose StepLimit
            // PrepareSimultaneousLaunches set to N times launch 1's period.
            if (static_cast<double>(s.StepCount) >= s.StepLimit && s.AtmosphereHeight == 0 &&
                tessmoor::IsSet(s.EnvelopeCase)) {
                run.Running = kFalse;
                run.GoCaption = "&Пуск";
                out.paused = true;
                break;
            }
            if (run.StepsSinceMark == run.StepsPerPeriod) {
                run.StepsSinceMark = 0;
                if (tessmoor::IsSet(s.TimeMarksFlag)) sink.bodiesTimeMark();
            }
        }
        sink.dialMoved();
        sink.bodiesMoved();
    }
    out.flightClock = run.FlightClock;
    return out;
}

LaunchTickOutcome LaunchTick(BallisticModel& model, LaunchSink& sink) {
    // The default outcome, with worked false, tells the window nothing ran.
    if (!tessmoor::IsSet(model.run.Running)) return {};
    return tessmoor::IsSet(model.shared.SequentialFlag) ? TickSequential(model, sink) : TickSimultaneous(model, sink);
}

std::string FlightClockText(const BallisticModel& model) { return FlightClockText(model, model.run.FlightClock); }

std::string FlightClockText(const BallisticModel& model, double flightClock) {
    // In natural units the clock shows as a decimal; in physical units it is formatted as hours,
    // minutes and seconds of the days it counts.
    return tessmoor::formatNumber(flightClock, Natural(model) ? "#0.000" : "h:nn:ss",
                                  tessmoor::IsSet(model.shared.DecimalCommaFlag));
}

}  // namespace ballistics
