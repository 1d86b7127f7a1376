/*
 * Turns the typed inputs into the orbit, the drift and the run's step plan, then advances the
 * relative vector r and places both stars from it. The call order is: the speed and the angle,
 * then ComputeDrift (which needs q and the angle), then ResetRun (which needs the period), then
 * StartVelocity, then repeated BinaryStarTick calls. BinaryStarTick steps in groups of
 * StepsPerDraw and calls back through the sink for marks, drawing steps and the end of a run.
 * Reading and writing state both go through BinaryStarShared and BinaryStarRun only.
 */
#include "twobody/hestrin/model/binary_star_model.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace hestrin {

using tessmoor::IsSet;
using tessmoor::kPi;

void SetRelativeSpeed(BinaryStarShared& s, BinaryStarRun& run, double v) {
    s.RelativeSpeed = v;
    const double v2 = v * v;
    // The negated test also rejects NaN. At v^2 >= 2 the orbit is unbound, so v is stored while a,
    // e, b and T keep the last bound speed's values.
    if (!(v2 < 2)) return;
    run.SpeedSquared = v2;
    // v = 1.22: v^2 = 1.4884, a = 1/0.5116 = 1.954652, e = 0.4884, b = 1.705668, T = 17.17054.
    s.SemiMajorAxis = 1 / (2 - v2);
    s.Eccentricity = v2 - 1;
    s.SemiMinorAxis = v * std::sqrt(s.SemiMajorAxis);
    run.Period = 2 * kPi * std::sqrt(s.SemiMajorAxis * s.SemiMajorAxis * s.SemiMajorAxis);
}

