// The area-law picture's layout: an ellipse that closes in its run fits its picture upright or
// on its side, a lying ellipse's larger discs, and the arrows' scale of a slow start.

#include "twobody/calmoth/draw/area_law_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace calmoth {
namespace {

constexpr double kDesignWidth = 328, kDesignHeight = 393;  // the design's picture, 4935 x 5895 twips

AreaLawState resetFor(double v, double width, double height) {
    AreaLawState run;
    ResetAreaLawRun(run, v, v * v, width > height);
    return run;
}

// The ellipse r = p/(1 + e cos theta) about the sun spans from the start apsis to the other one
// along its axis and b to either side of its centre: all of it lies inside the picture, upright
// (fewer than ten start distances long) or lying (fewer than twenty).
TEST(AreaLawLayout, AnEllipseThatClosesFitsItsPicture) {
    for (const auto& [width, height] : {std::tuple{kDesignWidth, kDesignHeight}, std::tuple{600.0, 300.0},
                                        std::tuple{760.0, 420.0}, std::tuple{300.0, 600.0}, std::tuple{520.0, 400.0}}) {
        for (const double v : {0.35, 0.5, 0.8, 1.0, 1.25, 1.36}) {
            SCOPED_TRACE(::testing::Message() << v << " in " << width << " x " << height);
            const AreaLawState run = resetFor(v, width, height);
            ASSERT_EQ(run.Kind, OrbitKind::ellipse);
            const AreaLawLayout l = LayOutAreaLaw(run, width, height);
            const double s = l.Scale, a = run.conic.SemiMajor, b = run.conic.SemiMinor;
            // The centre lies a - 1 from the sun, away from the start.
            double left, right, top, bottom;
            if (run.LyingOnItsSide) {
                left = l.FocusX - s, right = l.FocusX + run.conic.OtherApsis * s;
                top = l.FocusY - b * s, bottom = l.FocusY + b * s;
                ASSERT_LT(a, 20);
            } else {
                const double centreX = l.FocusX;
                left = centreX - b * s, right = centreX + b * s;
                top = l.FocusY - s, bottom = l.FocusY + run.conic.OtherApsis * s;
                ASSERT_LT(a, 10);
            }
            EXPECT_GE(left, -1);
            EXPECT_LE(right, width + 1);
            EXPECT_GE(top, -1);
            EXPECT_LE(bottom, height + 1);
            EXPECT_GE(l.FocusX - l.SunRadius, 0) << "the sun's disc whole in the picture";
            EXPECT_LE(l.FocusY + l.SunRadius, height);
        }
    }
}

TEST(AreaLawLayout, ALyingEllipseHasTheLargerDiscs) {
    const AreaLawState run = resetFor(1.25, 600, 300);
    ASSERT_TRUE(run.LyingOnItsSide);
    const AreaLawLayout l = LayOutAreaLaw(run, 600, 300);
    EXPECT_GE(l.SunRadius, 15);
    EXPECT_LE(l.SunRadius, 35);
    EXPECT_GE(l.BodyRadius, 5);
}

TEST(AreaLawLayout, ASlowStartSizesTheArrowsByThePerihelionSpeed) {
    // k = 0.45 W / v2 with v2 = v/r2 = 3.5
    const AreaLawLayout l = LayOutAreaLaw(resetFor(0.5, kDesignWidth, kDesignHeight), kDesignWidth, kDesignHeight);
    EXPECT_NEAR(l.ArrowScale, 0.45 * kDesignWidth / 3.5, 1e-9);
}

}  // namespace
}  // namespace calmoth
