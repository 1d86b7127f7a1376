#include "common/core/kepler_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessmoor {
namespace {

double distanceFrom(const KeplerBody& b, double x, double y) { return std::hypot(b.x - x, b.y - y); }

// A body started at (0, 1) with speed v along +x, stepped `steps` times with step h.
KeplerBody runFromUnitDistance(double v, double h, long steps) {
    const KeplerStepConstants c = KeplerStepConstants::forStep(h);
    KeplerBody b;
    b.start(0, 1, v, 0);
    for (long i = 0; i < steps; ++i) KeplerStep(b, c);
    return b;
}

// Semi-major axis of the orbit started at distance 1 with speed v across the radius: a = 1/(2 - v^2).
double semiMajorAxis(double v) { return 1 / (2 - v * v); }

TEST(KeplerStep, ACircularOrbitKeepsItsRadiusAndClosesAfterOnePeriod) {
    // N = 4000 steps per unit period, 4000 steps: one revolution of the unit circle.
    const KeplerStepConstants c = KeplerStepConstants::forStepsPerUnit(4000);
    KeplerBody b;
    b.start(0, 1, 1, 0);
    double worstRadiusError = 0;
    for (int i = 0; i < 4000; ++i) {
        KeplerStep(b, c);
        worstRadiusError = std::max(worstRadiusError, std::abs(std::hypot(b.x, b.y) - 1));
    }
    EXPECT_LT(worstRadiusError, 1e-12);
    EXPECT_LT(distanceFrom(b, 0, 1), 1e-11);
}

TEST(KeplerStep, TheMostEccentricMainWindowOrbitEndsAboutFourThousandthsFromItsStart) {
    // v = 1.37 at N = 831: 19240 steps for one period; the main window puts the body back on its
    // start after every revolution because of this gap.
    const KeplerBody b = runFromUnitDistance(1.37, 2 * kPi / 831, 19240);
    EXPECT_NEAR(distanceFrom(b, 0, 1), 0.0041, 0.0002);
}

// The error after exactly one period 2 pi a^1.5 of an eccentric orbit (e = v^2 - 1 = 0.44):
// the exact orbit closes, so the distance from the start is the scheme's global error.
// `refreshFactor` evaluates k at every new position, the classical four-evaluation scheme.
double errorAfterOnePeriod(long steps, bool refreshFactor) {
    const double v = 1.2;
    const double period = 2 * kPi * std::pow(semiMajorAxis(v), 1.5);
    const KeplerStepConstants c = KeplerStepConstants::forStep(period / steps);
    KeplerBody b;
    b.start(0, 1, v, 0);
    for (long i = 0; i < steps; ++i) {
        KeplerStep(b, c);
        if (refreshFactor) b.k = NewtonForceFactor{}(b.x, b.y, std::hypot(b.x, b.y));
    }
    return distanceFrom(b, 0, 1);
}

TEST(KeplerStep, HalvingTheStepDividesTheErrorAfterOnePeriodByEight) {
    // The kept factor belongs to the fourth stage point, which lies O(h^3) from the new position,
    // so the three-evaluation step is of third order: halving h divides the error by 2^3, where
    // the classical scheme that evaluates at the new position gains 2^4.
    EXPECT_NEAR(errorAfterOnePeriod(4000, false) / errorAfterOnePeriod(8000, false), 8, 1);
    EXPECT_NEAR(errorAfterOnePeriod(4000, true) / errorAfterOnePeriod(8000, true), 16, 2);
    EXPECT_LT(errorAfterOnePeriod(4000, false), 1e-7);
}

// The time of one revolution found by stepping: the step in which x passes zero upwards near
// the start point (0, 1), the crossing placed by linear interpolation inside it.
double measuredPeriod(double v, double h) {
    const KeplerStepConstants c = KeplerStepConstants::forStep(h);
    KeplerBody b;
    b.start(0, 1, v, 0);
    KeplerStep(b, c);
    for (long n = 2; n < 10'000'000; ++n) {
        const double before = b.x;
        KeplerStep(b, c);
        if (before < 0 && b.x >= 0 && b.y > 0) return (n - 1) * h + h * (-before) / (b.x - before);
    }
    return NAN;
}

TEST(KeplerStep, ThePeriodsOfTwoOrbitsKeepTheSquareToCubeLaw) {
    const double h = 2 * kPi / 4000;
    struct Orbit {
        double v;
        double period;
        double a;
    };
    Orbit inner{0.8, measuredPeriod(0.8, h), semiMajorAxis(0.8)};
    Orbit outer{1.3, measuredPeriod(1.3, h), semiMajorAxis(1.3)};
    for (const Orbit& o : {inner, outer}) EXPECT_NEAR(o.period, 2 * kPi * std::pow(o.a, 1.5), 1e-8) << o.v;
    const double periodRatioSquared = std::pow(outer.period / inner.period, 2);
    // Within the scheme's third-order error, h^3 = 3.9e-9 here.
    EXPECT_NEAR(periodRatioSquared / std::pow(outer.a / inner.a, 3), 1, 1e-8);
}

TEST(KeplerStep, TheKeptFactorOfTheLastStagePointDrivesTheNextFirstStage) {
    // Placing the body without a new k reuses the factor of the last step: from (0, 2) at rest,
    // the first stage then pulls with the stale -1 of the unit distance instead of -1/8.
    const KeplerStepConstants c = KeplerStepConstants::forStepsPerUnit(1000);
    KeplerBody stale;
    stale.start(0, 1, 0, 0);
    stale.x = 0;
    stale.y = 2;
    KeplerBody fresh;
    fresh.start(0, 2, 0, 0);
    KeplerStep(stale, c);
    KeplerStep(fresh, c);
    // a1 enters the displacement with weight h^2/6 (and the third stage point, at higher order):
    // the difference is about h^2/6 * (-1 + 1/8) * 2 in y.
    EXPECT_NEAR(stale.y - fresh.y, c.hSquaredSixth * (-1 + 0.125) * 2, 1e-9);
    EXPECT_EQ(stale.x, 0);
    // After a step r is the distance of the fourth stage point, not of the new position.
    EXPECT_NE(fresh.r, std::hypot(fresh.x, fresh.y));
    EXPECT_DOUBLE_EQ(fresh.k, -1 / (fresh.r * fresh.r * fresh.r));
}

}  // namespace
}  // namespace tessmoor
