#include "planetsystem/draw/printed_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/recording_canvas.h"

namespace planetsystem {
namespace {

using tessmoor::OpKind;
using tessmoor::RecordingCanvas;

// The default system's bodies: the star of 0.03 AU, planets of 0.35, 0.05 and 0.1 star radii.
const std::vector<BodySize> kDefaultBodies{{1, 0.03}, {0.006, 0.0105}, {0.005, 0.0015}, {0.0022, 0.003}};

TEST(PrintedGeometry, DefaultSystemAtSixHundredDpiHasTheLargestStar) {
    // 12 x 10 cm at 600 dpi: 2835 x 2362 pixels; the view's scale 0.25 of its smaller side per AU.
    const FigureBox box{590, 1180, 2835, 2362};
    const ReplayGeometry g = FitScaleAndOrigin(box, {0.25, 0.5, 0.52}, kDefaultBodies);
    EXPECT_DOUBLE_EQ(g.ReplayScale, 0.25 * 2362);
    EXPECT_DOUBLE_EQ(g.ReplayOriginX, 590 + 0.5 * 2835);
    EXPECT_DOUBLE_EQ(g.ReplayOriginY, 1180 + 0.52 * 2362);
    // 10 sqrt(0.03) x 590.5 = 1023 is held at 120; planets sqrt(0.35), sqrt(0.05), sqrt(0.1) x 120.
    EXPECT_EQ(g.ReplayMarkerRadius, (std::vector<std::int32_t>{120, 60, 27, 38}));
    EXPECT_EQ(g.StarRay, 240);
    EXPECT_EQ(g.StarDiagonal, 168);
    EXPECT_EQ(g.StarDiagonalIn, 84);
}

TEST(PrintedGeometry, MarkerRules) {
    const FigureBox box{0, 0, 1000, 1000};
    // A small figure: 10 sqrt(0.01) x 10 = 10 is raised to 20; a tiny planet to 11.
    const ReplayGeometry small = FitScaleAndOrigin(box, {0.01, 0.5, 0.5}, {{1, 0.01}, {0.001, 0.0005}});
    EXPECT_EQ(small.ReplayMarkerRadius, (std::vector<std::int32_t>{20, 11}));
    // A heavy planet (0.25 star masses, radius below 0.5 AU) is drawn by its mass: sqrt(0.25) x 40.
    const ReplayGeometry heavy = FitScaleAndOrigin(box, {0.04, 0.5, 0.5}, {{1, 0.04}, {0.25, 0.004}});
    EXPECT_EQ(heavy.ReplayMarkerRadius, (std::vector<std::int32_t>{80, 40}));
    // The star and two planets of its own mass all get the star's marker.
    const ReplayGeometry triple = FitScaleAndOrigin(box, {0.04, 0.5, 0.5}, {{1, 0.04}, {1, 0.001}, {1, 0.001}});
    EXPECT_EQ(triple.ReplayMarkerRadius, (std::vector<std::int32_t>{80, 80, 80}));
}

double Distance(tessmoor::CanvasPoint p, double x, double y) { return std::hypot(p.x - x, p.y - y); }

TEST(PrintedConic, CircleIsFiveHundredChordsAtTheRadiusAndNoApseLine) {
    RecordingCanvas page(4000, 4000, 2.4);
    const ReplayGeometry g = FitScaleAndOrigin({0, 0, 4000, 4000}, {0.125, 0.5, 0.5}, kDefaultBodies);
    // Distance 1, speed 1 across the radius: the circle of 500 pixels about the origin.
    PrintOsculatingOrbit(page, g, 2000, 2000, 1, 0, 0, -1);
    const auto lines = page.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 500u);
    for (const auto& op : lines) {
        EXPECT_NEAR(Distance(op.points[0], 2000, 2000), 500, 1e-6);
        EXPECT_NEAR(Distance(op.points[1], 2000, 2000), 500, 1e-6);
    }
    EXPECT_EQ(page.count(OpKind::circle), 0u);
    // The first chord starts at the planet, (1, 0) AU: right of the origin.
    EXPECT_NEAR(lines[0].points[0].x, 2500, 1e-6);
    EXPECT_NEAR(lines[0].points[0].y, 2000, 1e-6);
}

TEST(PrintedConic, EllipseReachesItsApsesAndRingsTheEmptyFocus) {
    RecordingCanvas page(4000, 4000, 2.4);
    const ReplayGeometry g = FitScaleAndOrigin({0, 0, 4000, 4000}, {0.125, 0.5, 0.5}, kDefaultBodies);
    // At apocentre 1 AU with 0.8 of the circular speed: a = 1 / (2 - 0.64), pericentre 2a - 1.
    PrintOsculatingOrbit(page, g, 2000, 2000, 0, 1, 0.8, 0);
    const double a = 1 / (2 - 0.64);
    const auto lines = page.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 501u);  // 500 chords and the apse line
    double nearest = 1e9, farthest = 0;
    for (std::size_t i = 0; i < 500; ++i) {
        nearest = std::min(nearest, Distance(lines[i].points[0], 2000, 2000));
        farthest = std::max(farthest, Distance(lines[i].points[0], 2000, 2000));
    }
    EXPECT_NEAR(farthest, 500, 1e-6);
    EXPECT_NEAR(nearest, (2 * a - 1) * 500, 2.0);
    const auto rings = page.opsOfKind(OpKind::circle);
    ASSERT_EQ(rings.size(), 1u);
    // The empty focus lies apocentre - pericentre from the star towards the apocentre: straight up.
    EXPECT_NEAR(rings[0].points[0].x, 2000, 1e-6);
    EXPECT_NEAR(rings[0].points[0].y, 2000 - (1 - (2 * a - 1)) * 500, 1e-6);
    EXPECT_DOUBLE_EQ(rings[0].radius, 24);  // 0.4 x planet 1's marker of 60
}

