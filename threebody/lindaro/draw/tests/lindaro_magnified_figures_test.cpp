// lindaro's side windows: the divisor of their magnification, the planet and the star grown with
// it, the axes, the sphere of influence, the labels, the conics and the fit about the planet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "lindaro_draw_test_support.h"
#include "threebody/model/sky_colors.h"

namespace threebody::testing {
namespace {

struct DivisorCase {
    const char* name;
    int selected;
    float single, heavyPane, lightPane, centrePane;
    double light, heavy;
};

class SideWindowDivisors : public ::testing::TestWithParam<DivisorCase> {};

// Builds a bare state with only the selected view flagged and fills FigurePixels by hand, so the
// divisors are checked with no sim, scene or canvas.
TEST_P(SideWindowDivisors, MeasureAgainstTheSelectedViewsScale) {
    const DivisorCase& c = GetParam();
    ThreeBodyState s;
    s.ViewFlags.fill(kFalse);
    s.ViewFlags[static_cast<std::size_t>(c.selected)] = kTrue;
    FigurePixels px;
    px.SingleViewScale = c.single;
    px.HeavyPaneScale = c.heavyPane;
    px.LightPaneScale = c.lightPane;
    px.CentrePaneScale = c.centrePane;
    EXPECT_DOUBLE_EQ(LightWindowDivisor(s, px), c.light);
    EXPECT_DOUBLE_EQ(HeavyWindowDivisor(s, px), c.heavy);
}

// In HelGeo the planet window takes the planet pane's 100 and the star window the star pane's 150.
// When the planet pane's 0.4 rounds to 0, the planet window falls back to the single view's 120,
// while the star window still takes the star pane's 0.25. HelCen gives both windows the star
// pane's 150. GeoCen gives the planet window the centre pane's 300. A GeoCen star pane of 0.5 is
// expected to fall back to 120.
INSTANTIATE_TEST_SUITE_P(
    Views, SideWindowDivisors,
    ::testing::Values(DivisorCase{"SingleView", view::Planet, 120, 150, 100, 300, 120, 120},
                      DivisorCase{"HelGeo", view::HelGeo, 120, 150, 100, 300, 100, 150},
                      DivisorCase{"HelGeoPlanetPaneRoundingToZero", view::HelGeo, 120, 0.25f, 0.4f, 300, 120, 0.25},
                      DivisorCase{"HelCen", view::HelCen, 120, 150, 100, 300, 150, 150},
                      DivisorCase{"GeoCen", view::GeoCen, 120, 150, 100, 300, 300, 150},
                      DivisorCase{"GeoCenStarPaneRoundingToZero", view::GeoCen, 120, 0.5f, 100, 300, 300, 120}),
    [](const ::testing::TestParamInfo<DivisorCase>& info) { return info.param.name; });

// Worked: 10 sqrt(400/100) = 20. A divisor of 0 returns the radius unchanged instead of dividing
// by zero.
TEST(MagnifiedRadius, GrowsWithTheSquareRootOfTheMagnification) {
    EXPECT_EQ(MagnifiedRadius(8, 100, 100), 8);
    EXPECT_EQ(MagnifiedRadius(8, 125, 100), 9) << "8 x 1.118 = 8.94";
    EXPECT_EQ(MagnifiedRadius(10, 400, 100), 20);
    EXPECT_EQ(MagnifiedRadius(10, 400, 0), 10) << "no view scaled yet: no magnification";
}

// The circles of a redraw: filled ones in exclusive-or with their fill colour.
std::vector<CanvasOp> XorDiscs(const RecordingCanvas& c, tessmoor::Color fill) {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : c.opsOfKind(OpKind::circle)) {
        // All three conditions must hold, so the transparent outline rings and any circle not
        // drawn in exclusive-or are left out.
        if (op.state.drawMode == DrawMode::exclusiveOr && op.state.fillStyle == tessmoor::FillStyle::solid &&
            op.state.fillColor == fill) {
            out.push_back(op);
        }
    }
    return out;
}

TEST(LindaroPlanetWindow, PlanetGrowsWithTheZoomAndHasNoRays) {
    LindaroScene scene(view::Helio);
    ThreeBodyState& s = scene.state();
    // Takes the last matching disc, the one drawn last. It returns -1 when there is none, so the
    // comparisons below fail instead of reading an empty vector.
    const auto planetDisc = [&] {
        const auto discs = XorDiscs(scene.light, s.LightStarColor);
        return discs.empty() ? -1.0 : discs.back().radius;
    };
    const double before = planetDisc();
    // The expected radius comes from the same FigurePixels the side window used, so the test
    // follows whatever the fit chose.
    EXPECT_EQ(before, MagnifiedRadius(scene.magnified.Pixels().LightDiscRadius, scene.magnified.Pixels().LightWinZoom, scene.magnified.Pixels().SingleViewScale));
    // The ratio check below expects one zoom step to multiply LightWinZoom by 1.25, so the radius
    // grows by sqrt(1.25), about 1.118.
    scene.magnified.Zoom(s, AuxStar::Light, ZoomDirection::In);
    scene.light.forgetOps();
    scene.magnified.RedrawLightStarWindow(s);
    EXPECT_EQ(planetDisc(), MagnifiedRadius(scene.magnified.Pixels().LightDiscRadius, scene.magnified.Pixels().LightWinZoom, scene.magnified.Pixels().SingleViewScale));
    EXPECT_NEAR(planetDisc() / before, std::sqrt(1.25), 1.1 / before) << "up to rounding";
    // The star window draws its rays as exclusive-or lines, so no such line may appear in the
    // planet window.
    for (const CanvasOp& op : scene.light.opsOfKind(OpKind::line)) {
        EXPECT_NE(op.state.drawMode, DrawMode::exclusiveOr) << "a ray";
    }
    const auto rings = OpsInColor(scene.light, OpKind::circle, s.OutlineColor);
    // The planet is drawn in LightStarColor, so the only exclusive-or disc in PlanetColor is the
    // satellite.
    EXPECT_EQ(XorDiscs(scene.light, s.PlanetColor).size(), 1u) << "the satellite";
    EXPECT_TRUE(std::any_of(rings.begin(), rings.end(), [&](const CanvasOp& op) {
        return op.radius == planetDisc() + 1 && op.state.fillStyle == tessmoor::FillStyle::transparent;
    })) << "the planet's ring";
}

// On the 240-pixel window the axes run from 2% to 98% through the centre 120. Exactly two lines
// means neither axis is split around the planet.
TEST(LindaroPlanetWindow, AxesCrossUnderThePlanet) {
    LindaroScene scene(view::Cen);
    const auto axes = OpsInColor(scene.light, OpKind::line, kAxisColor);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].points[0], (CanvasPoint{0.02 * 240, 120}));
    EXPECT_EQ(axes[0].points[1], (CanvasPoint{0.98 * 240, 120}));
    EXPECT_EQ(axes[1].points[0], (CanvasPoint{120, 0.02 * 240}));
}

