// The scene's scale and layout: the worked numbers of a 600 x 400 picture, the envelope family,
// a list of escaping launches only, and the marker bounds.

#include "ballistics/draw/scene_geometry.h"
#include "ballistics/draw/sky_palette.h"
#include "ballistics/draw/tests/launch_builders.h"
#include "ballistics/model/launch_list.h"
#include "ballistics/model/scene_extent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ballistics {
namespace {

// Leaves drag at launchOf's default of zero, so every launch here follows its drag-free orbit.
LaunchRecord launch(double place, double height, double speed, double direction) {
    return launchOf(place, height, speed, direction);
}

// The list, with its last launch left entered (the envelope follows the entered launch).
BallisticModel modelWith(const std::vector<LaunchRecord>& launches) {
    BallisticModel m;
    // Loads the default launches first and then replaces them with the list, the same order the
    // page tests' fixture uses.
    LoadDefaultLaunches(m);
    ReplaceLaunches(m, launches);
    return m;
}

// A scene box by its edges in the upright frame, with the spans they make.
SceneExtent boxWithEdges(float right, float top, float left, float bottom) {
    SceneExtent e;
    e.Right = right;
    e.Top = top;
    e.Left = left;
    e.Bottom = bottom;
    // The fitting reads SpanX and SpanY as well as the edges, so they are kept in step:
    // boxWithEdges(3, 2, -1, -2) gives spans 4 and 4.
    e.SpanX = right - left;
    e.SpanY = top - bottom;
    return e;
}

// With a default extent, the diagonal is sqrt(600² + 400²) ≈ 721.11. The dial's centre is 32
// pixels in from the right edge (600 - 32 = 568) and 32 down from the top.
TEST(SceneGeometry, APictureOf600By400HasTheDialAndArrowOfTheWorkedExample) {
    const SceneGeometry g = FitSceneGeometry(600, 400, SceneExtent{});
    EXPECT_NEAR(g.Diagonal, 721.11, 0.01);
    EXPECT_EQ(g.DialRadius, 20);
    EXPECT_EQ(g.DialCentreX, 568);
    EXPECT_EQ(g.DialCentreY, 32);
    EXPECT_EQ(g.ArrowHeadLength, 10);  // nearest(21.6) = 22, capped at 10
    EXPECT_EQ(g.ArrowHalfWidth, 3);
}

TEST(SceneGeometry, TheMarkRadiusStaysWithinFourToSevenWhateverTheScale) {
    // Five spans from 1e-7 to 500 on three square sides make fifteen fits, from the smallest scale
    // to the largest, and none may leave 4..7.
    for (const float span : {1e-7f, 0.01f, 0.2f, 5.0f, 500.0f}) {
        for (const int side : {60, 400, 3000}) {
            const SceneExtent e = boxWithEdges(span / 2, span / 2, -span / 2, -span / 2);
            const SceneGeometry g = FitSceneGeometry(side, side, e);
            EXPECT_GE(g.MarkRadius, 4) << span << " " << side;
            EXPECT_LE(g.MarkRadius, 7) << span << " " << side;
        }
    }
}

TEST(SceneGeometry, TheBoxFillsNinetyPerCentOfTheLimitingSideAndIsCentred) {
    SceneExtent e = boxWithEdges(3, 2, -1, -2);  // spans 4 and 4
    e.PortraitLayout = true;
    // The scale is 0.9 × 300 / 4 = 67.5. The box's x centre, (3 + -1) / 2 = 1, lands on pixel 150,
    // so OriginX = 150 - 67.5. Its y centre, 0, lands on the middle row, 300.
    const SceneGeometry g = FitSceneGeometry(300, 600, e);
    EXPECT_FLOAT_EQ(g.OrbitScale, 0.9f * 300 / 4);  // width-limited
    EXPECT_FLOAT_EQ(g.OriginX, 150 - 1 * g.OrbitScale);
    EXPECT_FLOAT_EQ(g.OriginY, 300);
    e.PortraitLayout = false;  // turned a quarter: model x = -upright y, model y = upright x
    // Turned, the upright centre (1, 0) becomes model (0, 1). Pixel y = OriginY - 67.5 must equal
    // 150, which gives OriginY = 217.5.
    const SceneGeometry t = FitSceneGeometry(600, 300, e);
    EXPECT_FLOAT_EQ(t.OrbitScale, 0.9f * 300 / 4);
    EXPECT_FLOAT_EQ(t.OriginX, 300);
    EXPECT_FLOAT_EQ(t.OriginY, 150 + 1 * t.OrbitScale);
}

TEST(SceneGeometry, ThePrintedFigureIsFittedIntoItsBoxWithMarksBoundByItsSmallerSide) {
    SceneExtent e = boxWithEdges(2, 1, -2, -1);  // spans 4 and 2
    e.SpeedScale = 1.25;
    e.PagePortraitLayout = true;
    // The clip edges are the box's own edges: 500 + 3000 = 3500 and 800 + 2000 = 2800. The box's
    // centre (2000, 1800) holds the model origin. ArrowScale is 0.4 × 3000 / 1.25 = 960.
    const PageGeometry p = FitPageGeometry(FigureBox{500, 800, 3000, 2000}, e);
    EXPECT_EQ(p.ClipRight, 3500);
    EXPECT_EQ(p.ClipLeft, 500);
    EXPECT_EQ(p.ClipBottom, 2800);
    EXPECT_EQ(p.ClipTop, 800);
    EXPECT_FLOAT_EQ(p.OrbitScale, 0.9f * 3000 / 4);  // width-limited: 3000/2000 < 4/2
    EXPECT_FLOAT_EQ(p.OriginX, 2000);
    EXPECT_FLOAT_EQ(p.OriginY, 1800);
    EXPECT_FLOAT_EQ(p.ArrowScale, static_cast<float>(0.4 * 3000 / 1.25));
    EXPECT_EQ(p.ArrowHeadLength, 84);  // 7 per cent of the longest arrow, 0.07 x 1.25 x 960
    EXPECT_EQ(p.ArrowHalfWidth, 28);
    EXPECT_EQ(p.MarkRadius, 26);  // 0.15 x 675 = 101, above 0.013 x 2000 = 26
    EXPECT_TRUE(p.inside(501, 801));
    EXPECT_FALSE(p.inside(500, 1000));  // on the border

    // In the turned page frame ArrowScale uses 2000, the box's other side, giving 640. With the
    // spans shrunk, the mark radius stays at the cap of 26.
    e.PagePortraitLayout = false;
    e.SpanX = 0.02f;
    e.SpanY = 0.01f;
    const PageGeometry small = FitPageGeometry(FigureBox{0, 0, 3000, 2000}, e);
    EXPECT_FLOAT_EQ(small.ArrowScale, static_cast<float>(0.4 * 2000 / 1.25));
    EXPECT_EQ(small.MarkRadius, 26);
    // With huge spans, 0.15 × scale is tiny, and the radius rests on its floor of 0.003 × 2000 =
    // 6. So on a 2000-pixel side the marks stay within 6..26.
    e.SpanX = 4000;
    e.SpanY = 2000;
    EXPECT_EQ(FitPageGeometry(FigureBox{0, 0, 3000, 2000}, e).MarkRadius, 6);  // at least 0.003 x 2000
}

TEST(SceneExtentOfLaunches, ThreeEqualLaunchesFromAboveTheSurfaceFormAnEnvelopeFamily) {
    // The three launches share height and speed, and the test expects one period for all of them.
    // Launched from 0.1 above the surface, they start at radius 1.1, so the envelope's top lies
    // above 1.1.
    BallisticModel family = modelWith({launch(0, 0.1, 0.8, 20), launch(0, 0.1, 0.8, 45), launch(0, 0.1, 0.8, 70)});
    const SceneExtent e = ComputeSceneExtent(family, 600, 400, 0, 0);
    EXPECT_TRUE(e.EnvelopeCase);
    EXPECT_DOUBLE_EQ(e.LongestPeriod, family.shared.Launch(1).Period);
    EXPECT_DOUBLE_EQ(e.ShortestPeriod, family.shared.Launch(1).Period);
    // The envelope, an ellipse with foci at the centre and the launch point, reaches above the launch point.
    EXPECT_GT(e.Top, 1.1f);
    EXPECT_LE(e.Bottom, -0.1f);

    // The envelope case is refused for launches from the surface, for a list of only two launches,
    // and with autoscale off.
    BallisticModel fromSurface = modelWith({launch(0, 0, 0.8, 20), launch(0, 0, 0.8, 45), launch(0, 0, 0.8, 70)});
    EXPECT_FALSE(ComputeSceneExtent(fromSurface, 600, 400, 0, 0).EnvelopeCase);
    BallisticModel two = modelWith({launch(0, 0.1, 0.8, 20), launch(0, 0.1, 0.8, 45)});
    EXPECT_FALSE(ComputeSceneExtent(two, 600, 400, 0, 0).EnvelopeCase);
    family.shared.AutoscaleFlag = kFalse;
    EXPECT_FALSE(ComputeSceneExtent(family, 600, 400, 0, 0).EnvelopeCase);
}

TEST(SceneExtentOfLaunches, OnlyEscapingLaunchesGiveTheTenthSquareAroundTheFirstLaunchPoint) {
    // Every launch here escapes. The box is the 0.1 square around the first launch point, at
    // radius 1 + 0.5 = 1.5. Its Right is 1.5 × sin 30° = 0.75, and the fit gives 0.9 × 400 / 0.1 =
    // 3600 pixels a radius.
    BallisticModel escapes = modelWith({launch(30, 0.5, 1.5, 45), launch(60, 0.2, 1.8, 10)});
    const SceneExtent e = ComputeSceneExtent(escapes, 600, 400, 0, 0);
    EXPECT_FLOAT_EQ(e.SpanX, 0.1f);
    EXPECT_FLOAT_EQ(e.SpanY, 0.1f);
    EXPECT_FLOAT_EQ(e.EscapeRadius, 3.0f);
    EXPECT_NEAR(e.ShortestPeriod, 1.5 * std::sqrt(0.02) / 2, 1e-6);
    EXPECT_DOUBLE_EQ(e.LongestPeriod, 0.01);
    EXPECT_DOUBLE_EQ(e.SpeedScale, 1);
    EXPECT_FLOAT_EQ(e.Right, static_cast<float>(1.5 * std::sin(30 * kPi / 180)));
    const SceneGeometry g = FitSceneGeometry(600, 400, e);
    EXPECT_NEAR(g.OrbitScale, 0.9 * 400 / 0.1, 0.01);
}

TEST(SceneExtentOfLaunches, AVerticalLaunchSpansTheFallLineAndAFlatSpanBecomesATenth) {
    // With direction 0, the test expects the box to run from the surface, radius 1, up to 2a. The
    // zero x span is widened to 0.1.
    const LaunchRecord up = launch(0, 0, 0.8, 0);
    const SceneExtent e = ComputeSceneExtent(modelWith({up}), 400, 400, 0, 0);
    EXPECT_FLOAT_EQ(e.SpanX, 0.1f);
    EXPECT_FLOAT_EQ(e.Top, static_cast<float>(2 * up.SemiMajorAxis));
    EXPECT_FLOAT_EQ(e.Bottom, 1.0f);
    EXPECT_FALSE(e.PortraitLayout);  // dy > dx on a square picture: the turned frame
}

TEST(SceneExtentOfLaunches, EqualSpansOnASquarePictureTakeTheTurnedFrame) {
    // The cases show that equal spans on a square picture give false. Spans of 3 × 2 on 600 × 500
    // and of 2 × 3 on 500 × 600 give true, while 2 × 3 on 600 × 500 gives false.
    EXPECT_FALSE(ChoosePortrait(2.0f, 2.0f, 500, 500));
    EXPECT_TRUE(ChoosePortrait(3.0f, 2.0f, 600, 500));
    EXPECT_TRUE(ChoosePortrait(2.0f, 3.0f, 500, 600));
    EXPECT_FALSE(ChoosePortrait(2.0f, 3.0f, 600, 500));
}

TEST(SkyPalettes, HoldTheColoursOfEitherSky) {
    const SkyPalette dark = SkyPalette::forSky(true);
    const SkyPalette light = SkyPalette::forSky(false);
    EXPECT_EQ(dark.Sky, tessmoor::rgb(0, 0, 0));
    EXPECT_EQ(dark.PlanetFill, tessmoor::rgb(0, 0, 128));
    EXPECT_EQ(dark.traceOf(1), tessmoor::rgb(255, 255, 0));
    // traceOf(5) wraps round to Trace[0], the same colour as launch 0.
    EXPECT_EQ(dark.traceOf(5), tessmoor::rgb(255, 0, 255));
    EXPECT_EQ(light.Sky, tessmoor::rgb(255, 255, 255));
    EXPECT_EQ(light.PlanetFill, tessmoor::rgb(0, 255, 255));
    EXPECT_EQ(light.traceOf(4), tessmoor::rgb(255, 0, 0));
    EXPECT_EQ(light.Oscul, tessmoor::rgb(192, 192, 192));
}

}  // namespace
}  // namespace ballistics