std::optional<double> AngleInHalfTurns(double degrees) {
    if (!std::isfinite(degrees)) return std::nullopt;
    // fmod keeps the sign of its input: 190 gives -170, -200 gives 160, and 180 and -180 are both
    // kept.
    double a = std::fmod(degrees, 360.0);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

void SetAngle(BinaryStarRun& run, double degrees) {
    const std::optional<double> a = AngleInHalfTurns(degrees);
    // An angle that is no finite number leaves the stored angle unchanged.
    if (!a) return;
    run.AngleDeg = *a;
    run.AngleRad = *a * kPi / 180;
}

bool ClampInputs(BinaryStarShared& s, BinaryStarRun& run) {
    // A value that is no finite number falls to the low end of its range.
    const auto within = [](double v, double lo, double hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; };
    const double q = within(s.MassRatio, 0, kMaxMassRatio);
    const double v = within(s.RelativeSpeed, kMinRelativeSpeed, kMaxRelativeSpeed);
    const double V = within(s.CentreSpeed, 0, kMaxCentreSpeed);
    // The derived quantities are stale when the speed box was typed past v^2 = 2.
    const bool changed = q != s.MassRatio || v != s.RelativeSpeed || V != s.CentreSpeed ||
                         run.SpeedSquared != v * v;
    s.MassRatio = q;
    s.CentreSpeed = V;
    // v is at most 1.3, so v^2 is at most 1.69, and the derived quantities are always recomputed
    // here.
    SetRelativeSpeed(s, run, v);
    return changed;
}

void ComputeDrift(BinaryStarShared& s, BinaryStarRun& run) {
    const double q = s.MassRatio;
    run.Share1 = 1 / (1 + q);
    run.Share2 = q / (1 + q);
    // q < 1 takes Share1 and otherwise Share2, so V is scaled by the larger share: q = 0.5 and V =
    // 0.2 give 0.2 * 2/3 = 0.1333.
    s.DriftSpeed = IsSet(run.CentreFrameFlag) ? 0.0 : s.CentreSpeed * (q < 1 ? run.Share1 : run.Share2);
    run.DriftVX = s.DriftSpeed * std::cos(run.AngleRad);
    // The minus sign turns the clockwise angle into the y-up frame: -30 degrees gives (0.1155,
    // 0.0667).
    run.DriftVY = -s.DriftSpeed * std::sin(run.AngleRad);
}

void ResetRun(const BinaryStarShared& s, BinaryStarRun& run, const DrawStepSizes& sizes) {
    const bool centreFrame = IsSet(run.CentreFrameFlag);
    if (centreFrame) {
        // A nearly circular orbit gets 11 marks of 350 steps (N = 3850); any other gets 12 (N =
        // 4200). The arbitrary frame uses 6 x 200 = 1200.
        run.MarksPerPeriod = std::abs(s.RelativeSpeed - 1) < 0.01 ? 11 : 12;
        run.StepsPerMark = 350;
    } else {
        run.MarksPerPeriod = 6;
        run.StepsPerMark = 200;
    }
    const std::int64_t n = std::int64_t{run.StepsPerMark} * run.MarksPerPeriod;
    run.StepLimit = n;
    run.step = tessmoor::KeplerStepConstants::forStep(run.Period / static_cast<double>(n));
    run.PeriodPerStep = 1 / static_cast<double>(n);
    const double screen2 = sizes.screenHeightTwips * sizes.screenHeightTwips + sizes.screenWidthTwips * sizes.screenWidthTwips;
    const double picture2 =
        sizes.pictureHeightTwips * sizes.pictureHeightTwips + sizes.pictureWidthTwips * sizes.pictureWidthTwips;
    // K is 1 plus the ratio of the screen diagonal to the picture diagonal, rounded half to even
    // and held to 1..1000. A picture of no size gives 2. Example: 33044 / 15000 = 2.2, so K = 3.
    const double k = picture2 > 0 ? 1 + std::sqrt(screen2 / picture2) : 2;
    run.StepsPerDraw = static_cast<int>(std::clamp<std::int64_t>(tessmoor::roundHalfEven(k).value_or(2), 1, 1000));
    // A period above 4 adds one step per drawing, so 3 becomes 4 at v = 1.22.
    if (run.Period > 4) ++run.StepsPerDraw;
    run.PeriodsElapsed = 0;
    run.Elapsed = 0;
    run.StepsSinceMark = 0;
    run.StepsSinceDraw = 0;
    run.StepCount = 0;
    if (!centreFrame) {
        // In the arbitrary frame the limit is 2.15 N while printing (2580 for N = 1200) and 3 N
        // otherwise; the centre frame keeps N.
        run.StepLimit = IsSet(s.Print.PrintActive) ? tessmoor::roundHalfEven(2.15 * static_cast<double>(n)).value_or(n)
                                                   : 3 * n;
    }
    // The start is r = (-1, 0) with |r| = 1, so the kept factor -1/r^3 is -1.
    run.rel = tessmoor::KeplerBody{};
    run.rel.x = -1;
    run.rel.y = 0;
    run.rel.r = 1;
    run.rel.k = -1;
}

void StartVelocity(const BinaryStarShared& s, BinaryStarRun& run) {
    run.rel.vx = 0;
    run.rel.vy = s.RelativeSpeed;
}

void OrbitStep(BinaryStarRun& run) {
    tessmoor::KeplerStep(run.rel, run.step);
    // Each step adds 1/N to PeriodsElapsed, so N steps show 1.
    run.PeriodsElapsed += run.PeriodPerStep;
    run.Elapsed += run.step.h;
}

StarPositions PositionsOf(const BinaryStarRun& run) {
    // For q = 0, Share2 is 0, so star M sits on the centre of mass.
    const tessmoor::Vec2 c{run.DriftVX * run.Elapsed, run.DriftVY * run.Elapsed};
    return {c,
            {c.x + run.Share1 * run.rel.x, c.y + run.Share1 * run.rel.y},
            {c.x - run.Share2 * run.rel.x, c.y - run.Share2 * run.rel.y}};
}

std::array<double, 4> DataRowOf(const BinaryStarRun& run) {
    const StarPositions p = PositionsOf(run);
    return {p.star1.x, p.star1.y, p.star2.x, p.star2.y};
}

BinaryStarTickOutcome BinaryStarTick(BinaryStarRun& run, BinaryStarSink& sink) {
    for (int group = 0; group < 3; ++group) {
        bool ended = false;
        for (int i = 0; i < run.StepsPerDraw; ++i) {
            // The limit is tested before each step, so a run never takes more than StepLimit
            // steps.
            if (run.StepCount >= run.StepLimit) {
                ended = true;
                break;
            }
            ++run.StepCount;
            ++run.StepsSinceDraw;
            OrbitStep(run);
            // The count runs with marks off too, so switching marks on keeps their spacing.
            if (++run.StepsSinceMark >= run.StepsPerMark) {
                run.StepsSinceMark = 0;
                if (IsSet(run.MarksFlag)) sink.timeMark();
            }
        }
        // The limit reached on the group's last step ends the run at once.
        if (run.StepCount >= run.StepLimit) ended = true;
        if (run.StepsSinceDraw > 0) {
            run.StepsSinceDraw = 0;
            sink.drawStep();
        }
        if (ended) {
            // Only StepCount is cleared. Elapsed, PeriodsElapsed and r are kept, so a run started
            // without ResetRun goes on from where the stars are.
            run.StepCount = 0;
            run.Running = tessmoor::kFalse;
            sink.runEnded();
            return BinaryStarTickOutcome::ended;
        }
    }
    return BinaryStarTickOutcome::ran;
}

}  // namespace hestrin
