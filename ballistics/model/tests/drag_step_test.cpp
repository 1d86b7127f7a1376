#include "ballistics/model/drag_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ballistics {
namespace {

constexpr double kDt1250 = 2 * kPi / 1250;

BodyState CircularAtSurface() { return BodyState{0, 1, 1, 0, 1, 1}; }

double Energy(const BodyState& b) {
    return (b.Vx * b.Vx + b.Vy * b.Vy) / 2 - 1 / std::sqrt(b.X * b.X + b.Y * b.Y);
}
double AngularMomentum(const BodyState& b) { return b.X * b.Vy - b.Y * b.Vx; }

TEST(DragStep, OneStepFromTheSurfaceWithAndWithoutAir) {
    // Without air, or with an atmosphere too thin to count, or without drag: gravity alone.
    for (const DragStepTerms& t : {MakeDragStepTerms(kDt1250, 1, 0), MakeDragStepTerms(kDt1250, 1, 0.0001),
                                   MakeDragStepTerms(kDt1250, 0, 0.02)}) {
        BodyState b = CircularAtSurface();
        StepWithDrag(b, t);
        EXPECT_NEAR(b.X, 0.00502651649562, 1e-13);
        EXPECT_NEAR(b.Y, 0.999987367026, 1e-12);
        EXPECT_NEAR(b.Vx, 0.999987367026, 1e-12);
        EXPECT_NEAR(b.Vy, -0.00502650062048, 1e-13);
    }
    BodyState b = CircularAtSurface();
    StepWithDrag(b, MakeDragStepTerms(kDt1250, 1, 0.02));
    EXPECT_NEAR(b.X, 0.00501388539676, 1e-13);
    EXPECT_NEAR(b.Vx, 0.994961612477, 1e-12);
    EXPECT_NEAR(b.Vy, -0.00502650062048, 1e-13);
    EXPECT_NEAR(b.R, 0.999999936629, 1e-12);
    EXPECT_NEAR(b.Speed, 0.994974309222, 1e-12);
}

// Drag acts strictly below 1 + 10 H, where the density is exp(-10), not zero; the distance the
// body brings is not read.
TEST(DragStep, DragStopsAtTheCeilingAndIgnoresTheGivenDistance) {
    const double H = 0.02;
    const double ceiling = 1 + 10 * H;
    auto stepFromMidpoint = [&](double rm, double givenR) {
        // A body moving along x whose midpoint lies at distance rm on the y axis.
        BodyState b{-0.5 * kDt1250, rm, 1, 0, givenR, 1};
        StepWithDrag(b, MakeDragStepTerms(kDt1250, 1, H));
        return b;
    };
    const BodyState atCeiling = stepFromMidpoint(ceiling, 1);
    const BodyState gravityOnly = [&] {
        BodyState b{-0.5 * kDt1250, ceiling, 1, 0, 1, 1};
        StepWithDrag(b, MakeDragStepTerms(kDt1250, 0, H));
        return b;
    }();
    EXPECT_EQ(atCeiling, gravityOnly);

    const double below = std::nextafter(ceiling, 0.0);
    const BodyState justBelow = stepFromMidpoint(below, 1);
    const BodyState reference = stepFromMidpoint(below, 5);
    EXPECT_EQ(justBelow, reference);
    // The velocity lost along x is exp(-10) k s vx dt.
    const BodyState noDrag = [&] {
        BodyState b{-0.5 * kDt1250, below, 1, 0, 1, 1};
        StepWithDrag(b, MakeDragStepTerms(kDt1250, 0, H));
        return b;
    }();
    EXPECT_NEAR(noDrag.Vx - justBelow.Vx, std::exp(-(below - 1) / H) * kDt1250, 1e-15);
    EXPECT_GT(noDrag.Vx - justBelow.Vx, 0);
}

// Without air the step is exactly reversible and keeps the angular momentum; over one low
// orbit the circular start comes back to its start and keeps its radius.
TEST(DragStep, DragFreeStepIsReversibleAndClosesTheLowOrbit) {
    const DragStepTerms t = MakeDragStepTerms(kDt1250, 0, 0);
    BodyState b = CircularAtSurface();
    double worstRadius = 0;
    for (int i = 0; i < 1250; ++i) {
        StepWithDrag(b, t);
        worstRadius = std::max(worstRadius, std::fabs(b.R - 1));
        ASSERT_NEAR(AngularMomentum(b), -1, 1e-13);  // clockwise
    }
    // The scheme is of second order: the radius wanders by less than dt^2 / 2.
    EXPECT_LT(worstRadius, kDt1250 * kDt1250 / 2);
    EXPECT_NEAR(b.X, 0, 1e-4);
    EXPECT_NEAR(b.Y, 1, 1e-8);

    // An eccentric orbit run forward and back.
    BodyState start{0.3, 1.4, 0.55, -0.2, 0, 0.6};
    BodyState e = start;
    const double e0 = Energy(start);
    for (int i = 0; i < 3000; ++i) {
        StepWithDrag(e, t);
        ASSERT_NEAR(Energy(e), e0, 1e-4);
    }
    e.Vx = -e.Vx;
    e.Vy = -e.Vy;
    for (int i = 0; i < 3000; ++i) StepWithDrag(e, t);
    EXPECT_NEAR(e.X, start.X, 1e-10);
    EXPECT_NEAR(e.Y, start.Y, 1e-10);
    EXPECT_NEAR(-e.Vx, start.Vx, 1e-10);
    EXPECT_NEAR(-e.Vy, start.Vy, 1e-10);
}

}  // namespace
}  // namespace ballistics
