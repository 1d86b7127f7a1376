// lindaro's main panes: titles, title boxes, axes, the planet's marker, the osculating conics'
// limits, the start figures, the ending's strip and disc, and the extents a step grows.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

#include "threebody/draw/tests/draw_test_support.h"
#include "threebody/draw/tests/every_view.h"
#include "lindaro_draw_test_support.h"
#include "threebody/model/extents.h"
#include "threebody/model/sky_colors.h"

namespace threebody::testing {
namespace {

// Each test in this suite runs once for every view index that EveryViewIndex yields, and ViewName
// names each instance.
class EveryLindaroView : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Views, EveryLindaroView, EveryViewIndex(), ViewName);

// Steps, months and the change of the year's colours leave exactly one copy of each moving
// marker, in the panes and in both side windows: a fresh redraw stands the same markers. The
// planet, with neither rays nor a second disc, is drawn and removed by the same calls.
TEST_P(EveryLindaroView, MarkersDrawnAndRemovedLeaveOneCopyOfEach) {
    // The scene is built for the parameter's view, and ok must hold before any of its canvases are
    // read.
    LindaroScene scene(GetParam());
    ASSERT_TRUE(scene.ok);
    // Both members of the reach are true, so every tick and time mark below may also draw into the
    // light and heavy side windows, which the comparison at the end reads.
    const AuxReach reach{true, true};
    // Sixty ticks with a time mark on ticks 20, 40 and 60 give three months of markers drawn,
    // erased and drawn again before the tally is taken.
    for (int tick = 1; tick <= 60; ++tick) {
        scene.Tick(reach);
        if (tick % 20 != 0) continue;
        // At tick 40 the period count becomes 1 and the trace colours are reset for it before that
        // month's mark, so the later marks are drawn in the changed colours.
        if (tick == 40) {
            scene.state().PeriodCount = 1;
            SetTraceColorsForPeriod(scene.state());
        }
        scene.figure->DrawTimeMark(scene.state(), reach);
    }
    // One tally per canvas, in the order panes[0], panes[1], light, heavy; the second loop walks
    // the same order, so standing[i] pairs with the same canvas.
    std::vector<std::map<std::string, int>> standing;
    for (RecordingCanvas* c : {&scene.panes[0], &scene.panes[1], &scene.light, &scene.heavy}) {
        standing.push_back(StandingXorCalls(c->ops()));
    }
    // Clearing the recorded ops first leaves only the redraw's calls, so the tallies below come
    // from a fresh drawing of the same state.
    scene.ForgetOps();
    scene.figure->RedrawView(scene.state());
    scene.magnified.RedrawLightStarWindow(scene.state());
    scene.magnified.RedrawHeavyStarWindow(scene.state());
    // i is incremented inside the comparison, so the failure message reports the canvas as
    // 1-based: 1 for panes[0] through 4 for the heavy window.
    std::size_t i = 0;
    for (RecordingCanvas* c : {&scene.panes[0], &scene.panes[1], &scene.light, &scene.heavy}) {
        EXPECT_EQ(standing[i++], StandingXorCalls(c->ops())) << "canvas " << i;
    }
}

// The planet is a disc Rl in LightStarColor with a ring Rl + 1, moving or fixed: no rays.
TEST_P(EveryLindaroView, PlanetHasNoRays) {
    LindaroScene scene(GetParam());
    // Five ticks, each with both side windows reached, give the planet five moves.
    for (int tick = 0; tick < 5; ++tick) scene.Tick({true, true});
    const ThreeBodyState& s = scene.state();
    for (int pane = 0; pane < scene.PaneCount(); ++pane) {
        const RecordingCanvas& c = scene.panes[static_cast<std::size_t>(pane)];
        // An exclusive-or line in OutlineColor is counted as a ray; none may appear in any pane.
        for (const CanvasOp& op : c.opsOfKind(OpKind::line)) {
            EXPECT_FALSE(op.state.drawMode == DrawMode::exclusiveOr && op.color == s.OutlineColor) << "a ray";
        }
        std::size_t planetDiscs = 0;
        // Planet discs are the solid-filled circles in LightStarColor; the bool adds as 0 or 1.
        for (const CanvasOp& op : c.opsOfKind(OpKind::circle)) {
            planetDiscs += op.state.fillStyle == tessmoor::FillStyle::solid && op.state.fillColor == s.LightStarColor;
        }
        // Outside the planet's own frame the disc is drawn once at the start and then erased and
        // redrawn on each of the 5 ticks, giving 1 + 2 × 5 = 11; in the Light frame it stays at
        // the origin and is drawn just once.
        if (scene.figure->Row().Panes[static_cast<std::size_t>(pane)].Frame != PaneFrame::Light) {
            EXPECT_EQ(planetDiscs, 1u + 2 * 5) << "drawn once, then removed and drawn at each step";
        } else {
            EXPECT_EQ(planetDiscs, 1u) << "fixed at the origin";
        }
    }
}

// One row of the title table: a view, whether the decimal comma is on, and the expected title of
// each pane in order.
struct TitleCase {
    const char* name;
    int view;
    bool decimalComma;
    std::vector<std::string> titles;
};

class LindaroPaneTitles : public ::testing::TestWithParam<TitleCase> {};

// The pane scales 150 (star panes), 100 (planet panes) and 300 (centre-of-mass panes).
TEST_P(LindaroPaneTitles, NameTheFrameWithTheMassRatioOrTheScaleRatio) {
    const TitleCase& c = GetParam();
    // The decimal comma is set in the setup callback, so it is already in force when the scene's
    // first redraw writes the titles.
    LindaroScene scene(c.view, [&](LindaroSim& sim) { sim.state().Print.DecimalCommaFlag = c.decimalComma; });
    ThreeBodyState& s = scene.state();
    // Only single-pane views are checked against the drawn text: their titles carry the mass
    // ratio, which the scale settings below do not touch.
    if (scene.PaneCount() == 1) {
        EXPECT_EQ(TextsOf(scene.panes[0]), c.titles) << "as the redraw writes it";
    }
    // These scales are set after the first drawing, so only the PaneTitle calls below see them;
    // e.g. HelGeo gives 150 / 100 = 1.5 and 100 / 150 = 0.67, and GeoCen gives 100 / 300 = 0.33
    // and 300 / 100 = 3.00.
    scene.magnified.Pixels().HeavyPaneScale = 150;
    scene.magnified.Pixels().LightPaneScale = 100;
    scene.magnified.Pixels().CentrePaneScale = 300;
    for (std::size_t pane = 0; pane < c.titles.size(); ++pane) {
        EXPECT_EQ(scene.figure->PaneTitle(s, static_cast<int>(pane)), c.titles[pane]);
    }
}

// Single-pane rows expect m/M = 0.33, the starting mass ratio of 1/3; the two-pane rows expect the
// ratios of the scales set in the test.
INSTANTIATE_TEST_SUITE_P(
    Windows, LindaroPaneTitles,
    ::testing::Values(
        TitleCase{"Helio", view::Helio, false, {"Движение в гелиоцентрической системе отсчета (m/M = 0.33)"}},
        TitleCase{"Cen", view::Cen, false, {"Движение в системе отсчета центра масс (m/M = 0.33)"}},
        TitleCase{"PlanetWithDecimalComma", view::Planet, true,
                  {"Движение в геоцентрической системе отсчета (m/M = 0,33)"}},
        TitleCase{"HelGeoDropsATrailingZero", view::HelGeo, false,
                  {"Движение в гелиоцентрической системе (1.5 : 1)", "Движение в геоцентрической системе (0.67 : 1)"}},
        TitleCase{"HelCen", view::HelCen, false,
                  {"Движение в гелиоцентрической системе (0.5 : 1)", "Движение в системе центра масс (2.0 : 1)"}},
        TitleCase{"GeoCenKeepsTwoDecimals", view::GeoCen, false,
                  {"Движение в геоцентрической системе (0.33 : 1)", "Движение в системе центра масс (3.00 : 1)"}}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

// The last text op is the title as drawn last, with its position and font state.
CanvasOp LastTitle(const RecordingCanvas& c) { return c.opsOfKind(OpKind::text).back(); }
// Reads the x of the last box's far corner, which the tests compare as the width of the title box.
double LastBoxWidth(const RecordingCanvas& c) { return c.opsOfKind(OpKind::box).back().points[1].x; }

// One row of the title-box table; box is the expected width of the last box op.
struct TitleBoxCase {
    const char* name;
    int view;
    int width;  // of the picture
    bool bold;
    double box;
};

class LindaroTitleBoxes : public ::testing::TestWithParam<TitleBoxCase> {};

// 6.6 pixels a letter. Form_Helio: 57 letters, 376.2 pixels, box round(386.2) = 386; Form_Planet:
// 55 letters, 363 pixels, box 368; Form_Cen: 51 letters, 336.6 pixels, box round(336.6) + 20 =
// 357, bold whenever the rounded text (337) fits, though the box is wider than the picture.
TEST_P(LindaroTitleBoxes, WidthAndWeightFollowTheWindowsRule) {
    // The scene is built with the row's picture width and a height of 400, so only the width
    // decides the title's weight.
    const TitleBoxCase& c = GetParam();
    LindaroScene scene(c.view, {}, c.width, 400);
    EXPECT_EQ(LastTitle(scene.panes[0]).state.font.bold, c.bold);
    EXPECT_DOUBLE_EQ(LastBoxWidth(scene.panes[0]), c.box);
    // The box's height is the height of "R" plus 3 pixels, and the title starts 3 pixels in from
    // the left at the top.
    EXPECT_DOUBLE_EQ(scene.panes[0].opsOfKind(OpKind::box).back().points[1].y, scene.panes[0].textHeight("R") + 3);
    EXPECT_EQ(LastTitle(scene.panes[0]).points[0], (CanvasPoint{3, 0}));
}

// Each pair of rows straddles the limit by one pixel: Helio's box of 386 is bold at width 387 and
// not at 386, Planet's 368 at 369 and 368, and Cen decides on the rounded text width of 337, so it
// is bold at 338 even though its box is 357.
INSTANTIATE_TEST_SUITE_P(Windows, LindaroTitleBoxes,
                         ::testing::Values(TitleBoxCase{"HelioFits", view::Helio, 387, true, 386},
                                           TitleBoxCase{"HelioBoxTooWide", view::Helio, 386, false, 386},
                                           TitleBoxCase{"PlanetFits", view::Planet, 369, true, 368},
                                           TitleBoxCase{"PlanetBoxTooWide", view::Planet, 368, false, 368},
                                           TitleBoxCase{"CenTextFits", view::Cen, 338, true, 357},
                                           TitleBoxCase{"CenTextTooWide", view::Cen, 337, false, 357}),
                         [](const ::testing::TestParamInfo<TitleBoxCase>& info) { return info.param.name; });

TEST(LindaroTitleBoxes, GeocentricAndCentreWindowDecidesOnceAndWidensBothBoxesByTen) {
    // Each of the two widths is checked separately, with the bold decision computed from the first
    // pane's rounded text width.
    for (const int width : {400, 200}) {
        SCOPED_TRACE(width);
        LindaroScene scene(view::GeoCen, {}, width, 400);
        const RecordingCanvas &first = scene.panes[0], &second = scene.panes[1];
        const double firstText = first.textWidth(LastTitle(first).text);
        const bool bold = std::round(firstText) < width;
        // The first box is the rounded text width plus 10 and the second is the unrounded width
        // plus 10, so the two widen by ten on different terms.
        EXPECT_DOUBLE_EQ(LastBoxWidth(first), std::round(firstText) + 10);
        EXPECT_DOUBLE_EQ(LastBoxWidth(second), second.textWidth(LastTitle(second).text) + 10) << "unrounded";
        EXPECT_EQ(LastTitle(first).state.font.bold, bold);
        EXPECT_EQ(LastTitle(second).state.font.bold, bold) << "the first pane's decision";
    }
}

// gap selects the expectation: Whole means two unbroken axes; the others mean each axis is split
// about the origin by the star's or the planet ring's gap.
struct AxisCase {
    const char* name;
    int view;
    int pane;
    enum { Whole, StarGap, PlanetRingGap } gap;
};

class LindaroAxes : public ::testing::TestWithParam<AxisCase> {};

TEST_P(LindaroAxes, LeaveTheirGapAboutTheBodyAtTheOrigin) {
    const AxisCase& c = GetParam();
    LindaroScene scene(c.view);
    // Axis lines are picked out by kAxisColor, and their order in the vector is the order in which
    // they were drawn.
    const auto axes = OpsInColor(scene.panes[static_cast<std::size_t>(c.pane)], OpKind::line, kAxisColor);
    const PixelPoint o = scene.figure->Geometry().PaneOrigin[static_cast<std::size_t>(c.pane)];
    // An unbroken pair is two lines, and the first one ends at 0.98 of the picture's width.
    if (c.gap == AxisCase::Whole) {
        ASSERT_EQ(axes.size(), 2u);
        EXPECT_EQ(axes[0].points[1].x, 0.98 * scene.figure->Geometry().Picture.Width) << "across the origin";
        return;
    }
    // The gap is twice the heavy disc's radius about a star, or the light disc's radius plus 1
    // about the planet, so the axes stop clear of the body's ring.
    const double g = c.gap == AxisCase::StarGap ? 2 * scene.magnified.Pixels().HeavyDiscRadius : scene.magnified.Pixels().LightDiscRadius + 1;
    // The four pieces come in the order left, right, up, down: the ends nearest the origin are o.X
    // − g, o.X + g, o.Y − g and o.Y + g.
    ASSERT_EQ(axes.size(), 4u);
    EXPECT_EQ(axes[0].points[1], (CanvasPoint{o.X - g, static_cast<double>(o.Y)}));
    EXPECT_EQ(axes[1].points[0], (CanvasPoint{o.X + g, static_cast<double>(o.Y)}));
    EXPECT_EQ(axes[2].points[1], (CanvasPoint{static_cast<double>(o.X), o.Y - g}));
    EXPECT_EQ(axes[3].points[0], (CanvasPoint{static_cast<double>(o.X), o.Y + g}));
}

INSTANTIATE_TEST_SUITE_P(Panes, LindaroAxes,
                         ::testing::Values(AxisCase{"Helio", view::Helio, 0, AxisCase::StarGap},
                                           AxisCase{"HelCenStarPane", view::HelCen, 0, AxisCase::StarGap},
                                           AxisCase{"Planet", view::Planet, 0, AxisCase::PlanetRingGap},
                                           AxisCase{"HelGeoPlanetPane", view::HelGeo, 1, AxisCase::PlanetRingGap},
                                           AxisCase{"GeoCenPlanetPane", view::GeoCen, 0, AxisCase::Whole},
                                           AxisCase{"Cen", view::Cen, 0, AxisCase::Whole}),
                         [](const ::testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

// Counts the lines drawn in the state's OrbitColor, which both the planet's orbit and the
// osculating conic use here.
std::size_t OrbitLines(const RecordingCanvas& c, const ThreeBodyState& s) {
    return OpsInColor(c, OpKind::line, s.OrbitColor).size();
}

// Puts the satellite at `r` from the star (or the planet) on the x axis, at its pericentre of an
// orbit of eccentricity e about that body: V^2 r = 1 + e with the velocity over the square root
// of the body's share of the mass.
void SatelliteAtPericentre(ThreeBodyState& s, bool aboutPlanet, double r, double e) {
    // The body's share of the mass scales the speed: the circular speed at r is sqrt(1/r), and
    // sqrt(1 + e) times it gives a pericentre of eccentricity e.
    const double share = aboutPlanet ? s.LightShare : s.HeavyShare;
    const double speed = std::sqrt((1 + e) / r) * std::sqrt(share);
    // The planet sits at HeavyShare × separation and the star at −LightShare × separation, so the
    // centre of mass stays at the origin; the velocities follow the same split.
    const Vec2 body = aboutPlanet ? Vec2{s.HeavyShare * s.StarSeparation.x, s.HeavyShare * s.StarSeparation.y}
                                  : Vec2{-s.LightShare * s.StarSeparation.x, -s.LightShare * s.StarSeparation.y};
    const Vec2 bodyVelocity = aboutPlanet ? Vec2{s.HeavyShare * s.RelativeVelocity.x, s.HeavyShare * s.RelativeVelocity.y}
                                          : Vec2{-s.LightShare * s.RelativeVelocity.x, -s.LightShare * s.RelativeVelocity.y};
    // The satellite is placed r along x from the body, and the pericentre speed is added along y
    // to the body's own velocity.
    s.TestBodyState = {body.x + r, body.y, bodyVelocity.x, bodyVelocity.y + speed};
    UpdatePlanetFromStars(s);
}

struct ConicCase {
    const char* name;
    int view;
    bool aboutPlanet;
    double r, e;
    // 0 means no conic is drawn, and 501 counts its curve together with its line of apses.
    std::size_t conicLines;  // the curve, and the line of apses
};

class LindaroConics : public ::testing::TestWithParam<ConicCase> {};

TEST_P(LindaroConics, DrawnWithinTheWindowsLimits) {
    const ConicCase& c = GetParam();
    LindaroScene scene(c.view);
    ThreeBodyState& s = scene.state();
    // The satellite is placed after the scene is built, and the ops are cleared, so the redraw
    // below is the only drawing counted.
    SatelliteAtPericentre(s, c.aboutPlanet, c.r, c.e);
    scene.ForgetOps();
    scene.figure->RedrawView(s);
    EXPECT_EQ(OrbitLines(scene.panes[0], s), 500u + c.conicLines) << "the planet's orbit, then the conic";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LindaroConics,
    ::testing::Values(
        ConicCase{"HelioNearlyCircularWithApses", view::Helio, false, 0.5, 0.05, 501},
        ConicCase{"HelioTooEccentric", view::Helio, false, 0.5, 0.95, 0},
        ConicCase{"HelioSemiMajorFourteen", view::Helio, false, 2.8, 0.8, 501},
        ConicCase{"HelioSemiMajorSixteen", view::Helio, false, 3.2, 0.8, 0},
        ConicCase{"HeliocentricPaneSemiMajorFourteen", view::HelCen, false, 2.8, 0.8, 0},
        ConicCase{"PlanetThreeAwayStillDrawn", view::Planet, true, 3, 0.05, 501},
        ConicCase{"PlanetEccentricityBelowTheLimit", view::Planet, true, 0.3, 0.85, 501},
        ConicCase{"PlanetTooEccentric", view::Planet, true, 0.3, 0.91, 0}),
    [](const ::testing::TestParamInfo<ConicCase>& info) { return info.param.name; });

TEST(LindaroConics, EmptyFocusIsTwoThirdsOfTheSatellitesDisc) {
    LindaroScene scene(view::Helio);
    ThreeBodyState& s = scene.state();
    SatelliteAtPericentre(s, false, 0.5, 0.3);
    scene.ForgetOps();
    scene.figure->RedrawView(s);
    // The empty focus is the only circle in OrbitColor, and its radius is 0.65 of the planet disc
    // in pixels, at most 4.
    const auto focus = OpsInColor(scene.panes[0], OpKind::circle, s.OrbitColor);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].radius, std::min(PixelValue(0.65 * scene.magnified.Pixels().PlanetDiscRadius), 4));
}

// Mark discs are the circles drawn in copy mode and filled solid in MarkFillColor.
std::size_t MarkDiscs(const RecordingCanvas& c, const ThreeBodyState& s) {
    std::size_t n = 0;
    for (const CanvasOp& op : c.opsOfKind(OpKind::circle)) {
        n += op.state.drawMode == DrawMode::copy && op.state.fillStyle == tessmoor::FillStyle::solid &&
             op.state.fillColor == s.MarkFillColor;
    }
    return n;
}

std::size_t DashedCircles(const RecordingCanvas& c) {
    std::size_t n = 0;
    for (const CanvasOp& op : c.opsOfKind(OpKind::circle)) n += op.state.penStyle == tessmoor::PenStyle::dashed;
    return n;
}

TEST(LindaroStartFigures, MarksFollowTheFlagAndTheCircleALightPlanet) {
    struct Case {
        const char* name;
        double massRatio;
        bool marks;
        std::size_t markDiscs, dashed;
    };
    // Each row gives a mass ratio and a marks flag, with the mark discs and dashed circles
    // expected at t = 0; the dashed circle appears at 0.2 but not at 0.25.
    for (const Case& c : {Case{"marks on", 1.0 / 3, true, 1, 0}, Case{"marks off", 1.0 / 3, false, 0, 0},
                          Case{"light planet", 0.2, true, 1, 1}, Case{"at the limit", 0.25, true, 1, 0}}) {
        SCOPED_TRACE(c.name);
        LindaroScene scene(view::Helio, [&](LindaroSim& sim) {
            sim.state().MassRatio = c.massRatio;
            sim.lindaro().TimeMarksFlag = AsFlag(c.marks);
        });
        // The same count is expected in the main pane and in both side windows.
        EXPECT_EQ(MarkDiscs(scene.panes[0], scene.state()), c.markDiscs);
        EXPECT_EQ(DashedCircles(scene.panes[0]), c.dashed);
        EXPECT_EQ(MarkDiscs(scene.light, scene.state()), c.markDiscs);
        EXPECT_EQ(MarkDiscs(scene.heavy, scene.state()), c.markDiscs);
    }
    // After one tick a fresh redraw shows neither the mark disc nor the dashed circle, even though
    // the ratio of 0.2 drew a dashed circle at the start.
    LindaroScene later(view::Helio, [](LindaroSim& sim) { sim.state().MassRatio = 0.2; });
    later.Tick();
    later.ForgetOps();
    later.figure->RedrawView(later.state());
    EXPECT_EQ(MarkDiscs(later.panes[0], later.state()), 0u) << "after t = 0 neither";
    EXPECT_EQ(DashedCircles(later.panes[0]), 0u);
}

TEST(LindaroTimeMarks, MonthsAreMarkedOnlyWhileTheFlagIsSet) {
    LindaroScene scene(view::Cen);
    // The flag starts set, so marks are shown; clearing it hides them, and MarksStyle 12 does not
    // bring them back.
    EXPECT_TRUE(scene.figure->TimeMarksShown(scene.state()));
    scene.sim.lindaro().TimeMarksFlag = kFalse;
    EXPECT_FALSE(scene.figure->TimeMarksShown(scene.state()));
    scene.state().MarksStyle = 12;
    EXPECT_FALSE(scene.figure->TimeMarksShown(scene.state())) << "MarksStyle plays no part";
}

struct EndingCase {
    const char* name;
    int view;
    double top, bottom;  // of the strip, in lines of TH = 13.2 plus pixels
    CanvasPoint text;
};

class LindaroEndings : public ::testing::TestWithParam<EndingCase> {};

TEST_P(LindaroEndings, MessageStripAndRedDiscOutlinedInThePenColour) {
    const EndingCase& c = GetParam();
    for (const bool dark : {true, false}) {
        // Each view runs with both sky colourings, applied in the setup callback before the first
        // drawing.
        SCOPED_TRACE(dark ? "dark sky" : "light sky");
        LindaroScene scene(c.view, [&](LindaroSim& sim) {
            sim.state().DarkSkyFlag = AsFlag(dark);
            ApplySkyColors(sim.state());
        });
        ThreeBodyState& s = scene.state();
        // Only the LightStar flag is set, so the message is the one about the planet's surface.
        s.HitFlags[hit::LightStar] = kTrue;
        scene.ForgetOps();
        // Both side windows are reached, yet only the light one gets the disc; the heavy window
        // stays empty.
        scene.figure->DrawRunEnding(s, {true, true});
        for (int pane = 0; pane < scene.PaneCount(); ++pane) {
            const RecordingCanvas& canvas = scene.panes[static_cast<std::size_t>(pane)];
            EXPECT_EQ(TextsOf(canvas), std::vector<std::string>{"Спутник достиг поверхности планеты ..."});
            // The strip is the last box op: it spans top to bottom in SkyColor, and the message is
            // written over it at the row's point.
            const CanvasOp strip = canvas.opsOfKind(OpKind::box).back();
            EXPECT_DOUBLE_EQ(strip.points[0].y, c.top);
            EXPECT_DOUBLE_EQ(strip.points[1].y, c.bottom);
            EXPECT_EQ(strip.color, s.SkyColor);
            EXPECT_EQ(LastTitle(canvas).points[0], c.text);
            const CanvasOp disc = canvas.opsOfKind(OpKind::circle).back();
            EXPECT_EQ(disc.state.fillColor, s.HitColor);
            // The disc is filled in HitColor and outlined in white on a dark sky and in black on a
            // light one, the PenColor that the light side window's circle also uses.
            EXPECT_EQ(disc.color, dark ? tessmoor::colors::white : tessmoor::colors::black);
        }
        EXPECT_EQ(scene.light.opsOfKind(OpKind::circle).back().color, s.PenColor) << "the planet's side window too";
        EXPECT_TRUE(scene.heavy.ops().empty());
    }
}

// The line height in pixels against which the strip's expected edges are written.
constexpr double kTH = 13.2;
// Cen and HelCen place the strip one line down, from kTH to 2 kTH (plus 3 for HelCen), with the
// text at (3, kTH + 2); the other views start it at the top.
INSTANTIATE_TEST_SUITE_P(Windows, LindaroEndings,
                         ::testing::Values(EndingCase{"Cen", view::Cen, kTH, 2 * kTH, {3, kTH + 2}},
                                           EndingCase{"Helio", view::Helio, 0, kTH + 3, {0, 0}},
                                           EndingCase{"Planet", view::Planet, 0, kTH + 3, {3, 0}},
                                           EndingCase{"HelGeo", view::HelGeo, 0, kTH + 3, {3, 0}},
                                           EndingCase{"HelCen", view::HelCen, kTH, 2 * kTH + 3, {3, kTH + 2}},
                                           EndingCase{"GeoCen", view::GeoCen, 0, kTH + 3, {0, 0}}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST(LindaroEndings, FirstTrueFlagChoosesTheMessage) {
    LindaroScene scene(view::Helio);
    ThreeBodyState& s = scene.state();
    // The flags are read in order and the first true one wins: {false, true, true} chooses the
    // star's surface, {false, false, true} the flight far away, and all false gives an empty
    // message.
    s.HitFlags = {kFalse, kTrue, kTrue};
    EXPECT_EQ(scene.figure->EndingMessage(s), "Спутник достиг поверхности звезды ...");
    s.HitFlags = {kFalse, kFalse, kTrue};
    EXPECT_EQ(scene.figure->EndingMessage(s), "Спутник улетел очень далеко ... ");
    s.HitFlags = {kFalse, kFalse, kFalse};
    EXPECT_EQ(scene.figure->EndingMessage(s), "");
}

struct ExtentsCase {
    const char* name;
    int view;
    std::array<bool, 3> grows;  // by frame::Centre, frame::Light, frame::Heavy
};

class LindaroStepExtents : public ::testing::TestWithParam<ExtentsCase> {};

TEST_P(LindaroStepExtents, GrowOnlyInTheFramesTheWindowShows) {
    const ExtentsCase& c = GetParam();
    LindaroScene scene(c.view);
    ThreeBodyState& s = scene.state();
    // The extents are zeroed before the step, so any change comes from this single tick.
    s.Extents = {};
    scene.Tick();
    // The satellite's point in each frame, in the order of the grows comment: the centre frame
    // uses TestBodyState, the Light frame PlanetFromLight, and the Heavy frame PlanetFromHeavy.
    const std::array<Vec2, 3> satellite{Vec2{s.TestBodyState.x, s.TestBodyState.y}, s.PlanetFromLight,
                                        Vec2{s.PlanetFromHeavy.x, s.PlanetFromHeavy.y}};
    for (std::size_t f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        FrameExtents expected{};
        // A frame the window shows must hold exactly the extents grown from empty by that one
        // point; every other frame must stay empty.
        if (c.grows[f]) GrowExtents(expected, satellite[f].x, satellite[f].y);
        EXPECT_EQ(s.Extents[f], expected);
    }
}

// Each single-pane view grows one frame, and each two-pane view grows the frames of both its
// panes.
INSTANTIATE_TEST_SUITE_P(Windows, LindaroStepExtents,
                         ::testing::Values(ExtentsCase{"Cen", view::Cen, {true, false, false}},
                                           ExtentsCase{"Helio", view::Helio, {false, false, true}},
                                           ExtentsCase{"Planet", view::Planet, {false, true, false}},
                                           ExtentsCase{"HelGeo", view::HelGeo, {false, true, true}},
                                           ExtentsCase{"HelCen", view::HelCen, {true, false, true}},
                                           ExtentsCase{"GeoCen", view::GeoCen, {true, true, false}}),
                         [](const ::testing::TestParamInfo<ExtentsCase>& info) { return info.param.name; });

TEST(LindaroPauseOrbits, TwoPaneWindowsDrawThemInTheReachedSideWindowsToo) {
    LindaroScene pair(view::HelGeo);
    pair.ForgetOps();
    // The reach is {true, false}, so only the light side window gets the 500 orbit lines, and the
    // heavy one, not reached, records nothing.
    pair.figure->DrawRunToggleOrbits(pair.state(), {true, false});
    EXPECT_EQ(OrbitLines(pair.light, pair.state()), 500u) << "the circling satellite about the planet";
    EXPECT_TRUE(pair.heavy.ops().empty()) << "not reached";
}

}  // namespace
}  // namespace threebody::testing