// With m/M 0.1 one red dashed circle of radius round(0.1^0.4 x zoom) is drawn. With the start-up
// 1/3 no dashed circle may appear.
TEST(LindaroPlanetWindow, SphereOfInfluenceOnlyAboutALightPlanet) {
    LindaroScene light(view::Helio, [](LindaroSim& sim) { sim.state().MassRatio = 0.1; });
    ASSERT_TRUE(light.ok);
    std::vector<CanvasOp> dashed;
    for (const CanvasOp& op : light.light.opsOfKind(OpKind::circle)) {
        if (op.state.penStyle == tessmoor::PenStyle::dashed) dashed.push_back(op);
    }
    ASSERT_EQ(dashed.size(), 1u);
    EXPECT_EQ(dashed[0].color, tessmoor::rgb(255, 0, 0));
    EXPECT_EQ(dashed[0].radius, PixelValue(0.398107 * light.magnified.Pixels().LightWinZoom)) << "0.1^0.4 of the star-planet distance";
    EXPECT_EQ(light.magnified.Pixels().LightWinSphereRadius, dashed[0].radius);
    LindaroScene heavy(view::Helio);
    for (const CanvasOp& op : heavy.light.opsOfKind(OpKind::circle)) {
        EXPECT_NE(op.state.penStyle, tessmoor::PenStyle::dashed) << "m/M 1/3";
    }
}

