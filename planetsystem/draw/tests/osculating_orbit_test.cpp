// The osculating orbit drawn from a planet's position and velocity.

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/recording_canvas.h"
#include "planetsystem/draw/osculating_orbit.h"

namespace planetsystem {
namespace {

using tessmoor::OpKind;
using tessmoor::RecordingCanvas;

// The shared picture puts the origin at the middle of a 400 x 400 canvas at 50 pixels per AU, so 1
// AU lands 50 pixels from the centre.
OrbitPicture Picture() {
    OrbitPicture p;
    p.originX = 200;
    p.originY = 200;
    p.scale = 50;
    p.width = 400;
    p.height = 400;
    p.orbitColour = tessmoor::rgb(128, 128, 128);
    p.markerLineColour = tessmoor::colors::white;
    p.skyColour = tessmoor::colors::black;
    return p;
}

TEST(OsculatingOrbit, CircleRunsOnceRoundFromThePlanetWithoutApseLine) {
    RecordingCanvas c(400, 400);
    // At (0, 1) AU moving to -x at the circular speed 1: against the clock.
    ASSERT_TRUE(DrawOsculatingOrbit(c, Picture(), 0, 1, -1, 0));
    const auto polylines = c.opsOfKind(OpKind::polyline);
    ASSERT_EQ(polylines.size(), 1u);
    const auto& pts = polylines[0].points;
    // There are 500 chords, so the last point returns to the first.
    ASSERT_EQ(pts.size(), 501u);
    EXPECT_NEAR(pts[0].x, 200, 1e-4);
    // A y of 1 AU maps to 200 - 50 = 150, so positive AU y points up on the screen.
    EXPECT_NEAR(pts[0].y, 150, 1e-4);
    EXPECT_LT(pts[10].x, 200);  // heading to -x first
    // Every point of the circle lies 1 AU, or 50 pixels, from the origin.
    for (const auto& p : pts) EXPECT_NEAR(std::hypot(p.x - 200, p.y - 200), 50, 1e-3);
    EXPECT_NEAR(pts[500].x, pts[0].x, 1e-2);
    // A circle gets neither an apse line nor an empty-focus ring.
    EXPECT_EQ(c.count(OpKind::line), 0u);
    EXPECT_EQ(c.count(OpKind::circle), 0u);
}

TEST(OsculatingOrbit, EllipseDrawsItsApseLineAndEmptyFocus) {
    RecordingCanvas c(400, 400);
    // Pericentre at 1 AU on +y with speed 1.2 (x vx < 0): a = 1 / (2 - 1.44) = 1.7857, e = 0.44.
    ASSERT_TRUE(DrawOsculatingOrbit(c, Picture(), 0, 1, -1.2, 0));
    const auto lines = c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 1u);
    const double a = 1 / (2 - 1.44), e = 0.44;
    // The apocentre a(1 + e) = 2.571 AU is 128.6 pixels from the origin, at y 328.6; the
    // pericentre a(1 - e) = 1 AU is at y 150.
    EXPECT_NEAR(lines[0].points[0].y, 200 + a * (1 + e) * 50, 1e-2);  // apocentre below the centre
    EXPECT_NEAR(lines[0].points[1].y, 200 - a * (1 - e) * 50, 1e-2);  // pericentre above
    const auto circles = c.opsOfKind(OpKind::circle);
    ASSERT_EQ(circles.size(), 1u);
    // The empty focus lies 2ae = 1.571 AU from the star on the apocentre side, at y of about
    // 278.6.
    EXPECT_NEAR(circles[0].points[0].y, 200 + 2 * a * e * 50, 1e-2);
    EXPECT_NEAR(circles[0].points[0].x, 200, 1e-3);
    EXPECT_EQ(circles[0].radius, 3);
}

TEST(OsculatingOrbit, FocusOnAnAxisIsFilledWithTheSky) {
    RecordingCanvas c(400, 400);
    OrbitPicture pic = Picture();
    // Every pixel reads as rgb(0, 128, 128), the colour the drawing treats as an axis under the
    // focus.
    pic.pixel = [](int, int) { return std::optional(tessmoor::rgb(0, 128, 128)); };
    // A red fill is set first, so the test shows that the ring's fill is chosen by the drawing and
    // not left from the canvas state.
    c.setFillColor(tessmoor::colors::red);
    ASSERT_TRUE(DrawOsculatingOrbit(c, pic, 0, 1, -1.2, 0));
    EXPECT_EQ(c.opsOfKind(OpKind::circle)[0].state.fillColor, tessmoor::colors::black);
}

// Each case gives a start position in AU and a velocity in circular-speed units for which no orbit
// is drawn.
struct NoOrbitCase {
    const char* name;
    float x, y;
    double vx, vy;
};

class NoOrbit : public ::testing::TestWithParam<NoOrbitCase> {};

TEST_P(NoOrbit, DrawsNothing) {
    const NoOrbitCase& c = GetParam();
    RecordingCanvas canvas(400, 400);
    EXPECT_FALSE(DrawOsculatingOrbit(canvas, Picture(), c.x, c.y, c.vx, c.vy));
    // A refused orbit leaves the canvas with no recorded op at all.
    EXPECT_TRUE(canvas.ops().empty());
}

// The cases cover zero speed, v^2 r above 2, a semi-major axis over 40 AU, purely radial motion,
// an almost radial motion and a planet at the origin.
INSTANTIATE_TEST_SUITE_P(Cases, NoOrbit,
                         ::testing::Values(NoOrbitCase{"AtRest", 1, 0, 0, 0},
                                           NoOrbitCase{"Unbound", 0, 1, -1.5, 0},          // v^2 r = 2.25
                                           NoOrbitCase{"BeyondFortyAU", 0, 1, -1.4056, 0},  // a = 41.2
                                           NoOrbitCase{"RadialFall", 0, 1, 0, -0.5},
                                           NoOrbitCase{"NearlyRadial", 0, 1, -0.0001, -0.5},
                                           NoOrbitCase{"AtTheCentre", 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OsculatingOrbit, PlanetAtTheEndOfTheLatusRectumGetsAFiniteOrbit) {
    // h^2 = 1/d: true anomaly 90 degrees, where the offset's quotient has no value.
    RecordingCanvas c(400, 400);
    const double v = std::sqrt(1.5);  // d = 1.5 at r = 1
    // Here 1 - g^2 = 1/1.5, so the tangential speed squared is 1 and h^2 = 1 = r; the semi-latus
    // rectum equals the distance, which is the 90-degree point.
    const double g = std::sqrt(1 - 1 / 1.5);
    // The position is on +y, so vx carries the tangential part towards -x and vy the outward
    // radial part.
    ASSERT_TRUE(DrawOsculatingOrbit(c, Picture(), 0, 1, -v * std::sqrt(1 - g * g), v * g));
    const auto polylines = c.opsOfKind(OpKind::polyline);
    ASSERT_FALSE(polylines.empty());
    // The 90-degree case must not yield NaN or infinity in any point.
    for (const auto& p : polylines[0].points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace planetsystem
