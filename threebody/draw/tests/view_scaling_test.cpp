/*
 * Tests how view figures set their scale and marker sizes, and how the main and magnified windows
 * are laid out. Each test builds its canvases with Views. A ViewFigure writes its scale and radii
 * into the FigurePixels held by MagnifiedFigures, so results are read back through
 * v.magnified.Pixels(). Its pane origins, rays and start circle are read through Geometry().
 * Parameterised suites trace the marker-size rules and the window layouts case by case, each case
 * commented with its arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/core/recording_canvas.h"
#include "common/core/uniform_random.h"
#include "draw_test_support.h"
#include "threebody/draw/view_figure.h"
#include "threebody/draw/window_layout.h"

namespace threebody {
namespace {

using testing::StartedState;

// Member order matters: magnified is initialised from light, heavy and random, which must be built
// before it. Every figure made by one Views shares those magnified figures and therefore one pixel
// geometry.
struct Views {
    explicit Views(int width, int height) : first(width, height), second(width, height), light(240, 240), heavy(240, 240) {}
    tessmoor::RecordingCanvas first, second, light, heavy;
    tessmoor::UniformRandom random;
    MagnifiedFigures magnified{light, heavy, random};
    // ViewFigure cannot be copied, so this works only because returning a prvalue is guaranteed
    // copy elision.
    ViewFigure Figure(int viewIndex) { return ViewFigure(viewIndex, {&first, &second}, magnified, random); }
};

// The light and planet rings are always checked as disc + 1, so only their discs are listed. Ring2
// is given on its own because zooming can make it smaller than the heavy disc.
struct Radii {
    std::int32_t heavy, ring2, ring3, core, light, planet;
};

void ExpectRadii(const FigurePixels& px, Radii r) {
    EXPECT_EQ(px.HeavyDiscRadius, r.heavy);
    EXPECT_EQ(px.HeavyRing2Radius, r.ring2);
    EXPECT_EQ(px.HeavyRing3Radius, r.ring3);
    EXPECT_EQ(px.HeavyCoreRadius, r.core);
    EXPECT_EQ(px.LightDiscRadius, r.light);
    EXPECT_EQ(px.LightRingRadius, r.light + 1);
    EXPECT_EQ(px.PlanetDiscRadius, r.planet);
    EXPECT_EQ(px.PlanetRingRadius, r.planet + 1);
}

// The heavy-star window, 400 x 400 pixels, default parameters: s = 0.43 x 400/(1 + 0.24),
// origin (200, 200 + 14), Rh = round(9.71), R3 = round(7.5) halves to 8, Rl = round(10 x
// 0.5^0.4 = 7.58), Rp = round(5.6), start circle round(0.758 x 138.71 x 2/3 = 70.08).
TEST(DefaultScale, HeavyStarWindowOfFourHundredPixelsMatchesTheWorkedExample) {
    ThreeBodyState s = StartedState();
    Views v(400, 400);
    ViewFigure figure = v.Figure(view::Helio);
    figure.DefaultScale(s);
    // 172 is 0.43 x 400, the numerator of the worked s.
    EXPECT_FLOAT_EQ(v.magnified.Pixels().SingleViewScale, static_cast<float>(172 / 1.24));
    EXPECT_EQ(figure.Geometry().PaneOrigin[0], (PixelPoint{200, 214}));
    EXPECT_TRUE(IsSet(v.magnified.Pixels().PortraitFlag)) << "a square picture counts as portrait";
    ExpectRadii(v.magnified.Pixels(), {10, 11, 8, 5, 8, 6});
    EXPECT_EQ(figure.Geometry().StartCircleRadius, 70);
    EXPECT_EQ(figure.Geometry().Rays, (RayLengths{20, 14, 7}));
    // This MassScale is the factor 0.758 that the light disc, planet disc and start circle use in
    // the example above.
    EXPECT_NEAR(s.MassScale, std::pow(0.5, 0.4), 1e-12);
}

// scale is the first pane's pixels per unit and rule picks the heavy-disc limits. massRatio is set
// on the state before its shares are recomputed.
struct MarkerCase {
    const char* name;
    float scale;
    HeavyDiscRule rule;
    double massRatio;
    Radii radii;
    std::int32_t startCircle;
};

class MarkerSizes : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerSizes, FollowTheFirstPaneScale) {
    const MarkerCase& c = GetParam();
    ThreeBodyState s = StartedState();
    s.MassRatio = c.massRatio;
    // The shares and MassScale must be recomputed after MassRatio changes, or the light radii
    // would use the started state's ratio.
    ComputeMassShares(s);
    // A fresh geometry and pixel set, with no window, so only SetMarkerSizesFromFit's own output
    // is checked.
    ViewGeometry g;
    FigurePixels px;
    SetMarkerSizesFromFit(s, px, g, c.scale, c.rule);
    ExpectRadii(px, c.radii);
    EXPECT_EQ(g.StartCircleRadius, c.startCircle);
}

// Under the Fit rule the heavy disc is 0.07 x scale held within 8..12; CentreDefault uses 0.05 x
// scale with no upper limit. The name lambda makes each case's name its test name.
INSTANTIATE_TEST_SUITE_P(
    Fit, MarkerSizes,
    ::testing::Values(
        // 0.07 x 100 = 7 is raised to 8; light round(8 x 0.758) = 6; planet round(4.2) = 4.
        MarkerCase{"SmallScaleHoldsTheMinimum", 100, HeavyDiscRule::Fit, 0.5, {8, 9, 6, 4, 6, 4}, 51},
        // Rh = round(9.002) = 9; Rc = round(4.5) halves to 4; R3 = round(6.75); Rl = round(6.82);
        // Rp = round(0.7 x 7 = 4.9); start circle round(64.97).
        MarkerCase{"CoreRadiusHalfRoundsToEven", 128.6f, HeavyDiscRule::Fit, 0.5, {9, 10, 7, 4, 7, 5}, 65},
        // 0.07 x 400 = 28 is held to 12; R3 = round(9), Rc = round(6), Rl = round(9.09).
        MarkerCase{"LargeScaleHoldsTheMaximum", 400, HeavyDiscRule::Fit, 0.5, {12, 13, 9, 6, 9, 6}, 202},
        // The centre-of-mass window's first fit: 0.05 x 400 = 20, no upper limit.
        MarkerCase{"CentreDefaultHasNoMaximum", 400, HeavyDiscRule::CentreDefault, 0.5, {20, 21, 15, 10, 15, 10}, 202},
        // m/M = 0: k = 0, the light disc at its minimum 6, no start circle.
        MarkerCase{"ZeroMassRatio", 138.7f, HeavyDiscRule::Fit, 0.0, {10, 11, 8, 5, 6, 4}, 0}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

// In the started state's circular binary the centre-of-mass origin sits at the picture's middle: Y
// 300 of the tall 600, and X 300 of the wide 600 for GeoCen's second pane.
TEST(DefaultScale, CircularBinaryCentresTheCentreOfMassPanes) {
    ThreeBodyState s = StartedState();
    Views portrait(400, 600);
    ViewFigure cen = portrait.Figure(view::Cen);
    cen.DefaultScale(s);
    EXPECT_EQ(cen.Geometry().PaneOrigin[0].Y, 300);
    Views landscape(600, 400);
    ViewFigure geoCen = landscape.Figure(view::GeoCen);
    geoCen.DefaultScale(s);
    // A 600 x 400 picture is wider than high, so the shared portrait flag is cleared.
    EXPECT_FALSE(IsSet(landscape.magnified.Pixels().PortraitFlag));
    EXPECT_EQ(geoCen.Geometry().PaneOrigin[1].X, 300);
}

// The orientation is the figures' shared pixel geometry: the magnified windows turn their
// figure as the last main view scaled does.
TEST(DefaultScale, MagnifiedWindowsFollowTheOrientationOfTheLastViewScaled) {
    const ThreeBodyState s = StartedState();
    Views v(600, 400);
    ViewFigure wide = v.Figure(view::Helio);
    wide.DefaultScale(s);
    EXPECT_FALSE(v.magnified.Mapping(AuxStar::Light).Portrait);
    EXPECT_FALSE(v.magnified.Mapping(AuxStar::Heavy).Portrait);
    // The second pane is null: this Cen figure has one pane but shares v.magnified, so its scaling
    // turns the magnified mappings too.
    tessmoor::RecordingCanvas tallPicture(400, 600);
    ViewFigure tall(view::Cen, {&tallPicture, nullptr}, v.magnified, v.random);
    // Scaling from extents sets the orientation just as the default fit does.
    tall.ScaleFromExtents(s);
    EXPECT_TRUE(v.magnified.Mapping(AuxStar::Light).Portrait);
    EXPECT_TRUE(v.magnified.Mapping(AuxStar::Heavy).Portrait);
}

TEST(DefaultScale, LandscapeTurnsTheFigure) {
    ThreeBodyState s = StartedState();
    s.StarSpeed = 1.2;  // a = 1/(2 - 1.44) = 1.7857
    ComputeBinaryElements(s);
    Views v(600, 400);
    ViewFigure figure = v.Figure(view::Helio);
    figure.DefaultScale(s);
    const double a = s.BinarySemiMajor, b = s.BinarySemiMinor;
    // First the width fit, 0.45 x 600 / (a + 0.24); if that makes the height 2(b + 0.24) x scale
    // exceed 400, the height fit 0.43 x 400 / (b + 0.24) is used instead.
    float expected = static_cast<float>(0.45 * 600 / (a + 0.24));
    if (expected * 2 * (b + 0.24) > 400) expected = static_cast<float>(0.43 * 400 / (b + 0.24));
    EXPECT_FLOAT_EQ(v.magnified.Pixels().SingleViewScale, expected);
    // The origin is shifted (a − 1) units left of the picture's middle, at the fitted scale.
    EXPECT_EQ(figure.Geometry().PaneOrigin[0].X, PixelValue(300 - (a - 1) * expected));
    // Y stays 200 + 14, as in the square window.
    EXPECT_EQ(figure.Geometry().PaneOrigin[0].Y, 214);
}

TEST(ScaleFromExtents, FitsNinetyPercentOfTheTighterDirectionAndCentres) {
    ThreeBodyState s = StartedState();
    s.Extents[frame::Heavy] = {2.0f, 1.0f, -2.0f, -3.0f};  // dx 4, dy 4, middle (0, -1)
    Views v(400, 500);
    ViewFigure figure = v.Figure(view::Helio);
    figure.ScaleFromExtents(s);
    EXPECT_FLOAT_EQ(v.magnified.Pixels().SingleViewScale, 90.0f);  // 0.9 x 400/4: the width is tighter
    // The middle (0, −1) goes to the picture's centre (200, 250); the origin is 1 unit above it,
    // so Y is 250 − 90 = 160.
    EXPECT_EQ(figure.Geometry().PaneOrigin[0], (PixelPoint{200, 250 - 90}));
}

// With both sizes zero the scale stays 50 and only the centring runs: middle (0.5, 0.5) at (200,
// 200) gives origin X 200 − 25 = 175 and Y 200 + 25 = 225.
TEST(ScaleFromExtents, ExtentsWithoutSizeKeepTheScaleAndDivideByNothing) {
    ThreeBodyState s = StartedState();
    Views v(400, 400);
    ViewFigure figure = v.Figure(view::Helio);
    v.magnified.Pixels().SingleViewScale = 50;
    s.Extents[frame::Heavy] = {0.5f, 0.5f, 0.5f, 0.5f};
    figure.ScaleFromExtents(s);
    EXPECT_FLOAT_EQ(v.magnified.Pixels().SingleViewScale, 50.0f);
    EXPECT_EQ(figure.Geometry().PaneOrigin[0], (PixelPoint{175, 225}));
    s.Extents[frame::Heavy] = {0.5f, 2.5f, 0.5f, 0.5f};  // only y has a size: 0.9 x 400/2
    figure.ScaleFromExtents(s);
    EXPECT_FLOAT_EQ(v.magnified.Pixels().SingleViewScale, 180.0f);
}

// All four views are run on a 0 x 0 picture.
TEST(Scaling, ZeroSizePicturesGiveAZeroScaleAndDrawWithoutFault) {
    for (const int index : {view::Helio, view::Cen, view::HelGeo, view::GeoCen}) {
        SCOPED_TRACE(index);
        ThreeBodyState s = StartedState();
        Views v(0, 0);
        ViewFigure figure = v.Figure(index);
        figure.DefaultScale(s);
        // No size gives a zero scale, not a division fault.
        EXPECT_EQ(FirstPaneScale(v.magnified.Pixels(), figure.Row()), 0.0f);
        figure.ScaleFromExtents(s);
        EXPECT_EQ(FirstPaneScale(v.magnified.Pixels(), figure.Row()), 0.0f);
        // Redrawing and stepping at scale 0 must run through.
        figure.RedrawView(s);
        figure.DrawStep(s, {});
        // The heavy disc still keeps its minimum of 8.
        EXPECT_GE(v.magnified.Pixels().HeavyDiscRadius, 8);
    }
}

// Twelve zooms in push 0.07 x scale well past the Fit maximum.
TEST(Zoom, MarkersStayWithinTheirLimitsAndTheSecondRingLiesInside) {
    ThreeBodyState s = StartedState();
    Views v(400, 400);
    ViewFigure figure = v.Figure(view::Helio);
    figure.DefaultScale(s);
    const RayLengths fitted = figure.Geometry().Rays;
    for (int i = 0; i < 12; ++i) figure.Zoom(s, ZoomDirection::In);
    // The heavy disc is held at 12 while ring2 is 11, so the second ring lies inside the disc.
    EXPECT_EQ(v.magnified.Pixels().HeavyDiscRadius, 12);
    EXPECT_EQ(v.magnified.Pixels().HeavyRing2Radius, 11);
    EXPECT_EQ(v.magnified.Pixels().HeavyRing3Radius, 8) << "kept from the fit";
    EXPECT_EQ(figure.Geometry().Rays, fitted) << "the heavy-star window keeps its rays";
    // Forty zooms out bring every marker down to its minimum: heavy 8, light 6, planet 4.
    for (int i = 0; i < 40; ++i) figure.Zoom(s, ZoomDirection::Out);
    EXPECT_EQ(v.magnified.Pixels().HeavyDiscRadius, 8);
    EXPECT_EQ(v.magnified.Pixels().LightDiscRadius, 6);
    EXPECT_EQ(v.magnified.Pixels().PlanetDiscRadius, 4);
}

// The scale is forced to 1000 so that one zoom out lands on 800.
TEST(Zoom, CentreOfMassWindowRecomputesRaysAndZoomsOutAboveTwelve) {
    ThreeBodyState s = StartedState();
    Views v(400, 400);
    ViewFigure figure = v.Figure(view::Cen);
    figure.DefaultScale(s);
    v.magnified.Pixels().SingleViewScale = 1000;
    figure.Zoom(s, ZoomDirection::Out);  // 0.07 x 800 = 56: no upper limit on the way out
    EXPECT_EQ(v.magnified.Pixels().HeavyDiscRadius, 56);
    EXPECT_EQ(figure.Geometry().Rays, RaysForHeavyDisc(56));
    figure.Zoom(s, ZoomDirection::In);
    // Zooming in again holds the heavy disc to 12, since the upper limit applies only on the way
    // in.
    EXPECT_EQ(v.magnified.Pixels().HeavyDiscRadius, 12);
}

// Two thousand zooms in must leave a finite scale above 1e30.
TEST(Zoom, EndlessZoomingKeepsAFiniteScaleAndClampsPixels) {
    ThreeBodyState s = StartedState();
    Views v(400, 400);
    ViewFigure figure = v.Figure(view::Helio);
    figure.DefaultScale(s);
    for (int i = 0; i < 2000; ++i) figure.Zoom(s, ZoomDirection::In);
    EXPECT_TRUE(std::isfinite(v.magnified.Pixels().SingleViewScale));
    EXPECT_GT(v.magnified.Pixels().SingleViewScale, 1e30f);
    figure.RedrawView(s);
    // The planet 0.24 above the light star, which is 1 above the origin: far up, clamped.
    EXPECT_EQ(figure.Positions(0).Planet.Now, (PixelPoint{200, -32768}));
    // Four thousand zooms out must not underflow the scale to zero.
    for (int i = 0; i < 4000; ++i) figure.Zoom(s, ZoomDirection::Out);
    EXPECT_GT(v.magnified.Pixels().SingleViewScale, 0.0f);
}

// Each trigger is cleared before the next is set, so each is tested alone: mark count, a negative
// period count and the pre-run flag.
TEST(ScaleChoice, ExtentsAfterAPreRunOrHalfARevolution) {
    ThreeBodyState s = StartedState();
    EXPECT_FALSE(ChoosesExtentsFit(s));
    s.MarkCount = 6;
    EXPECT_TRUE(ChoosesExtentsFit(s)) << "6 of 12 marks is half a revolution";
    s.MarkCount = 0;
    s.PeriodCount = -1;
    EXPECT_TRUE(ChoosesExtentsFit(s));
    s.PeriodCount = 0;
    s.PreRunFlag = 1;
    EXPECT_TRUE(ChoosesExtentsFit(s));
}

// Window and picture rectangles are in twips; second is read only when twoPanes is set.
struct LayoutCase {
    const char* name;
    TwipsSize window;
    bool twoPanes;
    bool sideBySide;
    TwipsRect first, second;
};

class MainLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MainLayout, PlacesThePictures) {
    const LayoutCase& c = GetParam();
    const MainWindowPictures p = LayOutMainWindow(c.window, c.twoPanes);
    EXPECT_EQ(p.Count, c.twoPanes ? 2 : 1);
    EXPECT_EQ(p.SideBySide, c.sideBySide);
    EXPECT_EQ(p.Pictures[0], c.first);
    // A single-pane layout's second rectangle is not compared.
    if (c.twoPanes) {
        EXPECT_EQ(p.Pictures[1], c.second);
    }
}

// Stacked panes: 4010 high each, the second's top at 600 + 4010 + 100 = 4710. Side by side, the
// second starts at half the width, 9000 / 2 = 4500, and 9001 / 2 truncates to the same 4500.
INSTANTIATE_TEST_SUITE_P(
    Windows, MainLayout,
    ::testing::Values(LayoutCase{"SinglePane", {8000, 9000}, false, false, {120, 600, 7595, 7575}, {}},
                      LayoutCase{"TallTwoPaneWindowStacks", {8000, 9500}, true, false, {120, 600, 7660, 4010},
                                 {120, 4710, 7660, 4010}},
                      LayoutCase{"WideTwoPaneWindowPutsThemSideBySide", {9000, 9500}, true, true,
                                 {120, 600, 4260, 8095}, {4500, 600, 4260, 8095}},
                      LayoutCase{"OddHalvesDropTheRemainder", {9001, 9500}, true, true, {120, 600, 4260, 8095},
                                 {4500, 600, 4260, 8095}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// 4008 x 3972 gives 3658 x 3057, so 350 and 915 twips are taken off. A window smaller than that
// gives 0 x 0, not a negative size.
TEST(WindowLayout, MagnifiedPictureIsTheWindowLessItsFrameAndMenu) {
    EXPECT_EQ(MagnifiedPicture(kMagnifiedWindowLeast), (TwipsSize{2650, 1685}));
    EXPECT_EQ(MagnifiedPicture({4008, 3972}), (TwipsSize{3658, 3057}));
    EXPECT_EQ(MagnifiedPicture({300, 900}), (TwipsSize{0, 0}));
}

}  // namespace
}  // namespace threebody
