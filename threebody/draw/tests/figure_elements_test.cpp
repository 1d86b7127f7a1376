#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/core/recording_canvas.h"
#include "draw_test_support.h"
#include "threebody/draw/conic.h"
#include "threebody/draw/figure_elements.h"

namespace threebody {
namespace {

using tessmoor::OpKind;
using testing::StartedState;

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
    EXPECT_EQ(m.ToPixel(NAN, 0), (PixelPoint{0, 214}));
}

TEST(BodiesInFrame, EachFrameHasItsBodyAtTheOrigin) {
    ThreeBodyState s = StartedState();
    s.StarSeparation = {0.6, 0.8};
    s.TestBodyState = {0.1, 0.2, 0, 0};
    s.PlanetFromHeavy = {0.3, 0.5, 0, 0};
    s.PlanetFromLight = {-0.3, -0.3};
    const FrameBodies cm = BodiesInFrame(s, PaneFrame::Centre);
    EXPECT_DOUBLE_EQ(cm.Heavy.x, -s.LightShare * 0.6);
    EXPECT_DOUBLE_EQ(cm.Heavy.y, -s.LightShare * 0.8);
    EXPECT_DOUBLE_EQ(cm.Light.x, s.HeavyShare * 0.6);
    EXPECT_DOUBLE_EQ(cm.Light.y, s.HeavyShare * 0.8);
    EXPECT_EQ(cm.Planet, (Vec2{0.1, 0.2}));
    const FrameBodies heavy = BodiesInFrame(s, PaneFrame::Heavy);
    EXPECT_EQ(heavy.Heavy, (Vec2{0, 0}));
    EXPECT_EQ(heavy.Light, (Vec2{0.6, 0.8}));
    EXPECT_EQ(heavy.Planet, (Vec2{0.3, 0.5}));
    const FrameBodies light = BodiesInFrame(s, PaneFrame::Light);
    EXPECT_EQ(light.Heavy, (Vec2{-0.6, -0.8}));
    EXPECT_EQ(light.Light, (Vec2{0, 0}));
    EXPECT_EQ(light.Planet, (Vec2{-0.3, -0.3}));
}

TEST(ClippedSegment, FarEndsKeepTheSegmentsDirection) {
    tessmoor::RecordingCanvas c;
    DrawClippedSegment(c, {100, 100}, {1e6, 100}, tessmoor::colors::red);
    DrawClippedSegment(c, {100, 100}, {1e6 + 100, 1e6 + 100}, tessmoor::colors::red);
    DrawClippedSegment(c, {-1e6, 5}, {1e6, 5}, tessmoor::colors::red);
    DrawClippedSegment(c, {1e6, 1e6}, {2e6, 1e6}, tessmoor::colors::red);  // wholly outside
    const auto lines = c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points[1], (tessmoor::CanvasPoint{32767, 100}));
    EXPECT_EQ(lines[1].points[1], (tessmoor::CanvasPoint{32767, 32767}));
    EXPECT_EQ(lines[2].points[0], (tessmoor::CanvasPoint{-32768, 5}));
    EXPECT_EQ(lines[2].points[1], (tessmoor::CanvasPoint{32767, 5}));
}

double Distance(Vec2 a) { return std::hypot(a.x, a.y); }

TEST(OsculatingConic, CircularOrbitIsACircleWithoutApseLine) {
    // r = 0.5, V = 1/sqrt(r) at right angles to the radius, counter-clockwise.
    const double r = 0.5, v = 1 / std::sqrt(r);
    const auto conic = ComputeOsculatingConic({0.3, 0.4, -0.8 * v, 0.6 * v}, ConicLimits{});
    ASSERT_TRUE(conic);
    EXPECT_EQ(conic->Eccentricity, 0.0);
    EXPECT_FALSE(conic->HasApses);
    for (const Vec2& p : conic->Points) EXPECT_NEAR(Distance(p), r, 1e-12);
    EXPECT_NEAR(conic->Points[0].x, 0.3, 1e-12);
    EXPECT_NEAR(conic->Points[0].y, 0.4, 1e-12);
}