// Setting the zoom to 4 times the single view's scale makes sqrt(4) = 2 exact. Then f = 2 Rh with
// no rounding, and the rings and core can be checked exactly.
TEST(LindaroStarWindow, SymbolGrowsWithTheZoomInTheStarsColour) {
    LindaroScene scene(view::Helio);
    ThreeBodyState& s = scene.state();
    scene.magnified.Pixels().HeavyWinZoom = 4 * scene.magnified.Pixels().SingleViewScale;
    scene.heavy.forgetOps();
    scene.magnified.RedrawHeavyStarWindow(s);
    const std::int32_t f = 2 * scene.magnified.Pixels().HeavyDiscRadius;  // the square root of 4
    EXPECT_EQ(scene.magnified.Pixels().HeavyWinSymbol, (std::array<std::int32_t, 4>{f, f + 1, PixelValue(0.75 * f), PixelValue(0.5 * f)}));
    std::vector<CanvasOp> rays;
    for (const CanvasOp& op : scene.heavy.opsOfKind(OpKind::line)) {
        if (op.state.drawMode == DrawMode::exclusiveOr) rays.push_back(op);
    }
    // Each axis line ends 2f before the centre, the same point where the left ray starts. Each
    // axis is split around the star, which gives four axis lines.
    ASSERT_EQ(rays.size(), 8u);
    for (const CanvasOp& ray : rays) EXPECT_EQ(ray.color, s.HeavyStarColor);
    const CanvasPoint centre{static_cast<double>(scene.magnified.Pixels().HeavyWinCentre.X), static_cast<double>(scene.magnified.Pixels().HeavyWinCentre.Y)};
    EXPECT_EQ(rays[0].points[0], (CanvasPoint{centre.x - 2 * f, centre.y}));
    EXPECT_EQ(rays[0].points[1], (CanvasPoint{centre.x - f, centre.y}));
    const auto axes = OpsInColor(scene.heavy, OpKind::line, kAxisColor);
    ASSERT_EQ(axes.size(), 4u);
    EXPECT_EQ(axes[0].points[1], (CanvasPoint{centre.x - 2 * f, centre.y})) << "a gap of 2f";
    std::size_t rings = 0;
    for (const CanvasOp& op : scene.heavy.opsOfKind(OpKind::circle)) {
        rings += op.color == s.HeavyStarColor && op.state.fillStyle == tessmoor::FillStyle::transparent;
    }
    EXPECT_EQ(rings, 3u) << "f, f + 1 and round(0.75 f)";
    // The core is an exclusive-or disc in PlanetColor, so two such discs appear here where the
    // planet window has one.
    EXPECT_EQ(XorDiscs(scene.heavy, s.PlanetColor).size(), 2u) << "the core, then the satellite";
}

struct LabelCase {
    const char* name;
    int selected;
    bool decimalComma;
    std::string lightCaption, lightTitle, heavyCaption, heavyTitle;
};

class LindaroSideLabels : public ::testing::TestWithParam<LabelCase> {};