TEST(PrintedConic, NothingForAtRestUnboundOrTooWide) {
    RecordingCanvas page(4000, 4000, 2.4);
    const ReplayGeometry g = FitScaleAndOrigin({0, 0, 4000, 4000}, {0.125, 0.5, 0.5}, kDefaultBodies);
    PrintOsculatingOrbit(page, g, 2000, 2000, 1, 0, 0, 0);
    PrintOsculatingOrbit(page, g, 2000, 2000, 1, 0, 0, 1.5);      // v^2 r above 2
    PrintOsculatingOrbit(page, g, 2000, 2000, 1, 0, 0, 1.40);     // a = 1 / 0.04 = 25 AU
    EXPECT_TRUE(page.ops().empty());
}

TEST(PrintedStar, RaysAndRings) {
    RecordingCanvas page(4000, 4000, 2.4);
    const ReplayGeometry g = FitScaleAndOrigin({0, 0, 4000, 4000}, {0.125, 0.5, 0.5}, kDefaultBodies);
    PrintStarSymbol(page, g, 1000, 1000, 2);
    const auto lines = page.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].state.penWidth, 3);
    EXPECT_EQ(lines[0].points[0].x, 880);  // from r0 = 120 ...
    EXPECT_EQ(lines[0].points[1].x, 760);  // ... to 2 r0 on the left
    EXPECT_EQ(lines[4].state.penWidth, 2);
    const auto rings = page.opsOfKind(OpKind::circle);
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_EQ(rings[0].radius, 118);
    EXPECT_EQ(rings[1].radius, 121);
    EXPECT_EQ(rings[2].radius, 120);
    EXPECT_EQ(rings[3].radius, 117);
    page.forgetOps();
    PrintStarSymbol(page, g, 1000, 1000, 1);
    EXPECT_EQ(page.count(OpKind::circle), 2u);
}

}  // namespace
}  // namespace planetsystem
