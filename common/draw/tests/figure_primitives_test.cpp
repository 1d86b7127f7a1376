// The figure primitives every orbit figure draws with: the pixel mapping, segments cut to the
// pixel range, and the osculating conic through a position and velocity.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/core/recording_canvas.h"
#include "common/draw/conic.h"
#include "common/draw/figure_elements.h"
#include "common/draw/pane_mapping.h"

namespace tessmoor {
namespace {

// One row of the mapping table: the world point, the pane's orientation and the whole pixel
// ToPixel must return; the name becomes the test's suffix.
struct MappingCase {
    const char* name;
    bool portrait;
    Vec2 world;
    PixelPoint pixel;
};

class PaneMappingTable : public ::testing::TestWithParam<MappingCase> {};

// Origin (200, 214), 10 pixels a unit.
TEST_P(PaneMappingTable, MapsToWholeSixteenBitPixels) {
    const MappingCase& c = GetParam();
    const PaneMapping m{{200, 214}, 10, c.portrait};
    EXPECT_EQ(m.ToPixel(c.world.x, c.world.y), c.pixel);
}

// With origin (200, 214) and 10 pixels a unit: portrait (1, 2) gives (210, 194), landscape (200 −
// 20, 214 − 10) = (180, 204); the halves rows round 200.5 → 200, 215.5 → 216, 199.5 → 200, 211.5 →
// 212; 1e5 units are a million pixels, held at 32767 or −32768.
INSTANTIATE_TEST_SUITE_P(
    Panes, PaneMappingTable,
    ::testing::Values(MappingCase{"PortraitXRightYUp", true, {1, 2}, {210, 194}},
                      MappingCase{"LandscapeXUpYLeft", false, {1, 2}, {180, 204}},
                      MappingCase{"PortraitNegative", true, {-3, -0.5}, {170, 219}},
                      MappingCase{"LandscapeNegative", false, {-3, -0.5}, {205, 244}},
                      MappingCase{"HalvesGoToTheEvenNeighbour", true, {0.05, -0.15}, {200, 216}},
                      MappingCase{"NegativeHalvesToo", true, {-0.05, 0.25}, {200, 212}},
                      MappingCase{"FarRightIsClampedNotWrapped", true, {1e5, 0}, {32767, 214}},
                      MappingCase{"FarDownIsClampedNotWrapped", true, {0, 1e5}, {200, -32768}},
                      MappingCase{"FarInLandscape", false, {1e5, -1e5}, {32767, -32768}},
                      MappingCase{"InfinityIsClamped", true, {-INFINITY, 0}, {-32768, 214}}),
    [](const ::testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

TEST(PaneMapping, NotANumberGivesZero) {
    const PaneMapping m{{200, 214}, 10, true};
    // Only the not-a-number coordinate becomes 0; Y is still 214, as each coordinate goes through
    // PixelValue on its own.
    EXPECT_EQ(m.ToPixel(NAN, 0), (PixelPoint{0, 214}));
}

TEST(ClippedSegment, FarEndsKeepTheSegmentsDirection) {
    RecordingCanvas c;
    DrawClippedSegment(c, {100, 100}, {1e6, 100}, colors::red);
    DrawClippedSegment(c, {100, 100}, {1e6 + 100, 1e6 + 100}, colors::red);
    DrawClippedSegment(c, {-1e6, 5}, {1e6, 5}, colors::red);
    DrawClippedSegment(c, {1e6, 1e6}, {2e6, 1e6}, colors::red);  // wholly outside
    const auto lines = c.opsOfKind(OpKind::line);
    // Three lines, as the fourth segment lies wholly beyond x = 32767; the diagonal has slope 1,
    // so its cut end is (32767, 32767), and the horizontal one is cut at both sides.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points[1], (CanvasPoint{32767, 100}));
    EXPECT_EQ(lines[1].points[1], (CanvasPoint{32767, 32767}));
    EXPECT_EQ(lines[2].points[0], (CanvasPoint{-32768, 5}));
    EXPECT_EQ(lines[2].points[1], (CanvasPoint{32767, 5}));
}

TEST(SegmentInBox, OnlyThePartInsideTheBoxIsDrawn) {
    const PixelBox box{100, 200, 300, 400};
    RecordingCanvas c;
    DrawSegmentInBox(c, {0, 300}, {500, 300}, box, colors::red);   // across
    DrawSegmentInBox(c, {200, 300}, {200, 900}, box, colors::red); // out through the bottom
    DrawSegmentInBox(c, {0, 0}, {50, 500}, box, colors::red);      // beside it
    const auto lines = c.opsOfKind(OpKind::line);
    // The box spans x 100..300 and y 200..400: the crossing segment becomes (100, 300)..(300,
    // 300), the downward one stops at y = 400, and the one at x ≤ 50 lies wholly to the left.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[0], (CanvasPoint{100, 300}));
    EXPECT_EQ(lines[0].points[1], (CanvasPoint{300, 300}));
    EXPECT_EQ(lines[1].points[1], (CanvasPoint{200, 400}));
}

// Every point of an arc, sampled along it (angles counter-clockwise, y downwards).
std::vector<CanvasPoint> ArcSamples(const CanvasOp& arc) {
    // Angles run counter-clockwise with y growing downwards, so a sample is the centre plus r cos
    // a and minus r sin a; an end angle at or below the start wraps through 2π.
    double span = arc.endAngle - arc.startAngle;
    if (span <= 0) span += 2 * kPi;
    std::vector<CanvasPoint> out;
    for (int i = 0; i <= 64; ++i) {
        const double a = arc.startAngle + span * i / 64;
        out.push_back({arc.points[0].x + arc.radius * std::cos(a), arc.points[0].y - arc.radius * std::sin(a)});
    }
    return out;
}

struct CircleInBoxCase {
    const char* name;
    CanvasPoint centre;
    double radius;
    std::size_t circles, arcs;
};

TEST(CircleInBox, AWholeCircleInsideItsArcsAcrossTheSidesAndNothingOutside) {
    const PixelBox box{100, 200, 300, 400};
    // The box is 200 × 200 about (200, 300): radius 120 passes every side (120 > 100) but not the
    // corners (about 141 away), leaving four arcs near them; radius 1000 wraps the whole box, so
    // no part of the curve is inside.
    for (const CircleInBoxCase k : {CircleInBoxCase{"inside", {200, 300}, 50, 1, 0},
                                    CircleInBoxCase{"over the left side", {100, 300}, 50, 0, 1},
                                    CircleInBoxCase{"over a corner", {300, 400}, 60, 0, 1},
                                    CircleInBoxCase{"through all four sides", {200, 300}, 120, 0, 4},
                                    CircleInBoxCase{"beside it", {600, 300}, 50, 0, 0},
                                    CircleInBoxCase{"around it", {200, 300}, 1000, 0, 0}}) {
        SCOPED_TRACE(k.name);
        RecordingCanvas c;
        // Solid fill beforehand, so the test can see that arcs are drawn transparent and that the
        // solid fill is back afterwards.
        c.setFillStyle(FillStyle::solid);
        DrawCircleInBox(c, k.centre, k.radius, box, colors::red);
        EXPECT_EQ(c.count(OpKind::circle), k.circles);
        const auto arcs = c.opsOfKind(OpKind::arc);
        ASSERT_EQ(arcs.size(), k.arcs);
        for (const CanvasOp& arc : arcs) {
            EXPECT_EQ(arc.state.fillStyle, FillStyle::transparent);
            for (const CanvasPoint p : ArcSamples(arc)) {
                // The 1e-6 slack allows for rounding where an arc starts or ends on the box's
                // edge.
                EXPECT_TRUE(p.x > box.Left - 1e-6 && p.x < box.Right + 1e-6 && p.y > box.Top - 1e-6 &&
                            p.y < box.Bottom + 1e-6)
                    << p.x << ", " << p.y;
            }
        }
        EXPECT_EQ(c.state().fillStyle, FillStyle::solid);
    }
}

double Distance(Vec2 a) { return std::hypot(a.x, a.y); }

TEST(OsculatingConic, CircularOrbitIsACircleWithoutApseLine) {
    // r = 0.5, V = 1/sqrt(r) at right angles to the radius, counter-clockwise.
    const double r = 0.5, v = 1 / std::sqrt(r);
    // (0.3, 0.4) has length 0.5 and the direction (−0.8, 0.6) is at right angles to it (−0.24 +
    // 0.24 = 0); V² = 1/r is the circular speed with unit attraction.
    const auto conic = ComputeOsculatingConic({0.3, 0.4, -0.8 * v, 0.6 * v}, ConicLimits{});
    ASSERT_TRUE(conic);
    // An exact zero is required, not merely a small value, and with it no line of apses.
    EXPECT_EQ(conic->Eccentricity, 0.0);
    EXPECT_FALSE(conic->HasApses);
    for (const Vec2& p : conic->Points) EXPECT_NEAR(Distance(p), r, 1e-12);
    EXPECT_NEAR(conic->Points[0].x, 0.3, 1e-12);
    EXPECT_NEAR(conic->Points[0].y, 0.4, 1e-12);
}

struct EllipseCase {
    const char* name;
    PhasePoint planet;
};

class OsculatingEllipse : public ::testing::TestWithParam<EllipseCase> {};

// The conic through the planet, traced in its direction of motion, with the pericentre and
// apocentre at A(1 -+ e) on the line of apses through the star and the empty focus 2Ae away.
TEST_P(OsculatingEllipse, PassesThroughThePlanetAlongItsVelocity) {
    const PhasePoint& p = GetParam().planet;
    const auto conic = ComputeOsculatingConic(p, ConicLimits{});
    ASSERT_TRUE(conic);
    const double a = conic->SemiMajor, e = conic->Eccentricity;
    EXPECT_NEAR(conic->Points[0].x, p.x, 1e-12);
    EXPECT_NEAR(conic->Points[0].y, p.y, 1e-12);
    // The first step along the curve must point within about 8° of the velocity (cosine above
    // 0.99).
    const Vec2 step{conic->Points[1].x - p.x, conic->Points[1].y - p.y};
    const double alongVelocity = (step.x * p.vx + step.y * p.vy) / (Distance(step) * std::hypot(p.vx, p.vy));
    EXPECT_GT(alongVelocity, 0.99);
    // The nearest and farthest sampled points stand in for the apses, hence the 1e-3 A tolerance
    // rather than the 1e-12 of exact values.
    double nearest = 1e9, farthest = 0;
    for (const Vec2& q : conic->Points) {
        nearest = std::min(nearest, Distance(q));
        farthest = std::max(farthest, Distance(q));
    }
    EXPECT_NEAR(nearest, a * (1 - e), 1e-3 * a);
    EXPECT_NEAR(farthest, a * (1 + e), 1e-3 * a);
    ASSERT_TRUE(conic->HasApses);
    // The eccentricity vector (V^2 - 1/r) r - (r . v) v points from the star to the pericentre;
    // each end of the line of apses and the empty focus is checked component by component, so a
    // line mirrored through the star fails.
    const double r0 = std::hypot(p.x, p.y), rv = p.x * p.vx + p.y * p.vy;
    const double speed2 = p.vx * p.vx + p.vy * p.vy;
    const Vec2 ev{(speed2 - 1 / r0) * p.x - rv * p.vx, (speed2 - 1 / r0) * p.y - rv * p.vy};
    const Vec2 towardsPeri{ev.x / Distance(ev), ev.y / Distance(ev)};
    const auto expectAt = [&](Vec2 actual, double along, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(actual.x, along * towardsPeri.x, 1e-9);
        EXPECT_NEAR(actual.y, along * towardsPeri.y, 1e-9);
    };
    expectAt(conic->Pericentre, a * (1 - e), "pericentre");
    expectAt(conic->Apocentre, -a * (1 + e), "apocentre");
    expectAt(conic->EmptyFocus, -2 * a * e, "empty focus");
    EXPECT_NEAR(Distance(ev), e, 1e-12);
    // Energy and angular momentum of the orbit with unit attraction: -1/(2A) and sqrt(A(1-e^2)).
    const double r = std::hypot(p.x, p.y), v2 = p.vx * p.vx + p.vy * p.vy;
    EXPECT_NEAR(v2 / 2 - 1 / r, -1 / (2 * a), 1e-12);
    EXPECT_NEAR(std::abs(p.x * p.vy - p.y * p.vx), std::sqrt(a * (1 - e * e)), 1e-12);
}

// Both senses of motion are covered: x vy − y vx is 0.67, 0.52, 0.93 in the counter-clockwise rows
// and −0.84, −0.75 in the clockwise ones; for the first, V²/2 − 1/r ≈ 0.785 − 1.857, so A ≈ 0.466.
INSTANTIATE_TEST_SUITE_P(
    Orbits, OsculatingEllipse,
    ::testing::Values(EllipseCase{"OutwardCounterClockwise", {0.5, 0.2, -0.6, 1.1}},
                      EllipseCase{"InwardCounterClockwise", {0.5, 0.2, -1.1, 0.6}},
                      EllipseCase{"OutwardClockwise", {-0.3, 0.6, 1.2, 0.4}},
                      EllipseCase{"InwardClockwise", {-0.3, -0.6, -0.9, 0.7}},
                      EllipseCase{"BelowTheStar", {0.1, -0.7, 1.3, 0.2}}),
    [](const ::testing::TestParamInfo<EllipseCase>& info) { return info.param.name; });

TEST(OsculatingConic, EndOfTheLatusRectumHasAFiniteAnomaly) {
    // h = o^2 - 1/g = 0 with g = 1.25 and gamma^2 = 0.2: r = 1, V^2 = 1.25.
    const double v = std::sqrt(1.25), gamma = std::sqrt(0.2), o = std::sqrt(0.8);
    // The direction (o, gamma) is a unit vector (0.8 + 0.2 = 1), so V² = 1.25 at r = 1; A = 1/(2 −
    // 1.25) = 4/3 and x vy − y vx = −√(1.25 · 0.8) = −1, so the semi-latus rectum h² = 1 equals r
    // and e = 0.5.
    const auto conic = ComputeOsculatingConic({0, 1, v * o, v * gamma}, ConicLimits{});
    ASSERT_TRUE(conic);
    for (const Vec2& p : conic->Points) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_NEAR(conic->Points[0].x, 0, 1e-12);
    EXPECT_NEAR(conic->Points[0].y, 1, 1e-12);
}

struct RefusalCase {
    const char* name;
    PhasePoint planet;
    ConicLimits limits;
    bool drawn;
};

class ConicLimitsTable : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ConicLimitsTable, DrawsWithinTheLimitsOnly) {
    const RefusalCase& c = GetParam();
    // The three V² r = 1.95 rows differ only in their limits: refused with 10 second, refused with
    // 0.9 third, drawn with 40 and 0.98; the V = 0.2 rows have A = 1/(2 − 0.04) ≈ 0.510.
    EXPECT_EQ(ComputeOsculatingConic(c.planet, c.limits).has_value(), c.drawn);
}

// At r = 2 the circular speed is 1/√2, since V² = 1/r = 0.5.
const double kCircular2 = 1 / std::sqrt(2.0);

// The first five rows fail whatever the limits: V² r = 2.25 and exactly 2 are not bound, a body at
// rest or moving along its radius has no angular momentum, and r = 0 is the star itself; the two
// distance rows differ only in r, 2 against 2.001.
INSTANTIATE_TEST_SUITE_P(
    Limits, ConicLimitsTable,
    ::testing::Values(
        RefusalCase{"Unbound", {0, 1, 1.5, 0}, {}, false},
        RefusalCase{"ParabolicIsUnbound", {0, 1, std::sqrt(2.0), 0}, {}, false},
        RefusalCase{"AtRest", {0, 1, 0, 0}, {}, false},
        RefusalCase{"Radial", {0, 1, 0, 0.5}, {}, false},
        RefusalCase{"AtTheStar", {0, 0, 1, 0}, {}, false},
        RefusalCase{"DistanceAtTheLimitIsDrawn", {0, 2, kCircular2, 0}, {2, 10, 0.9, 0.01}, true},
        RefusalCase{"DistanceBeyondTheLimit", {0, 2.001, kCircular2, 0}, {2, 10, 0.9, 0.01}, false},
        // V^2 r = 1.95: A = 1/(2 - 1.95) = 20, e = 0.95 (drawn with apses in the heavy-star
        // window only).
        RefusalCase{"SemiMajorBeyondTheLimit", {0, 1, std::sqrt(1.95), 0}, {INFINITY, 10, 0.98, 0.1}, false},
        RefusalCase{"EccentricityOfAStarPane", {0, 1, std::sqrt(1.95), 0}, {INFINITY, 40, 0.9, 0.01}, false},
        RefusalCase{"WithinTheHeavyStarWindowsLimits", {0, 1, std::sqrt(1.95), 0}, {INFINITY, 40, 0.98, 0.1}, true},
        RefusalCase{"EccentricityBeyondTheLimit", {0, 1, 0.2, 0}, {}, false},  // e = 0.96
        RefusalCase{"EccentricityWithinAWiderLimit", {0, 1, 0.2, 0}, {INFINITY, 40, 0.98, 0.1}, true}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(OsculatingConic, ApsesFromTheirThreshold) {
    // V = 1.02 at r = 1 gives V² = 1.0404, A = 1/(2 − 1.0404) ≈ 1.042 and e ≈ 0.0404; the same
    // orbit has no apses under limits ending in 0.1 and has them under the defaults.
    const auto slight = ComputeOsculatingConic({0, 1, 1.02, 0}, {INFINITY, 40, 0.98, 0.1});  // e = 0.0404
    ASSERT_TRUE(slight);
    EXPECT_FALSE(slight->HasApses);
    const auto shown = ComputeOsculatingConic({0, 1, 1.02, 0}, ConicLimits{});
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->HasApses);
}

}  // namespace
}  // namespace tessmoor