// Zooms 250 and 150 over a single view of 100 and panes of 50 (star) and 60 (planet).
TEST_P(LindaroSideLabels, ShowTheMagnificationInTheirOwnWords) {
    const LabelCase& c = GetParam();
    LindaroScene scene(view::Helio);
    ThreeBodyState& s = scene.state();
    // The scene was drawn for Helio. Only the view flags change here, so the labels read the newly
    // selected view's scales while the canvases stay as drawn.
    s.ViewFlags.fill(kFalse);
    s.ViewFlags[static_cast<std::size_t>(c.selected)] = kTrue;
    s.Print.DecimalCommaFlag = c.decimalComma;
    // Worked: the single view gives 250/100 = 2.5 and 150/100 = 1.5. HelGeo divides by the panes:
    // 250/60 = 4.1666…, written 4,17, and 150/50 = 3, written 3,0.
    scene.magnified.Pixels().SingleViewScale = 100;
    scene.magnified.Pixels().HeavyPaneScale = 50;
    scene.magnified.Pixels().LightPaneScale = 60;
    scene.magnified.Pixels().LightWinZoom = 250;
    scene.magnified.Pixels().HeavyWinZoom = 150;
    // The light sky makes the pen colour black, which the colour check below relies on.
    s.DarkSkyFlag = kFalse;
    ApplySkyColors(s);
    // Forgetting the earlier ops makes the last text and box ops on each canvas the ones the
    // labels draw.
    scene.ForgetOps();
    EXPECT_EQ(scene.magnified.LabelLightStarWindow(s), c.lightCaption);
    EXPECT_EQ(scene.magnified.LabelHeavyStarWindow(s), c.heavyCaption);
    // Each title starts at (5, 0) on a strip whose bottom edge is the text height + 3.
    for (const auto& [canvas, title] : {std::pair{&scene.light, c.lightTitle}, std::pair{&scene.heavy, c.heavyTitle}}) {
        const CanvasOp text = canvas->opsOfKind(OpKind::text).back();
        EXPECT_EQ(text.text, title);
        EXPECT_EQ(text.color, s.PenColor) << "black on the light sky";
        EXPECT_EQ(text.points[0], (CanvasPoint{5, 0}));
        EXPECT_DOUBLE_EQ(canvas->opsOfKind(OpKind::box).back().points[1].y, canvas->textHeight("R") + 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, LindaroSideLabels,
    ::testing::Values(LabelCase{"SingleView", view::Helio, false, "Геоцентрич. система (2.5 : 1)",
                                "Геоцентрическая система (2.5 : 1)", "Гелиоцентрич. система (1.5 : 1)",
                                "Гелиоцентрическая система (1.5 : 1)"},
                      LabelCase{"HelGeoWithDecimalComma", view::HelGeo, true, "Геоцентрич. система (4,17 : 1)",
                                "Геоцентрическая система  (4,17 : 1)", "Гелиоцентрич. система (3,0 : 1)",
                                "Гелиоцентрическая система (3,0 : 1)"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

// A satellite circling the planet at 3 (bound, A 3): the shared side windows stop at 2.5.
TEST(LindaroSideConics, NoDistanceLimitAndTheirOwnEmptyFocus) {
    LindaroScene scene(view::Planet);
    ThreeBodyState& s = scene.state();
    // The satellite sits 3 to the right of the planet. It moves with the planet's velocity plus an
    // upward speed sqrt((1 + e)/r) sqrt(LightShare).
    const double r = 3, e = 0.2, speed = std::sqrt((1 + e) / r) * std::sqrt(s.LightShare);
    // The planet's place is HeavyShare times the star separation from the centre of mass, and its
    // velocity is HeavyShare times the relative velocity.
    const Vec2 planet{s.HeavyShare * s.StarSeparation.x, s.HeavyShare * s.StarSeparation.y};
    s.TestBodyState = {planet.x + r, planet.y, s.HeavyShare * s.RelativeVelocity.x,
                       s.HeavyShare * s.RelativeVelocity.y + speed};
    // The frame quantities are recomputed from the new state before the osculating orbit is drawn.
    UpdatePlanetFromStars(s);
    scene.light.forgetOps();
    ASSERT_TRUE(scene.magnified.DrawCurrentOsculatingOrbit(s, AuxStar::Light));
    // 501 lines in OrbitColor are expected: the curve's segments and its apses, all within the
    // window with no distance limit.
    EXPECT_EQ(OpsInColor(scene.light, OpKind::line, s.OrbitColor).size(), 501u) << "the curve and its apses";
    const auto focus = OpsInColor(scene.light, OpKind::circle, s.OrbitColor);
    ASSERT_EQ(focus.size(), 1u);
    // The empty focus is the only circle in OrbitColor. Its radius is round(0.65 Rp), at most 4.
    EXPECT_EQ(focus[0].radius, std::min(PixelValue(0.65 * scene.magnified.Pixels().PlanetDiscRadius), 4));
}

TEST(LindaroPlanetWindowFit, SatelliteAtThePlanetFitsFromItsDistanceToTheStar) {
    LindaroScene scene(view::Helio);
    ThreeBodyState& s = scene.state();
    // A satellite 0.005 from the planet is within 0.01, so the fit uses the star distance 0.05:
    // zoom = HeavyShare x 0.7 x 240 / 0.05.
    s.LightFrameStart.Distance = 0.005;
    s.HeavyFrameStart.Distance = 0.05;
    scene.magnified.FitLightStarWindow(s);
    EXPECT_NEAR(scene.magnified.Pixels().LightWinZoom, s.HeavyShare * 0.7 * 240 / 0.05, 1e-2) << "even within 0.1 of the star";
    // At 0.3 from the planet the zoom is HeavyShare x 0.4 x 240 / 0.3, from the satellite's own
    // distance.
    s.LightFrameStart.Distance = 0.3;
    scene.magnified.FitLightStarWindow(s);
    EXPECT_NEAR(scene.magnified.Pixels().LightWinZoom, s.HeavyShare * 0.4 * 240 / 0.3, 1e-3) << "else as the shared windows";
}

}  // namespace
}  // namespace threebody::testing
