/*
 * Checks the main window's picture against a recording canvas. It covers the fitted scale and
 * sizes of portrait, capped and landscape pictures, both palettes, the start picture's velocity
 * arrow and predicted curves, the star count, and the sun with its axes. Each state comes from the
 * model's input and reset functions, as a window's would.
 */
#include "thirdlaw/draw/period_law_picture.h"

#include "common/core/recording_canvas.h"
#include "common/draw/sun_and_axes.h"
#include "thirdlaw/model/period_law_inputs.h"
#include "thirdlaw/model/period_law_run.h"

#include <gtest/gtest.h>

namespace thirdlaw {
namespace {

using tessmoor::OpKind;
using tessmoor::RecordingCanvas;
using tessmoor::rgb;

PeriodLawWindowState resetState(double speed, bool landscape = false) {
    PeriodLawWindowState s;
    SetFromInput(s, InputQuantity::speed, speed);
    ResetPeriodLawRun(s, landscape);
    return s;
}

TEST(PeriodLawScale, APortraitPictureOfAxisFourMatchesTheWorkedSizes) {
    PeriodLawWindowState s;
    SetDefaultOrbit(s);
    ResetPeriodLawRun(s, false);
    // Worked: a = 4 gives S = 0.45 * 400 / 4 = 45 and cy = 200 - 3 * 45 = 65. The sun radius 0.25
    // * 45 = 11.25 and the planet radius 0.25 * 12 = 3 both round below their least values.
    const PeriodLawGeometry g = FitPeriodLawScale(340, 400, s, false);
    EXPECT_EQ(g.S, 45.0f);
    EXPECT_EQ(g.cx, 170);
    EXPECT_EQ(g.cy, 65);
    EXPECT_EQ(g.SunRadius, 12);     // 11 raised to the least
    EXPECT_EQ(g.PlanetRadius, 5);   // 3 raised to the least
    EXPECT_EQ(g.MarkerRadius, 4);
    EXPECT_EQ(FitPeriodLawScale(340, 400, s, true).MarkerRadius, 4);  // CInt(0.75 * 5)
}

TEST(PeriodLawScale, LargeOrbitsKeepTheScaleOfAxisSixAndRunOutAtTheBottom) {
    PeriodLawWindowState s = resetState(1.37);  // a = 8.12
    const PeriodLawGeometry g = FitPeriodLawScale(340, 400, s, false);
    // From a = 6 on, S no longer follows a: 0.45 * 400 / 6 = 30. An axis of 6 would put the far
    // apsis 2 * 6 - 1 = 11 from the sun, at 50 + 11 * 30 = 380.
    EXPECT_EQ(g.S, static_cast<float>(0.45 * 400 / 6));
    EXPECT_EQ(g.cy, 50);  // CInt(200 - 5 * 30)
    // For a = 6 the far apsis would lie at 95 % of the height.
    EXPECT_NEAR(g.cy + 11 * static_cast<double>(g.S), 0.95 * 400, 1e-3);
}

TEST(PeriodLawScale, ALandscapePictureTurnsTheOrbitOnItsSide) {
    PeriodLawWindowState s;
    SetDefaultOrbit(s);
    ResetPeriodLawRun(s, true);
    const PeriodLawGeometry g = FitPeriodLawScale(600, 300, s, false);
    EXPECT_TRUE(g.landscape);
    // Landscape keeps the sun at mid-height and fits along the width.
    EXPECT_EQ(g.cy, 150);
    // 0.45 W / a = 67.5 would put b S = 178.6 past 0.45 H = 135, so the height bounds it.
    EXPECT_EQ(g.S, static_cast<float>(0.45 * 300 / s.SemiMinorAxis));
    // Theta = 0 lies left of the sun in landscape, so the start point shares cy at a smaller x.
    const ScreenPoint start = g.toScreen(s.planet.x, s.planet.y);
    EXPECT_LT(start.x, g.cx);
    EXPECT_EQ(start.y, g.cy);
}


TEST(PeriodLawPalette, TheLightSkyHasItsOwnColours) {
    const PeriodLawPalette light = PeriodLawPalette::forSky(false);
    EXPECT_EQ(light.background, rgb(255, 255, 255));
    EXPECT_EQ(light.planetTrace, rgb(0, 0, 0));
    EXPECT_EQ(light.referenceTrace, rgb(0, 0, 255));
    EXPECT_EQ(light.sunFill, rgb(0, 128, 128));
    EXPECT_EQ(light.brightFill, rgb(255, 0, 0));
    const PeriodLawPalette dark = PeriodLawPalette::forSky(true);
    EXPECT_EQ(dark.background, rgb(0, 0, 0));
    EXPECT_EQ(dark.sunFill, rgb(255, 128, 0));
    EXPECT_EQ(dark.brightFill, rgb(255, 255, 255));
}

// Lines of a start picture other than the two axes: the arrow's three.
std::size_t arrowLines(double speed) {
    // Stars and predicted curves are off, so the only lines are the two axes and any arrow, which
    // adds its shaft and two barbs.
    RecordingCanvas canvas(340, 400);
    PeriodLawShared shared;
    shared.StarsFlag = tessmoor::kFalse;
    PeriodLawWindowState s = resetState(speed);
    s.TheorFlag = tessmoor::kFalse;
    PeriodLawPicture picture(canvas, s, shared);
    picture.ApplySkyColors();
    picture.FitScale();
    tessmoor::UniformRandom random;
    picture.DrawStartState(random, 0);
    return canvas.count(OpKind::line) - 2;
}

TEST(PeriodLawStartPicture, AVelocityArrowIsDrawnOnlyAboveSpeedSixTenths) {
    // The threshold is strict: 0.6 itself draws no arrow.
    EXPECT_EQ(arrowLines(0.6), 0u);
    EXPECT_EQ(arrowLines(0.6001), 3u);
    EXPECT_EQ(arrowLines(1.2), 3u);
}

TEST(PeriodLawStartPicture, ThePredictedCurvesRunThroughTheStartPoint) {
    RecordingCanvas canvas(340, 400);
    PeriodLawShared shared;
    shared.StarsFlag = tessmoor::kFalse;
    PeriodLawWindowState s = resetState(1.2);
    PeriodLawPicture picture(canvas, s, shared);
    picture.ApplySkyColors();
    picture.FitScale();
    tessmoor::UniformRandom random;
    picture.DrawStartState(random, 0);
    const auto polylines = canvas.opsOfKind(OpKind::polyline);
    ASSERT_EQ(polylines.size(), 1u);
    // One polyline holds the start point, 1000 circle points and 1000 orbit points. Index 1000
    // ends the circle near 2 pi, and index 2000 ends the orbit near 4 pi.
    const auto& points = polylines[0].points;
    ASSERT_EQ(points.size(), 2001u);
    const ScreenPoint start = picture.planetPosition();
    // The circle ends near the start after one turn, and so does the orbit after its own.
    EXPECT_NEAR(points[1000].x, start.x, 1);
    EXPECT_NEAR(points[1000].y, start.y, 1);
    EXPECT_NEAR(points[2000].x, start.x, 1);
    EXPECT_NEAR(points[2000].y, start.y, 1);
    // Grey is the predicted-curve colour under either sky.
    EXPECT_EQ(polylines[0].color, rgb(128, 128, 128));
}

TEST(PeriodLawStarField, AWindowOfTheWorkedSizeDrawsFiftyFivePairs) {
    // A 6912 x 9792-twip window on a 15360-twip screen: n = 54, so 55 pairs of points.
    EXPECT_EQ(StarPairsFor(6912, 9792, 15360), 54);
    RecordingCanvas canvas(340, 400);
    PeriodLawShared shared;
    PeriodLawWindowState s = resetState(1.2);
    PeriodLawPicture picture(canvas, s, shared);
    picture.FitScale();
    tessmoor::UniformRandom random;
    picture.DrawStarField(random, 54);
    EXPECT_EQ(canvas.count(OpKind::point), 110u);
}

TEST(SunAndAxes, TheSunIsADiscWithGreyAxesOverTheWholePicture) {
    RecordingCanvas canvas(300, 200);
    // The seventh argument is the fill colour the canvas keeps afterwards, as the last check
    // shows. The vertical axis at x = 100 spans the full height and comes first; the horizontal
    // one at y = 80 spans the width.
    tessmoor::DrawSunAndAxes(canvas, 100, 80, 12, rgb(255, 128, 0), rgb(255, 255, 255), rgb(1, 2, 3));
    const auto circles = canvas.opsOfKind(OpKind::circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].radius, 12);
    EXPECT_EQ(circles[0].state.fillColor, rgb(255, 128, 0));
    EXPECT_EQ(circles[0].state.fillStyle, tessmoor::FillStyle::solid);
    EXPECT_EQ(circles[0].color, rgb(255, 255, 255));
    const auto lines = canvas.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<tessmoor::CanvasPoint>{{100, 0}, {100, 200}}));
    EXPECT_EQ(lines[1].points, (std::vector<tessmoor::CanvasPoint>{{0, 80}, {300, 80}}));
    EXPECT_EQ(lines[0].color, rgb(128, 128, 128));
    EXPECT_EQ(canvas.state().fillColor, rgb(1, 2, 3));
}

}  // namespace
}  // namespace thirdlaw