TEST(OsculatingConic, CircleDrawnWithoutApseLineOrFocus) {
    ThreeBodyState s = StartedState();
    tessmoor::RecordingCanvas c(400, 400);
    const PaneMapping m{{200, 200}, 100, true};
    const double v = 1 / std::sqrt(0.5);
    ASSERT_TRUE(DrawOsculatingOrbit(c, s, m, ConicStyle{}, {0, 0.5, -v, 0}));
    EXPECT_EQ(c.count(OpKind::circle), 0u) << "no empty focus";
    const auto lines = c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 500u) << "the curve alone, no apse line";
    for (const auto& line : lines) {
        for (const auto& p : line.points) EXPECT_NEAR(std::hypot(p.x - 200, p.y - 200), 50, 1e-9);
        EXPECT_EQ(line.color, s.OrbitColor);
    }
    const auto dots = c.opsOfKind(OpKind::point);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].points[0], (tessmoor::CanvasPoint{200, 150}));
    EXPECT_EQ(dots[0].color, s.OutlineColor);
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
    const Vec2 step{conic->Points[1].x - p.x, conic->Points[1].y - p.y};
    const double alongVelocity = (step.x * p.vx + step.y * p.vy) / (Distance(step) * std::hypot(p.vx, p.vy));
    EXPECT_GT(alongVelocity, 0.99);
    double nearest = 1e9, farthest = 0;
    for (const Vec2& q : conic->Points) {
        nearest = std::min(nearest, Distance(q));
        farthest = std::max(farthest, Distance(q));
    }
    EXPECT_NEAR(nearest, a * (1 - e), 1e-3 * a);
    EXPECT_NEAR(farthest, a * (1 + e), 1e-3 * a);
    ASSERT_TRUE(conic->HasApses);
    EXPECT_NEAR(Distance(conic->Pericentre), a * (1 - e), 1e-12);
    EXPECT_NEAR(Distance(conic->Apocentre), a * (1 + e), 1e-12);
    EXPECT_NEAR(conic->Pericentre.x * conic->Apocentre.y - conic->Pericentre.y * conic->Apocentre.x, 0, 1e-12);
    EXPECT_NEAR(Distance(conic->EmptyFocus), 2 * a * e, 1e-12);
    // Energy and angular momentum of the orbit with unit attraction: -1/(2A) and sqrt(A(1-e^2)).
    const double r = std::hypot(p.x, p.y), v2 = p.vx * p.vx + p.vy * p.vy;
    EXPECT_NEAR(v2 / 2 - 1 / r, -1 / (2 * a), 1e-12);
    EXPECT_NEAR(std::abs(p.x * p.vy - p.y * p.vx), std::sqrt(a * (1 - e * e)), 1e-12);
}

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
    EXPECT_EQ(ComputeOsculatingConic(c.planet, c.limits).has_value(), c.drawn);
}

const double kCircular2 = 1 / std::sqrt(2.0);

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
    const auto slight = ComputeOsculatingConic({0, 1, 1.02, 0}, {INFINITY, 40, 0.98, 0.1});  // e = 0.0404
    ASSERT_TRUE(slight);
    EXPECT_FALSE(slight->HasApses);
    const auto shown = ComputeOsculatingConic({0, 1, 1.02, 0}, ConicLimits{});
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->HasApses);
}

