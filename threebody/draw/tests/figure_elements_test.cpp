/*
 * Checks the figure helpers against a recording canvas: where the three bodies sit in each pane
 * frame, the osculating conic with or without its apse line and empty focus, the binary stars'
 * orbits, and the heavy star's symbol. Each test starts from the default started state and checks
 * the recorded calls' kinds, counts, positions and colours, not pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/core/recording_canvas.h"
#include "draw_test_support.h"
#include "threebody/draw/figure_elements.h"

namespace threebody {
namespace {

using tessmoor::OpKind;
using testing::StartedState;

// In the centre-of-mass frame the heavy star sits at -LightShare times the separation and the
// light star at +HeavyShare times it. The heavy and light frames use the stored planet offsets as
// they are, and the light frame's heavy star is the negated separation.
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

// The planet starts 0.5 above the origin and moves sideways at 1/sqrt(0.5), which the test expects
// to give a circle. At 100 pixels a unit that is a circle of 50 pixels: every segment end lies on
// it, and there are 500 segments with no apse line and no focus circle.
TEST(OsculatingConic, CircleDrawnWithoutApseLineOrFocus) {
    ThreeBodyState s = StartedState();
    tessmoor::RecordingCanvas c(400, 400);
    const PaneMapping m{{200, 200}, 100, true};
    const double v = 1 / std::sqrt(0.5);
    ASSERT_TRUE(DrawOsculatingOrbit(c, s, FigurePixels{}, m, ConicStyle{}, {0, 0.5, -v, 0}));
    EXPECT_EQ(c.count(OpKind::circle), 0u) << "no empty focus";
    const auto lines = c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 500u) << "the curve alone, no apse line";
    for (const auto& line : lines) {
        for (const auto& p : line.points) EXPECT_NEAR(std::hypot(p.x - 200, p.y - 200), 50, 1e-9);
        EXPECT_EQ(line.color, s.OrbitColor);
    }
    const auto dots = c.opsOfKind(OpKind::point);
    ASSERT_EQ(dots.size(), 1u);
    // Screen y runs downward, so a planet 0.5 above the centre lands at y = 200 - 50.
    EXPECT_EQ(dots[0].points[0], (tessmoor::CanvasPoint{200, 150}));
    EXPECT_EQ(dots[0].color, s.OutlineColor);
}

// Here the conic is not a circle, so its empty focus is drawn as one filled circle. The planet's
// dot must still match the mapping's own ToPoint of the planet.
TEST(OsculatingConic, LandscapePaneStillPassesThroughThePlanetsMarker) {
    ThreeBodyState s = StartedState();
    tessmoor::RecordingCanvas c(600, 400);
    const PaneMapping m{{300, 214}, 100, false};
    const PhasePoint planet{0.5, 0.2, -0.6, 1.1};
    ASSERT_TRUE(DrawOsculatingOrbit(c, s, FigurePixels{}, m, ConicStyle{}, planet));
    const auto dots = c.opsOfKind(OpKind::point);
    ASSERT_EQ(dots.size(), 1u);
    const tessmoor::CanvasPoint expected = m.ToPoint(planet.x, planet.y);
    EXPECT_NEAR(dots[0].points[0].x, expected.x, 1e-9);
    EXPECT_NEAR(dots[0].points[0].y, expected.y, 1e-9);
    EXPECT_EQ(c.count(OpKind::circle), 1u) << "the empty focus";
    EXPECT_EQ(c.state().fillStyle, tessmoor::FillStyle::solid);
}

// At star speed 1 the binary is circular, so in the heavy frame every point lies one separation
// (100 pixels) from the centre.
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
    // About the centre of mass there are two curves of 500 segments each. Their radii scale with
    // HeavyShare and LightShare, and each curve has one starting dot.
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
    // At 10 pixels a unit in the light frame, the heavy star starts one separation below the
    // centre, at (200, 210).
    DrawBinaryOrbit(c, s, {{200, 200}, 10, true}, PaneFrame::Light);
    const auto lines = c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 500u);
    // The heavy star starts below the light star and goes round clockwise on the screen: first
    // to the left... its first step has x = rho sin(-2 pi/500) < 0.
    EXPECT_EQ(lines[0].points[0], (tessmoor::CanvasPoint{200, 210}));
    EXPECT_LT(lines[0].points[1].x, 200);
    // Segment 249 ends at step 250 of 500, half a revolution, where the star is at the far apse:
    // 5.4516 units, or 54.516 pixels above the centre.
    EXPECT_NEAR(lines[249].points[1].y, 200 - 54.516, 1e-3);
}

TEST(StarSymbol, RaysRingsAndCoreInTheHeavyStarsColour) {
    ThreeBodyState s = StartedState();
    // The core's fill is expected in PlanetColor; white makes it distinct from the star colour
    // checked below.
    s.PlanetColor = tessmoor::colors::white;
    tessmoor::RecordingCanvas c;
    DrawHeavyStarSymbol(c, s, {100, 50}, RayLengths{20, 14, 7}, {10, 11, 8, 5});
    const auto lines = c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 8u);
    // The first ray lies left of the centre at (100, 50), from 20 pixels out in to 10 pixels out.
    EXPECT_EQ(lines[0].points[0], (tessmoor::CanvasPoint{80, 50}));
    EXPECT_EQ(lines[0].points[1], (tessmoor::CanvasPoint{90, 50}));
    // The last ray is a diagonal from offset 14 in to offset 7.
    EXPECT_EQ(lines[7].points[0], (tessmoor::CanvasPoint{114, 64}));
    EXPECT_EQ(lines[7].points[1], (tessmoor::CanvasPoint{107, 57}));
    const auto circles = c.opsOfKind(OpKind::circle);
    // Three unfilled rings, then the core of radius 5 with a solid fill.
    ASSERT_EQ(circles.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(circles[static_cast<std::size_t>(i)].state.fillStyle, tessmoor::FillStyle::transparent);
    EXPECT_EQ(circles[3].radius, 5);
    EXPECT_EQ(circles[3].state.fillStyle, tessmoor::FillStyle::solid);
    EXPECT_EQ(circles[3].state.fillColor, tessmoor::colors::white);
    for (const auto& op : c.ops()) EXPECT_EQ(op.color, s.HeavyStarColor);
}

}  // namespace
}  // namespace threebody
