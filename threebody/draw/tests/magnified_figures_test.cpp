/*
 * Checks MagnifiedFigures, which draws the light star and heavy star close-up windows on two
 * recording canvases. The tests cover fitting each window's zoom to the start distances, the
 * captions and title that give the magnification against the main view, and redrawing the light
 * star window with its sphere circle, conic and exclusive-or markers. They also cover zooming,
 * mapping the planet into both windows, and drawing the current osculating orbit. Most tests fit a
 * window before drawing in it, because the drawing uses the fitted zoom and centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/core/recording_canvas.h"
#include "common/core/uniform_random.h"
#include "draw_test_support.h"
#include "threebody/draw/magnified_figures.h"

namespace threebody {
namespace {

using tessmoor::CanvasOp;
using tessmoor::OpKind;
using tessmoor::RecordingCanvas;
using testing::OrbitLines;
using testing::StartedState;

// Members are built in declaration order, so both canvases and the random source exist before
// `figures` is constructed with references to them. Each window is `side` pixels square, 240 by
// default.
struct Windows {
    explicit Windows(int side = 240) : light(side, side), heavy(side, side) {}
    RecordingCanvas light, heavy;
    tessmoor::UniformRandom random;
    MagnifiedFigures figures{light, heavy, random};
};

// The fitted zoom is (1/1.5) × 0.4 × side / distance. With the planet 0.24 from the light star in
// a 240-pixel window this gives 266.67 pixels a unit, centred at half the side.
TEST(MagnifiedFit, LightStarWindowFromThePlanetsStartDistance) {
    ThreeBodyState s = StartedState();
    Windows w;
    w.figures.FitLightStarWindow(s);
    EXPECT_NEAR(w.figures.Pixels().LightWinZoom, (1 / 1.5) * 0.4 * 240 / 0.24, 1e-3);  // 266.67
    EXPECT_EQ(w.figures.Pixels().LightWinSize, (PixelSize{240, 240}));
    EXPECT_EQ(w.figures.Pixels().LightWinCentre, (PixelPoint{120, 120}));
}

TEST(MagnifiedFit, PlanetAtTheLightStarKeepsOrTakesTheHeavyStarDistance) {
    ThreeBodyState s = StartedState();
    Windows w;
    w.figures.Pixels().LightWinZoom = 77;
    s.LightFrameStart.Distance = 0.005;
    s.HeavyFrameStart.Distance = 0.05;
    w.figures.FitLightStarWindow(s);
    EXPECT_EQ(w.figures.Pixels().LightWinZoom, 77.0f);
    s.HeavyFrameStart.Distance = 1.2;
    w.figures.FitLightStarWindow(s);
    EXPECT_NEAR(w.figures.Pixels().LightWinZoom, (1 / 1.5) * 0.7 * 240 / 1.2, 1e-4);
}

// The default fit gives 266.67 here as well. With the planet on the heavy star (distance 0), the
// zoom set beforehand, 55, is left unchanged.
TEST(MagnifiedFit, HeavyStarWindowWithThePlanetOnTheHeavyStarKeepsItsZoom) {
    ThreeBodyState s = StartedState();
    Windows w;
    w.figures.FitHeavyStarWindow(s);
    EXPECT_NEAR(w.figures.Pixels().HeavyWinZoom, (1 / 1.5) * 0.4 * 240 / 0.24, 1e-3);
    w.figures.Pixels().HeavyWinZoom = 55;
    s.LightFrameStart.Distance = 0.01;
    s.HeavyFrameStart.Distance = 0;
    w.figures.FitHeavyStarWindow(s);
    EXPECT_EQ(w.figures.Pixels().HeavyWinZoom, 55.0f);
}

// The title is taken as the last text call, or an empty string if there was none.
std::string TitleText(const RecordingCanvas& c) {
    const auto texts = c.opsOfKind(OpKind::text);
    return texts.empty() ? std::string() : texts.back().text;
}

struct LabelCase {
    const char* name;
    int selectedView;
    float singleScale, lightPaneScale, heavyPaneScale;
    bool decimalComma;
    std::string lightCaption, lightTitle, heavyCaption;
};

class MagnifiedLabels : public ::testing::TestWithParam<LabelCase> {};

// Zoom 266.67 in both windows.
TEST_P(MagnifiedLabels, ShowTheMagnificationOverTheMainView) {
    const LabelCase& c = GetParam();
    ThreeBodyState s = StartedState();
    // Only the selected view is switched on, so the caption's ratio is taken against that view's
    // scale.
    s.ViewFlags.fill(kFalse);
    s.ViewFlags[static_cast<std::size_t>(c.selectedView)] = kTrue;
    Windows w;
    w.figures.Pixels().SingleViewScale = c.singleScale;
    w.figures.Pixels().LightPaneScale = c.lightPaneScale;
    w.figures.Pixels().HeavyPaneScale = c.heavyPaneScale;
    s.Print.DecimalCommaFlag = c.decimalComma;
    w.figures.FitLightStarWindow(s);
    w.figures.FitHeavyStarWindow(s);
    EXPECT_EQ(w.figures.LabelLightStarWindow(s), c.lightCaption);
    EXPECT_EQ(TitleText(w.light), c.lightTitle);
    EXPECT_EQ(w.figures.LabelHeavyStarWindow(s), c.heavyCaption);
}

// The ratios are zoom over the main view's scale. In a single view 266.67 / 138.71 gives 1.92. In
// the heavy-and-light view the light pane (100) gives 2.67 and the heavy pane (50) gives 5.33. A
// scale of 0 is shown as 0.0, and the decimal-comma flag swaps the point for a comma.
INSTANTIATE_TEST_SUITE_P(
    Views, MagnifiedLabels,
    ::testing::Values(
        LabelCase{"SingleView", view::Helio, 138.71f, 100, 50, false, "Система 2-й звезды (1.92 : 1)",
                  "Система легкой звезды (1.92 : 1)", "Система 1-й звезды (1.92 : 1)"},
        LabelCase{"DecimalComma", view::Cen, 138.71f, 100, 50, true, "Система 2-й звезды (1,92 : 1)",
                  "Система легкой звезды (1,92 : 1)", "Система 1-й звезды (1,92 : 1)"},
        LabelCase{"HeavyAndLightView", view::HelGeo, 138.71f, 100, 50, false, "Система 2-й звезды (2.67 : 1)",
                  "Система легкой звезды (2.67 : 1)", "Система 1-й звезды (5.33 : 1)"},
        LabelCase{"ViewNotScaledYet", view::Helio, 0, 0, 0, false, "Система 2-й звезды (0.0 : 1)",
                  "Система легкой звезды (0.0 : 1)", "Система 1-й звезды (0.0 : 1)"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

// With a light sky the strip behind the title is painted in SkyColor. The light window's strip is
// the text height plus 3 pixels deep, the heavy window's is 20 pixels, and the title sits at (5,
// 0) in the outline colour.
TEST(MagnifiedLabels, TitleStripInTheSkyAndTheTitleInTheOutlineColour) {
    ThreeBodyState s = StartedState();
    s.DarkSkyFlag = kFalse;
    s.SkyColor = tessmoor::colors::white;
    Windows w;
    w.figures.LabelLightStarWindow(s);
    w.figures.LabelHeavyStarWindow(s);
    const CanvasOp lightStrip = w.light.opsOfKind(OpKind::box).back();
    EXPECT_EQ(lightStrip.color, tessmoor::colors::white);
    EXPECT_DOUBLE_EQ(lightStrip.points[1].y, w.light.textHeight("R") + 3);
    EXPECT_DOUBLE_EQ(w.heavy.opsOfKind(OpKind::box).back().points[1].y, 20);
    const CanvasOp title = w.light.opsOfKind(OpKind::text).back();
    EXPECT_EQ(title.color, s.OutlineColor);
    EXPECT_EQ(title.points[0], (tessmoor::CanvasPoint{5, 0}));
}

std::size_t DashedCircles(const RecordingCanvas& c) {
    std::size_t n = 0;
    for (const CanvasOp& op : c.opsOfKind(OpKind::circle)) n += op.state.penStyle == tessmoor::PenStyle::dashed;
    return n;
}

// Each mass ratio rebuilds the state and the windows. Ratios 0.2 and 0.01 draw one dashed sphere
// circle round the light star, while 0.3 draws none. At 0.01 no conic is drawn, whereas the others
// draw its 500 lines.
TEST(MagnifiedRedraw, SphereCircleForALightCompanionAndNoConicWhenItHardlyWeighs) {
    for (const auto& [ratio, dashed, conicLines] : {std::tuple{0.2, 1u, 500u}, std::tuple{0.3, 0u, 500u},
                                                      std::tuple{0.01, 1u, 0u}}) {
        SCOPED_TRACE(ratio);
        ThreeBodyState s = StartedState();
        s.MassRatio = ratio;
        ComputeMassShares(s);
        InitialStateFromInputs(s);
        ResetSimulationState(s);
        Windows w;
        w.figures.Pixels().LightDiscRadius = 8;
        w.figures.FitLightStarWindow(s);
        w.figures.RedrawLightStarWindow(s);
        EXPECT_EQ(DashedCircles(w.light), dashed);
        if (dashed != 0) {
            const auto circles = w.light.opsOfKind(OpKind::circle);
            // The sphere circle is the first circle drawn, with radius ratio^0.4 units times the
            // zoom, rounded.
            EXPECT_EQ(circles.front().radius, std::lround(std::pow(ratio, 0.4) * w.figures.Pixels().LightWinZoom));
        }
        EXPECT_EQ(OrbitLines(w.light, s), conicLines);
    }
}

TEST(MagnifiedRedraw, StartMarkUnderThePlanetAndMarkersInExclusiveOr) {
    ThreeBodyState s = StartedState();
    Windows w;
    w.figures.Pixels().LightDiscRadius = 8;
    w.figures.Pixels().PlanetDiscRadius = 6;
    w.figures.Pixels().PlanetRingRadius = 7;
    w.figures.Pixels().PortraitFlag = kTrue;
    w.figures.FitLightStarWindow(s);
    // The redraw returns the same caption that labelling the window gives.
    EXPECT_EQ(w.figures.RedrawLightStarWindow(s), w.figures.LabelLightStarWindow(s));
    // With a disc radius of 8, the symbol records 8 and 9.
    EXPECT_EQ(w.figures.Pixels().LightWinSymbol, (std::array<std::int32_t, 2>{8, 9}));
    EXPECT_EQ(w.figures.Pixels().LightWinPlanet, w.figures.Pixels().LightWinPlanetPrev);
    // The planet 0.24 above the light star at 266.67 pixels a unit: 64 pixels above the centre.
    EXPECT_EQ(w.figures.Pixels().LightWinPlanet, (PixelPoint{120, 56}));
    const auto xor_ = testing::CallsInMode(w.light.ops(), tessmoor::DrawMode::exclusiveOr);
    ASSERT_EQ(xor_.size(), 8u + 2u + 2u) << "rays, the star's disc and ring, the planet's disc and ring";
    bool startMark = false;
    for (const CanvasOp& op : w.light.opsOfKind(OpKind::circle)) {
        // The start mark is a solid circle in copy mode at the planet's start pixel, so it sits
        // under the exclusive-or markers and is not erased when they are redrawn.
        startMark |= op.state.drawMode == tessmoor::DrawMode::copy && op.state.fillColor == s.MarkFillColor &&
                     op.points[0] == tessmoor::CanvasPoint{120, 56};
    }
    EXPECT_TRUE(startMark);
}

// Zooming in multiplies the zoom by 1.25 and zooming out divides it back, which is exact only to
// float precision. A zoom of 0 stays 0.
TEST(MagnifiedZoom, InAndOutReturnsUpToSinglePrecision) {
    ThreeBodyState s = StartedState();
    Windows w;
    w.figures.FitLightStarWindow(s);
    const float start = w.figures.Pixels().LightWinZoom;
    w.figures.Zoom(s, AuxStar::Light, ZoomDirection::In);
    EXPECT_FLOAT_EQ(w.figures.Pixels().LightWinZoom, start * 1.25f);
    w.figures.Zoom(s, AuxStar::Light, ZoomDirection::Out);
    EXPECT_NEAR(w.figures.Pixels().LightWinZoom, start, 1e-4);
    w.figures.Pixels().HeavyWinZoom = 0;
    w.figures.Zoom(s, AuxStar::Heavy, ZoomDirection::In);
    EXPECT_EQ(w.figures.Pixels().HeavyWinZoom, 0.0f);
}

// In portrait, offsets map directly: the light window gives (120 + 0.1 × 100, 120 - 0.2 × 100) =
// (130, 100). In landscape the figure is turned a quarter turn: x = 120 - 0.2 × 100 = 100 and y =
// 120 - 0.1 × 100 = 110. The heavy window at zoom 10 likewise gives (103, 114) and (104, 107).
TEST(MagnifiedMapping, TurnsWithTheMainViews) {
    ThreeBodyState s = StartedState();
    Windows w;
    w.figures.Pixels().LightWinCentre = {120, 120};
    w.figures.Pixels().LightWinZoom = 100;
    s.PlanetFromLight = {0.1, 0.2};
    s.PlanetFromHeavy = {0.3, -0.4, 0, 0};
    w.figures.Pixels().HeavyWinCentre = {100, 110};
    w.figures.Pixels().HeavyWinZoom = 10;
    w.figures.Pixels().PortraitFlag = kTrue;
    w.figures.MapPlanet(s);
    EXPECT_EQ(w.figures.Pixels().LightWinPlanet, (PixelPoint{130, 100}));
    EXPECT_EQ(w.figures.Pixels().HeavyWinPlanet, (PixelPoint{103, 114}));
    w.figures.Pixels().PortraitFlag = kFalse;
    w.figures.MapPlanet(s);
    EXPECT_EQ(w.figures.Pixels().LightWinPlanet, (PixelPoint{100, 110}));
    EXPECT_EQ(w.figures.Pixels().HeavyWinPlanet, (PixelPoint{104, 107}));
}

TEST(MagnifiedOsculatingOrbit, OnlyForABoundPlanetAndUnderItsMarker) {
    ThreeBodyState s = StartedState();
    Windows w;
    w.figures.FitLightStarWindow(s);
    w.figures.FitHeavyStarWindow(s);
    w.figures.RedrawLightStarWindow(s);
    // The recorded calls are cleared so that only the osculating orbit call's drawing is checked.
    w.light.forgetOps();
    EXPECT_TRUE(w.figures.DrawCurrentOsculatingOrbit(s, AuxStar::Light));
    EXPECT_EQ(OrbitLines(w.light, s), 500u);
    // Every marker call appears twice, once to lift the marker and once to put it back over the
    // conic, so no exclusive-or call is left standing.
    EXPECT_TRUE(testing::StandingXorCalls(w.light.ops()).empty()) << "the marker is lifted and put back";
    // At the default start the planet is not bound about the heavy star, so nothing is drawn and
    // the call returns false.
    EXPECT_FALSE(w.figures.DrawCurrentOsculatingOrbit(s, AuxStar::Heavy)) << "unbound about the heavy star";
}

}  // namespace
}  // namespace threebody