TEST(OsculatingConic, LandscapePaneStillPassesThroughThePlanetsMarker) {
    ThreeBodyState s = StartedState();
    tessmoor::RecordingCanvas c(600, 400);
    const PaneMapping m{{300, 214}, 100, false};
    const PhasePoint planet{0.5, 0.2, -0.6, 1.1};
    ASSERT_TRUE(DrawOsculatingOrbit(c, s, m, ConicStyle{}, planet));
    const auto dots = c.opsOfKind(OpKind::point);
    ASSERT_EQ(dots.size(), 1u);
    const tessmoor::CanvasPoint expected = m.ToPoint(planet.x, planet.y);
    EXPECT_NEAR(dots[0].points[0].x, expected.x, 1e-9);
    EXPECT_NEAR(dots[0].points[0].y, expected.y, 1e-9);
    EXPECT_EQ(c.count(OpKind::circle), 1u) << "the empty focus";
    EXPECT_EQ(c.state().fillStyle, tessmoor::FillStyle::solid);
}

TEST(StarOrbits, UnitSpeedGivesCircles) {
    ThreeBodyState s = StartedState();
    tessmoor::RecordingCanvas c(400, 400);
    const PaneMapping m{{200, 200}, 100, true};
    DrawBinaryOrbit(c, s, m, PaneFrame::Heavy);
    for (const auto& line : c.opsOfKind(OpKind::line)) {
        for (const auto& p : line.points) EXPECT_NEAR(std::hypot(p.x - 200, p.y - 200), 100, 1e-9);
    }
    c.forgetOps();
    DrawStarOrbitsAboutCM(c, s, m);
    const auto lines = c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_NEAR(std::hypot(lines[0].points[0].x - 200, lines[0].points[0].y - 200), 100 * s.HeavyShare, 1e-9);
    EXPECT_NEAR(std::hypot(lines[999].points[0].x - 200, lines[999].points[0].y - 200), 100 * s.LightShare, 1e-9);
    EXPECT_EQ(c.count(OpKind::point), 2u) << "one starting dot a curve";
}

TEST(StarOrbits, FastBinaryReachesItsFarApse) {
    ThreeBodyState s = StartedState();
    s.StarSpeed = 1.3;
    ComputeBinaryElements(s);  // e = 0.69, a = 3.2258, far apse p/(1 - e) = 5.45
    EXPECT_NEAR(BinaryOrbitRadius(s, kPi), 5.4516, 1e-4);
    tessmoor::RecordingCanvas c(400, 400);
    DrawBinaryOrbit(c, s, {{200, 200}, 10, true}, PaneFrame::Light);
    const auto lines = c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 500u);
    // The heavy star starts below the light star and goes round clockwise on the screen: first
    // to the left... its first step has x = rho sin(-2 pi/500) < 0.
    EXPECT_EQ(lines[0].points[0], (tessmoor::CanvasPoint{200, 210}));
    EXPECT_LT(lines[0].points[1].x, 200);
    EXPECT_NEAR(lines[249].points[1].y, 200 - 54.516, 1e-3);
}

TEST(StarSymbol, RaysRingsAndCoreInTheHeavyStarsColour) {
    ThreeBodyState s = StartedState();
    s.PlanetColor = tessmoor::colors::white;
    tessmoor::RecordingCanvas c;
    DrawHeavyStarSymbol(c, s, {100, 50}, RayLengths{20, 14, 7}, {10, 11, 8, 5});
    const auto lines = c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].points[0], (tessmoor::CanvasPoint{80, 50}));
    EXPECT_EQ(lines[0].points[1], (tessmoor::CanvasPoint{90, 50}));
    EXPECT_EQ(lines[7].points[0], (tessmoor::CanvasPoint{114, 64}));
    EXPECT_EQ(lines[7].points[1], (tessmoor::CanvasPoint{107, 57}));
    const auto circles = c.opsOfKind(OpKind::circle);
    ASSERT_EQ(circles.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(circles[static_cast<std::size_t>(i)].state.fillStyle, tessmoor::FillStyle::transparent);
    EXPECT_EQ(circles[3].radius, 5);
    EXPECT_EQ(circles[3].state.fillStyle, tessmoor::FillStyle::solid);
    EXPECT_EQ(circles[3].state.fillColor, tessmoor::colors::white);
    for (const auto& op : c.ops()) EXPECT_EQ(op.color, s.HeavyStarColor);
}

}  // namespace
}  // namespace threebody
