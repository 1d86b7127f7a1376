// Fitting the pictures to the orbits, the marker sizes and the zoom steps.

#include <gtest/gtest.h>

#include <cmath>

#include "planetsystem/draw/scaling.h"
#include "planetsystem/draw/tests/draw_test_support.h"

namespace planetsystem {
namespace {

using testing::SinglePane;
using testing::kDrawingScreenTwips;
using testing::StartedSystem;

// The zoom items as a view window runs them: the zoom, then the record's zoom exponent (one
// step for a zoom without a rectangle) and, for a single-frame picture, its norm scale.
ZoomVerdict WindowZoomIn(PlanetarySim& s, PaneView& pane, ViewPixels& px, ViewGeometry& g, const ZoomRect* rect) {
    // When ZoomSingleIn answers TooFar, this returns before the exponent and norm scale are
    // touched. A refused zoom therefore changes nothing the window writes back, and the runaway
    // test relies on that.
    const ZoomVerdict verdict = ZoomSingleIn(s, pane, px, g, rect);
    if (verdict == ZoomVerdict::TooFar) return verdict;
    // Only a menu zoom without a rectangle counts as a step of the exponent. A rectangle zoom
    // changes the scale by whatever factor the rectangle gives and leaves the exponent at 2, as
    // the rectangle test checks.
    if (!rect) ++s.ZoomExponent;
    // The norm scale is recomputed from the new pane after every accepted zoom. After the
    // quarter-width rectangle it equals the pane scale over the 400-pixel picture.
    s.ViewNormScale = NormScale(pane, g);
    return verdict;
}

// Zooming out has no verdict here: the exponent always drops by one and the norm scale follows the
// pane.
void WindowZoomOut(PlanetarySim& s, PaneView& pane, ViewPixels& px, ViewGeometry& g) {
    ZoomSingleOut(s, pane, px, g);
    --s.ZoomExponent;
    s.ViewNormScale = NormScale(pane, g);
}

// The two-pane menu zoom counts only a Done verdict, and unlike the single pane it writes no norm
// scale.
ZoomVerdict WindowTwinZoomIn(PlanetarySim& s, PaneView& a, PaneView& b, ViewPixels& px, ViewGeometry& g,
                                    bool bTakesStarDisc) {
    const ZoomVerdict verdict = ZoomTwinIn(s, a, b, px, g, bTakesStarDisc);
    if (verdict == ZoomVerdict::Done) ++s.ZoomExponent;
    return verdict;
}

void WindowTwinZoomOut(PlanetarySim& s, PaneView& a, PaneView& b, ViewPixels& px, ViewGeometry& g) {
    ZoomTwinOut(s, a, b, px, g);
    --s.ZoomExponent;
}

// The started system with one pane of `frame` scaled into a `width` x `height` picture.
struct ScaledPane {
    // The system is started for the given screen width before scaling, because the disc sizes
    // written into px depend on that width. The DiscSizes cases put the switch between 15000 and
    // 15001.
    ScaledPane(Frame frame, std::int32_t width, std::int32_t height, std::int32_t screenWidthTwips = kDrawingScreenTwips)
        : s(StartedSystem(screenWidthTwips)), pane(SinglePane(frame)) {
        ScaleSingleView(s, pane, px, g, width, height);
    }
    // Declaration order matters: the tests bind `auto& [s, pane, g, px]` by position, so
    // reordering these fields would silently rebind the names.
    PlanetarySim s;
    PaneView pane;
    ViewGeometry g;
    ViewPixels px;
};

TEST(Scaling, ExtentsOfTheDefaultSystem) {
    const PlanetarySim s = StartedSystem(kDrawingScreenTwips);
    // Planet 1: 2 / (2 / 1.15^2 - 1) = 3.90406 AU at apocentre; 1.05 times that.
    EXPECT_NEAR(HelioExtent(s), 4.09926, 1e-5);
    EXPECT_NEAR(CenterExtent(s), 3.88077, 1e-5);
    // 3.90406 + max(0.1, 1.85, 1.85)
    EXPECT_NEAR(GeoExtent(s), 5.75406, 1e-5);
    // The twin view scales a copy, because ScaleTwinView takes the system by non-const reference
    // while the single extents above read the const original.
    PlanetarySim twin = s;
    PaneView helio = SinglePane(Frame::Helio), center = SinglePane(Frame::Center);
    // Only the helio pane gets the helio pane sizes; the centre pane keeps SinglePane's.
    helio.sizes = SizesHelioPane;
    ViewGeometry g;
    ViewPixels px;
    ScaleTwinView(twin, helio, center, px, g, 361, 369);
    // The twin extents are wider than the single ones (4.29446 against 4.09926 heliocentric).
    // Their ratio 4.26885 / 4.29446 is the 0.99 that the titles test prints.
    EXPECT_NEAR(helio.Extent, 4.29446, 1e-4);
    EXPECT_NEAR(center.Extent, 4.26885, 1e-4);
    EXPECT_EQ(helio.OriginX, 180);  // 180.5 to even
    EXPECT_EQ(helio.OriginY, 184);  // 184.5 to even
}

// One screen width with the star and planet disc diameters and star symbol it must produce; the
// name becomes the test's suffix.
struct DiscCase {
    const char* name;
    std::int32_t screenWidthTwips;
    std::array<std::int16_t, 4> discs;  // star, planets 1..3
    StarSymbolSize star;
};

class DiscSizes : public ::testing::TestWithParam<DiscCase> {};

TEST_P(DiscSizes, FollowTheScreenWidth) {
    const DiscCase& c = GetParam();
    ScaledPane scaled(Frame::Helio, testing::kHelioWidth, testing::kHelioHeight, c.screenWidthTwips);
    auto& [s, pane, g, px] = scaled;
    // 0.5 * 457 / 4.09926 * 1.25^2: the star's sqrt(0.06) * 87.1 = 21 is held at the maximum.
    EXPECT_NEAR(px.ViewScale, 87.10, 0.01);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(px.DiscSizeView[i], c.discs[i]) << i;
        // On both widths every ring is exactly one pixel wider than its disc, the star's included.
        EXPECT_EQ(px.RingSizeView[i], c.discs[i] + 1) << i;
    }
    EXPECT_EQ(pane.Star, c.star);
    // All three bounds values are pushed out by twice the star symbol's outer diagonal, so the two
    // cases differ here only through the symbol.
    EXPECT_EQ(g.Bounds, (DrawBounds{-2 * c.star.DiagonalOuter, 457 + 2 * c.star.DiagonalOuter,
                                    489 + 2 * c.star.DiagonalOuter}));
    EXPECT_EQ(pane.OriginX, 228);  // 228.5 to even
    EXPECT_EQ(pane.OriginY, 254);  // 0.52 * 489
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DiscSizes,
    ::testing::Values(
        // sqrt(0.35) 9 = 5.3, sqrt(0.05) 9 = 2.0, sqrt(0.1) 9 = 2.8; rays 2 9 + 2, round(1.4 9 + 1)
        DiscCase{"Narrow", 15000, {9, 5, 2, 3}, {20, 14, 6}},
        DiscCase{"Wide", 15001, {12, 7, 3, 4}, {26, 18, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scaling, StarDiscGrowsToItsCapAndShrinksBack) {
    ScaledPane scaled(Frame::Helio, testing::kHelioWidth, testing::kHelioHeight);
    auto& [s, pane, g, px] = scaled;
    std::vector<int> discs;
    for (int step = 0; step < 3; ++step) {
        ASSERT_EQ(WindowZoomIn(s, pane, px, g, nullptr), ZoomVerdict::Done);
        discs.push_back(px.DiscSizeView[0]);
    }
    EXPECT_EQ(discs, (std::vector<int>{10, 11, 11}));  // 9 * 1.25^0.25 = 9.5 to 10; cap 9 + 2
    // The exponent starts at 2, so three counted zooms reach 5.
    EXPECT_EQ(s.ZoomExponent, 5);
    discs.clear();
    for (int step = 0; step < 4; ++step) {
        WindowZoomOut(s, pane, px, g);
        discs.push_back(px.DiscSizeView[0]);
    }
    EXPECT_EQ(discs, (std::vector<int>{10, 9, 9, 9}));  // 9 * 0.8^0.25 rounds back to 9
}

// Geo is checked as well as helio. The scale must come back exactly, while the origin may be a
// pixel off because it is rounded to whole pixels at each step.
TEST(Scaling, ZoomOutThenInComesBackToTheSameScaleAndCentre) {
    for (Frame frame : {Frame::Helio, Frame::Geo}) {
        ScaledPane scaled(frame, testing::kHelioWidth, testing::kHelioHeight);
        auto& [s, pane, g, px] = scaled;
        const PaneView before = pane;
        WindowZoomOut(s, pane, px, g);
        WindowZoomIn(s, pane, px, g, nullptr);
        EXPECT_FLOAT_EQ(pane.Scale, before.Scale);
        EXPECT_NEAR(pane.OriginX, before.OriginX, 1);
        EXPECT_NEAR(pane.OriginY, before.OriginY, 1);
        EXPECT_EQ(s.ZoomExponent, 2);
    }
}

// The rectangle is 100 pixels on a 400-pixel picture, a factor of 4. The origin moves so that the
// rectangle's corner (100, 150) lands at pixel 0: (200 − 100) × 4 = 400 across and (208 − 150) × 4
// = 232 down.
TEST(Scaling, ZoomIntoARectangleMakesItFillThePictureAndKeepsTheExponent) {
    ScaledPane scaled(Frame::Helio, 400, 400);
    auto& [s, pane, g, px] = scaled;
    const float scale = pane.Scale;
    const ZoomRect rect{100, 150, 200};  // a quarter of the width
    ASSERT_EQ(WindowZoomIn(s, pane, px, g, &rect), ZoomVerdict::Done);
    EXPECT_FLOAT_EQ(pane.Scale, 4 * scale);
    EXPECT_EQ(pane.OriginX, (200 - 100) * 4);
    EXPECT_EQ(pane.OriginY, (208 - 150) * 4);
    EXPECT_EQ(s.ZoomExponent, 2);
    EXPECT_FLOAT_EQ(s.ViewNormScale[0], pane.Scale / 400);
}

// A rectangle near the far corner multiplies the origin's offset at every zoom. The zoom is
// accepted until the origin would pass kMaxOriginOffset, and the refused call must leave the pane
// exactly as it was.
TEST(Scaling, RepeatedRectangleZoomsStopBeforeTheCentreRunsAway) {
    ScaledPane scaled(Frame::Helio, 400, 400);
    auto& [s, pane, g, px] = scaled;
    const ZoomRect corner{380, 380, 390};  // far from the origin, a fortieth of the width
    int done = 0;
    while (WindowZoomIn(s, pane, px, g, &corner) == ZoomVerdict::Done) ++done;
    EXPECT_GT(done, 1);
    EXPECT_LE(std::abs(pane.OriginX), kMaxOriginOffset);
    EXPECT_LE(std::abs(pane.OriginY), kMaxOriginOffset);
    const PaneView stopped = pane;
    EXPECT_EQ(WindowZoomIn(s, pane, px, g, &corner), ZoomVerdict::TooFar);
    EXPECT_EQ(pane, stopped);
}

// Only the helio pane is zoomed into its rectangle. The helio planet discs grow by the fourth root
// of 4 up to 7, and the star disc by sqrt(2) up to 11.
TEST(Scaling, TwinPaneZoomIntoAQuarterQuadruplesOnlyThatPane) {
    PlanetarySim s = StartedSystem(kDrawingScreenTwips);
    PaneView helio = SinglePane(Frame::Helio), geo = SinglePane(Frame::Geo);
    helio.sizes = SizesHelioPane;
    geo.sizes = SizesGeoPane;
    ViewGeometry g;
    ViewPixels px;
    ScaleTwinView(s, helio, geo, px, g, 360, 368);
    const PaneView geoBefore = geo;
    const auto geoDiscs = px.DiscSizeGeoPane;
    const auto discs = px.DiscSizeHelioPane;
    const float scale = helio.Scale;
    ASSERT_EQ(ZoomPaneIntoRect(s, helio, px, g, {100, 100, 190}), ZoomVerdict::Done);
    EXPECT_FLOAT_EQ(helio.Scale, 4 * scale);  // 360 / 90
    // A pane-rectangle zoom leaves the other pane's view and disc sizes as they were.
    EXPECT_EQ(geo, geoBefore);
    EXPECT_EQ(px.DiscSizeGeoPane, geoDiscs);
    for (int i = 1; i <= 3; ++i)  // sqrt(2) larger, at most the planet maximum + 1
        EXPECT_EQ(px.DiscSizeHelioPane[i], std::min<int>(std::lround(discs[i] * std::sqrt(std::sqrt(4.0f))), 7)) << i;
    EXPECT_EQ(px.DiscSizeHelioPane[0], std::min<int>(std::lround(discs[0] * 1.41421f), 11));
}

// The menu zoom scales both panes by the same factor, so the ratio printed in the two-frame title
// holds exactly through a zoom in and out, while the exponent goes 2, 3, 2.
TEST(Scaling, TwinMenuZoomKeepsTheRatioOfTheScales) {
    PlanetarySim s = StartedSystem(kDrawingScreenTwips);
    PaneView helio = SinglePane(Frame::Helio), center = SinglePane(Frame::Center);
    helio.sizes = SizesHelioPane;
    ViewGeometry g;
    ViewPixels px;
    ScaleTwinView(s, helio, center, px, g, 361, 369);
    const float ratio = helio.Scale / center.Scale;
    ASSERT_EQ(WindowTwinZoomIn(s, center, helio, px, g, true), ZoomVerdict::Done);
    EXPECT_FLOAT_EQ(helio.Scale / center.Scale, ratio);
    EXPECT_EQ(s.ZoomExponent, 3);
    // With bTakesStarDisc set, the helio pane's star disc comes out equal to the view's star disc.
    EXPECT_EQ(px.DiscSizeHelioPane[0], px.DiscSizeView[0]);
    WindowTwinZoomOut(s, center, helio, px, g);
    EXPECT_FLOAT_EQ(helio.Scale / center.Scale, ratio);
    EXPECT_EQ(s.ZoomExponent, 2);
}

}  // namespace
}  // namespace planetsystem
