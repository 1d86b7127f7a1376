/*
 * Checks the drawing of every view by recording each canvas call. A Scene builds the main-window
 * canvases, both magnified windows and a figure for one view, then scales and redraws them at t =
 * 0. The tests clear the recorded calls, drive ticks, time marks, redraws, orbit toggles or the
 * run's ending, and check the calls that follow. Exclusive-or markers are tracked as a set of keys
 * that a second identical call removes. What stands is compared with what a fresh redraw leaves.
 * Other tests pin titles, axes, clamping, trace widths and colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/core/recording_canvas.h"
#include "common/core/uniform_random.h"
#include "draw_test_support.h"
#include "threebody/draw/tests/every_view.h"
#include "threebody/draw/view_figure.h"
#include "threebody/model/run_clock.h"

namespace threebody {
namespace {

using tessmoor::CanvasOp;
using tessmoor::DrawMode;
using tessmoor::OpKind;
using tessmoor::RecordingCanvas;
using testing::CallsInMode;
using testing::OrbitLines;
using testing::StandingXorCalls;
using testing::StartedState;

// A figure that lets the tests draw its fixed origin marker alone.
class ExposedFigure : public ViewFigure {
public:
    using ViewFigure::ViewFigure;
    // Records the figure's fixed origin marker on a canvas of the test's choosing, so its standing
    // calls can be compared with what stands on a pane during a step.
    void FixedMarker(tessmoor::Canvas& c, const ThreeBodyState& s, int pane) const { DrawFixedMarker(c, s, pane); }
};

// One main window with its pictures and both magnified windows, scaled and redrawn at t = 0.
struct Scene {
    // The state is taken by value, so each Scene changes its own copy. Both pane canvases are
    // handed to the figure even for single-pane views; PaneCount says how many it uses.
    explicit Scene(int viewIndex, ThreeBodyState state = StartedState(), int width = 400, int height = 400)
        : s(state), panes{RecordingCanvas(width, height), RecordingCanvas(width, height)} {
        // The figure is built in the body, after the panes, the magnified windows and the random
        // source it is given are constructed.
        figure = std::make_unique<ExposedFigure>(viewIndex, std::array<tessmoor::Canvas*, 2>{&panes[0], &panes[1]},
                                                 magnified, random);
        // Only the chosen view's flag is left set before scaling and redrawing.
        s.ViewFlags.fill(kFalse);
        s.ViewFlags[static_cast<std::size_t>(viewIndex)] = kTrue;
        figure->DefaultScale(s);
        magnified.FitLightStarWindow(s);
        magnified.FitHeavyStarWindow(s);
        figure->RedrawView(s);
        magnified.RedrawLightStarWindow(s);
        magnified.RedrawHeavyStarWindow(s);
    }
    // 1 for single-pane views, 2 for the paired ones; the loops below stop there and leave the
    // second canvas unread.
    int PaneCount() const { return figure->Row().PaneCount; }
    // The clock advances the state first, then the step is drawn from the new positions. The
    // figure's GrownExtents choice is passed into the clock's rules.
    void Tick(AuxReach reach) {
        ClockRules rules;
        rules.GrownExtents = figure->GrownExtents();
        AdvanceTick(s, rules);
        figure->DrawStep(s, reach);
    }

    ThreeBodyState s;
    std::array<RecordingCanvas, 2> panes;
    RecordingCanvas light{240, 240}, heavy{240, 240};
    tessmoor::UniformRandom random;
    MagnifiedFigures magnified{light, heavy, random};
    std::unique_ptr<ExposedFigure> figure;
};

class EveryView : public ::testing::TestWithParam<int> {};

// One instance per view index, named by ViewName.
INSTANTIATE_TEST_SUITE_P(Views, EveryView, testing::EveryViewIndex(), testing::ViewName);

// After a redraw, steps, time marks and a change of the trace colours at the end of a
// revolution, exactly one copy of each moving marker stands (those a fresh redraw draws), and
// every copy-mode call of a step or mark was drawn while no moving marker lay on the picture: a
// marker drawn and removed leaves the traces and marks under it exactly as they were.
TEST_P(EveryView, MarkersDrawnAndRemovedLeaveTracesIntact) {
    Scene scene(GetParam());
    // The magnified windows are reached only from single-pane views, so both reach flags follow
    // the pane count.
    const AuxReach reach{scene.PaneCount() == 1, scene.PaneCount() == 1};
    // standing holds each pane's exclusive-or calls left uncancelled after the redraw; fixed holds
    // those of the fixed marker drawn alone.
    std::array<std::map<std::string, int>, 2> standing, fixed;
    for (int pane = 0; pane < scene.PaneCount(); ++pane) {
        const auto i = static_cast<std::size_t>(pane);
        standing[i] = StandingXorCalls(scene.panes[i].ops());
        // Forgetting the redraw's calls makes the loop below replay only what the ticks and marks
        // draw.
        scene.panes[i].forgetOps();
        RecordingCanvas alone(400, 400);
        scene.figure->FixedMarker(alone, scene.s, pane);
        fixed[i] = StandingXorCalls(alone.ops());
    }
    // 60 ticks with a time mark at 15, 30, 45 and 60. At 30 the revolution count and trace colours
    // change before that mark is drawn.
    for (int tick = 1; tick <= 60; ++tick) {
        scene.Tick(reach);
        if (tick % 15 != 0) continue;
        if (tick == 30) {
            scene.s.PeriodCount = 1;
            SetTraceColorsForPeriod(scene.s);
        }
        scene.figure->DrawTimeMark(scene.s, reach);
    }
    for (int pane = 0; pane < scene.PaneCount(); ++pane) {
        SCOPED_TRACE(pane);
        const auto i = static_cast<std::size_t>(pane);
        // A reference, so after the loop standing[i] holds what the run left standing.
        std::map<std::string, int>& now = standing[i];  // the calls standing as the run goes on
        int copyCalls = 0;
        for (const CanvasOp& op : scene.panes[i].ops()) {
            if (op.state.drawMode == DrawMode::copy) {
                ++copyCalls;
                // Each copy-mode call must find only the fixed marker standing, which means every
                // moving marker was lifted before it.
                ASSERT_EQ(now, fixed[i]) << "a copy-mode call under a moving marker";
                continue;
            }
            const std::string key = testing::OpKey(op);
            // erase returns 0 for an absent key, so the key is added. A call drawn once stands,
            // and the same call drawn again removes it, as exclusive-or drawing does.
            if (!now.erase(key)) now[key] = 1;
        }
        // More than two copy-mode calls per tick on average across the 60 ticks.
        EXPECT_GT(copyCalls, 60 * 2);
        scene.panes[i].forgetOps();
    }
    // A fresh redraw must leave standing exactly the markers the run left.
    scene.figure->RedrawView(scene.s);
    for (int pane = 0; pane < scene.PaneCount(); ++pane) {
        const auto i = static_cast<std::size_t>(pane);
        EXPECT_EQ(standing[i], StandingXorCalls(scene.panes[i].ops())) << "pane " << pane;
    }
    if (reach.Light) {
        // Takes what stands on a magnified window, clears it, redraws, and compares with what the
        // redraw leaves standing.
        const auto leavesOneMarker = [](RecordingCanvas& c, auto redraw) {
            const std::map<std::string, int> left = StandingXorCalls(c.ops());
            c.forgetOps();
            redraw();
            return left == StandingXorCalls(c.ops());
        };
        EXPECT_TRUE(leavesOneMarker(scene.light, [&] { scene.magnified.RedrawLightStarWindow(scene.s); }));
        EXPECT_TRUE(leavesOneMarker(scene.heavy, [&] { scene.magnified.RedrawHeavyStarWindow(scene.s); }));
    }
}

// Smallest distance from q to any body's old or new pixel. The 1e9 start makes a point far from
// every body fail the bound below.
double NearestBody(const PanePositions& p, tessmoor::CanvasPoint q) {
    double best = 1e9;
    for (const BodyPixels* b : {&p.Heavy, &p.Light, &p.Planet}) {
        for (const PixelPoint at : {b->Before, b->Now}) best = std::min(best, std::hypot(q.x - at.X, q.y - at.Y));
    }
    return best;
}

// A step draws only about the bodies: the markers at their old and new places and the trace
// segments between them, so the window repaints small rectangles, never the whole picture.
TEST_P(EveryView, StepDrawsOnlyAboutTheBodies) {
    Scene scene(GetParam());
    for (auto& c : scene.panes) c.forgetOps();
    scene.Tick({});
    for (int pane = 0; pane < scene.PaneCount(); ++pane) {
        SCOPED_TRACE(pane);
        const auto& ops = scene.panes[static_cast<std::size_t>(pane)].ops();
        ASSERT_FALSE(ops.empty());
        const PanePositions& p = scene.figure->Positions(pane);
        // Twice the heavy disc radius plus one pixel; for example a radius of 10 allows 21 pixels.
        const double reachOfAMarker = 2 * scene.magnified.Pixels().HeavyDiscRadius + 1;
        for (const CanvasOp& op : ops) {
            // A step draws only lines and circles: no text, boxes or points.
            EXPECT_TRUE(op.kind == OpKind::line || op.kind == OpKind::circle) << static_cast<int>(op.kind);
            for (const auto& q : op.points) EXPECT_LE(NearestBody(p, q), reachOfAMarker);
        }
        // The copy-mode calls of a step are the trace segments, one pixel wide with the default
        // trace width.
        for (const CanvasOp& op : CallsInMode(ops, DrawMode::copy)) {
            EXPECT_EQ(op.kind, OpKind::line);
            EXPECT_EQ(op.state.penWidth, 1);
        }
    }
}

// m/M = 0: the light star has no weight (LightShare 0), so nothing is drawn about it and no
// quantity divides by its share.
TEST_P(EveryView, MasslessLightStarDrawsWithoutLightStarConics) {
    ThreeBodyState s = StartedState();
    // MassRatio 0 gives a LightShare of 0. Shares, initial state and simulation are recomputed in
    // order so the scene starts from the massless companion.
    s.MassRatio = 0;
    ComputeMassShares(s);
    InitialStateFromInputs(s);
    ResetSimulationState(s);
    Scene scene(GetParam(), s);
    for (int i = 0; i < 20; ++i) scene.Tick({true, true});
    scene.figure->DrawRunToggleOrbits(scene.s, {true, true});
    for (int pane = 0; pane < scene.PaneCount(); ++pane) {
        for (const CanvasOp& op : scene.panes[static_cast<std::size_t>(pane)].ops()) {
            // A division by a zero share would show here as an infinite or NaN coordinate.
            for (const auto& p : op.points) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
        if (scene.figure->Row().Panes[static_cast<std::size_t>(pane)].Frame == PaneFrame::Light) {
            std::size_t conicDots = 0;
            for (const CanvasOp& op : scene.panes[static_cast<std::size_t>(pane)].opsOfKind(OpKind::point)) {
                // Points drawn in the outline colour are the dots of conics in this pane.
                conicDots += op.color == scene.s.OutlineColor;
            }
            EXPECT_EQ(conicDots, 1u) << "the binary orbit's starting dot only";
        }
    }
    EXPECT_EQ(scene.figure->Geometry().StartCircleRadius, 0);
}

TEST(DrawStep, TracesOffLeaveNothingBehindAndThickTracesLeaveTheMarkersThin) {
    ThreeBodyState s = StartedState();
    s.TracesFlag = kFalse;
    Scene off(view::Cen, s);
    off.panes[0].forgetOps();
    for (int i = 0; i < 5; ++i) off.Tick({});
    // With traces off a step leaves no copy-mode call; only exclusive-or markers, which cancel.
    EXPECT_TRUE(CallsInMode(off.panes[0].ops(), DrawMode::copy).empty());

    s.TracesFlag = kTrue;
    s.TraceWidth = 2;
    Scene thick(view::Cen, s);
    thick.panes[0].forgetOps();
    thick.Tick({});
    const auto copies = CallsInMode(thick.panes[0].ops(), DrawMode::copy);
    // The order of the three copy calls is fixed: heavy star, light star, planet, as the colour
    // checks below require.
    ASSERT_EQ(copies.size(), 3u) << "heavy star, light star and planet";
    for (const CanvasOp& op : copies) EXPECT_EQ(op.state.penWidth, 2);
    // The trace width thickens only the traces; the markers stay one pixel wide.
    for (const CanvasOp& op : CallsInMode(thick.panes[0].ops(), DrawMode::exclusiveOr)) EXPECT_EQ(op.state.penWidth, 1);
    EXPECT_EQ(copies[0].color, thick.s.HeavyTraceColor);
    EXPECT_EQ(copies[1].color, thick.s.StarTraceColor);
    EXPECT_EQ(copies[2].color, thick.s.PlanetTraceColor);
}

TEST(ViewTick, StoresThePlanetRelativeToTheStarsAndGrowsTheExtentsByThePlanetOnly) {
    Scene scene(view::Helio);
    // Extents are cleared so that after one tick each frame's bounds come from this tick alone.
    scene.s.Extents = {};
    scene.Tick({});
    const ThreeBodyState& s = scene.s;
    // The planet about the heavy star is the test body plus LightShare times the star separation,
    // for position and velocity alike. About the light star it is that minus the full separation.
    EXPECT_DOUBLE_EQ(s.PlanetFromHeavy.x, s.TestBodyState.x + s.LightShare * s.StarSeparation.x);
    EXPECT_DOUBLE_EQ(s.PlanetFromHeavy.vy, s.TestBodyState.vy + s.LightShare * s.RelativeVelocity.y);
    EXPECT_DOUBLE_EQ(s.PlanetFromLight.y, s.PlanetFromHeavy.y - s.StarSeparation.y);
    // Extents are stored as float, so the doubles are narrowed before comparing.
    EXPECT_EQ(s.Extents[frame::Centre].MaxY, static_cast<float>(s.TestBodyState.y));
    EXPECT_EQ(s.Extents[frame::Heavy].MaxY, static_cast<float>(s.PlanetFromHeavy.y));
    EXPECT_EQ(s.Extents[frame::Light].MaxY, static_cast<float>(s.PlanetFromLight.y));
    // min with 0 keeps the check true whichever side of the light star's origin the planet lies.
    EXPECT_EQ(s.Extents[frame::Light].MinX, std::min(0.0f, static_cast<float>(s.PlanetFromLight.x)));
}

TEST(DrawStep, FarAwayPlanetIsClampedToTheSixteenBitRange) {
    Scene scene(view::Helio);
    scene.s.TestBodyState = {1e6, -1e6, 0, 0};
    // The relative positions must follow the new test body before the step maps them to pixels.
    UpdatePlanetFromStars(scene.s);
    scene.figure->DrawStep(scene.s, {true, true});
    // Both coordinates land on 32767: x from +1e6, and y from -1e6 because the page's y runs
    // opposite to the model's.
    EXPECT_EQ(scene.figure->Positions(0).Planet.Now, (PixelPoint{32767, 32767}));
    EXPECT_EQ(scene.magnified.Pixels().LightWinPlanet, (PixelPoint{32767, 32767}));
}

// The strings of the canvas's text calls, in drawing order.
std::vector<std::string> Texts(const RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const CanvasOp& op : c.opsOfKind(OpKind::text)) out.push_back(op.text);
    return out;
}

struct TitleCase {
    const char* name;
    int view;
    bool decimalComma;
    std::vector<std::string> titles;
};

class PaneTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(PaneTitles, NameTheFrameAndTheMassRatioOrScaleRatio) {
    const TitleCase& c = GetParam();
    ThreeBodyState s = StartedState();
    // With the decimal comma flag set, the mass ratio reads "0,50" instead of "0.50".
    s.Print.DecimalCommaFlag = c.decimalComma;
    Scene scene(c.view, s);
    for (std::size_t pane = 0; pane < c.titles.size(); ++pane) {
        EXPECT_EQ(Texts(scene.panes[pane]), std::vector<std::string>{c.titles[pane]});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PaneTitles,
    ::testing::Values(
        TitleCase{"Cen", view::Cen, false, {"Движение в системе отсчета центра масс (m/M = 0.50)"}},
        TitleCase{"HelioWithDecimalComma", view::Helio, true, {"Система отсчета тяжелой звезды (m/M = 0,50)"}},
        TitleCase{"Planet", view::Planet, false, {"Система отсчета легкой звезды (m/M = 0.50)"}},
        TitleCase{"HelGeo", view::HelGeo, false,
                  {"Система отсчета тяжелой звезды (1.0 : 1)", "Система отсчета легкой звезды (1.0 : 1)"}},
        // Square panes: the star panes' 0.43 x 400/1.24 = 138.7 against the centre panes'
        // 0.45 x 400/0.907 = 198.5 (Form_HelCen) and 0.5 x 400/0.907 = 220.6 (Form_GeoCen).
        TitleCase{"HelCen", view::HelCen, false,
                  {"Система отсчета тяжелой звезды (0.7 : 1)", "Система отсчета центра масс (1.43 : 1)"}},
        TitleCase{"GeoCen", view::GeoCen, false,
                  {"Система отсчета легкой звезды (0.63 : 1)", "Движение в системе центра масс (1.59 : 1)"}}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

// Whether the last text call on the canvas was drawn in a bold font.
bool LastTitleBold(const RecordingCanvas& c) { return c.opsOfKind(OpKind::text).back().state.font.bold; }

TEST(RedrawView, TitleIsBoldOnlyWhenItFitsAndTheSecondPaneFollowsTheFirst) {
    // 43 letters at 6.6 pixels each are 284 pixels; with the margin of 5 the box is 289 wide.
    EXPECT_TRUE(LastTitleBold(Scene(view::Helio, StartedState(), 290, 400).panes[0]));
    // 289 is one pixel short of the 290 that holds the bold title.
    EXPECT_FALSE(LastTitleBold(Scene(view::Helio, StartedState(), 289, 400).panes[0]));
    // "Система отсчета тяжелой звезды (1.0 : 1)": 40 letters, 269 pixels with the margin.
    Scene narrow(view::HelGeo, StartedState(), 260, 400);
    // In the paired window neither pane's title is bold at 260 pixels.
    EXPECT_FALSE(LastTitleBold(narrow.panes[0]));
    EXPECT_FALSE(LastTitleBold(narrow.panes[1]));
    const auto boxes = narrow.panes[1].opsOfKind(OpKind::box);
    ASSERT_FALSE(boxes.empty());
    // 39 × 6.6 + 3 = 260.4, kept unrounded.
    EXPECT_DOUBLE_EQ(boxes.back().points[1].x, 39 * 6.6 + 3) << "the second pane's box, unrounded";
}

// Axis lines are recognised by their teal colour, rgb(0, 128, 128).
std::vector<CanvasOp> AxisLines(const RecordingCanvas& c) {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : c.opsOfKind(OpKind::line)) {
        if (op.color == tessmoor::rgb(0, 128, 128)) out.push_back(op);
    }
    return out;
}

TEST(RedrawView, AxesLeaveAGapAboutAStarAtTheOrigin) {
    // The horizontal axis runs from 8 to 180 and from 220 to 392 about the origin at x 200.
    Scene helio(view::Helio);  // origin (200, 214), Rh 10: a gap of 20 on each side
    const auto gapped = AxisLines(helio.panes[0]);
    ASSERT_EQ(gapped.size(), 4u);
    EXPECT_EQ(gapped[0].points[0], (tessmoor::CanvasPoint{8, 214}));
    EXPECT_EQ(gapped[0].points[1], (tessmoor::CanvasPoint{180, 214}));
    EXPECT_EQ(gapped[1].points[0], (tessmoor::CanvasPoint{220, 214}));
    EXPECT_EQ(gapped[1].points[1], (tessmoor::CanvasPoint{392, 214}));
    // The vertical axis below the star starts 20 pixels down, at 214 + 20 = 234.
    EXPECT_EQ(gapped[3].points[0], (tessmoor::CanvasPoint{200, 234}));
    Scene cen(view::Cen);
    const auto whole = AxisLines(cen.panes[0]);
    // With no star at the centre-of-mass origin, each axis is one whole line from margin to
    // margin.
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(whole[0].points[0].x, 8);
    EXPECT_EQ(whole[0].points[1].x, 392);
}

TEST(RedrawView, StartCircleOnlyForALightCompanion) {
    // A ratio of 0.2 draws one dashed red start circle and 0.25 draws none.
    for (const auto& [ratio, circles] : {std::pair{0.2, 1u}, std::pair{0.25, 0u}}) {
        SCOPED_TRACE(ratio);
        ThreeBodyState s = StartedState();
        s.MassRatio = ratio;
        ComputeMassShares(s);
        Scene scene(view::Cen, s);
        std::size_t dashed = 0;
        for (const CanvasOp& op : scene.panes[0].opsOfKind(OpKind::circle)) {
            if (op.state.penStyle == tessmoor::PenStyle::dashed) {
                ++dashed;
                EXPECT_EQ(op.color, tessmoor::rgb(255, 0, 0));
                // The dashed circle's radius is the one the figure's geometry reports.
                EXPECT_EQ(op.radius, scene.figure->Geometry().StartCircleRadius);
            }
        }
        EXPECT_EQ(dashed, circles);
    }
}

TEST(RedrawView, OsculatingOrbitOnlyAboutAStarAndAboutTheLightStarOnlyWhenItWeighs) {
    Scene planet(view::Planet);
    // OrbitLines counts 500 lines per drawn orbit, so 1000 here is two orbits.
    EXPECT_EQ(OrbitLines(planet.panes[0], planet.s), 500u + 500u) << "the binary orbit and the conic";
    Scene cen(view::Cen);
    EXPECT_EQ(OrbitLines(cen.panes[0], cen.s), 1000u) << "the two star orbits only";
    ThreeBodyState s = StartedState();
    s.MassRatio = 0.01;  // LightShare 0.0099
    ComputeMassShares(s);
    Scene light(view::Planet, s);
    // At ratio 0.01 the planet view draws a single orbit of 500 lines.
    EXPECT_EQ(OrbitLines(light.panes[0], light.s), 500u);
}

TEST(RedrawView, TwiceInARowDrawsTheSame) {
    Scene scene(view::HelCen);
    for (int i = 0; i < 10; ++i) scene.Tick({});
    for (auto& c : scene.panes) c.forgetOps();
    scene.figure->RedrawView(scene.s);
    // The first redraw is copied, not referenced, since forgetOps clears the recorded calls.
    const auto first = scene.panes[1].ops();
    scene.panes[1].forgetOps();
    scene.figure->RedrawView(scene.s);
    ASSERT_EQ(first.size(), scene.panes[1].ops().size());
    // Same calls in the same order, so a redraw does not depend on what was drawn before it.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(testing::OpKey(first[i]), testing::OpKey(scene.panes[1].ops()[i]));
}

TEST(RedrawView, TwoPaneStarFieldPutsTheSameRoundedStarsInBothPanes) {
    ThreeBodyState s = StartedState();
    s.StarsFlag = kTrue;
    Scene pair(view::HelGeo, s);
    const auto first = pair.panes[0].opsOfKind(OpKind::point);
    const auto second = pair.panes[1].opsOfKind(OpKind::point);
    // n = round(100 x 400/1920) = 21: 22 pairs, plus the conic's starting dot in the heavy pane.
    ASSERT_GE(first.size(), 44u);
    for (std::size_t i = 0; i < 44; ++i) {
        EXPECT_EQ(first[i].points[0], second[i].points[0]);
        EXPECT_EQ(first[i].color, second[i].color);
        // Within each pair the first point uses pen width 2 and the second width 1.
        EXPECT_EQ(first[i].state.penWidth, i % 2 == 0 ? 2 : 1);
        EXPECT_EQ(first[i].points[0].x, std::round(first[i].points[0].x));
    }
}

TEST(TraceColors, FollowTheRevolutionCount) {
    ThreeBodyState s = StartedState();
    // A revolution count of -3 picks palette entry 3 for the planet's trace and entry 5 for both
    // stars' traces.
    s.PeriodCount = -3;
    SetTraceColorsForPeriod(s);
    EXPECT_EQ(s.PlanetTraceColor, s.PeriodPalette[3]);
    EXPECT_EQ(s.StarTraceColor, s.PeriodPalette[5]);
    EXPECT_EQ(s.HeavyTraceColor, s.PeriodPalette[5]);
}

TEST(RunEnding, MessageOverEveryPaneAndTheFallenOnStarsWindowMarked) {
    Scene scene(view::HelCen);
    for (int i = 0; i < 3; ++i) scene.Tick({});
    scene.s.HitFlags[hit::LightStar] = kTrue;
    // With the light-star hit and the escape both set, the message names the fall on the light
    // star.
    scene.s.HitFlags[hit::Escape] = kTrue;
    for (auto& c : scene.panes) c.forgetOps();
    scene.light.forgetOps();
    scene.heavy.forgetOps();
    scene.figure->DrawRunEnding(scene.s, {true, true});
    for (auto& c : scene.panes) {
        EXPECT_EQ(Texts(c), std::vector<std::string>{"Планета упала на поверхность легкой звезды ..."});
        const auto boxes = c.opsOfKind(OpKind::box);
        ASSERT_EQ(boxes.size(), 1u);
        // The message box is one text line tall, measured by the height of "R".
        EXPECT_DOUBLE_EQ(boxes[0].points[1].y, c.textHeight("R")) << "the heavy + centre window's strip";
        const auto circles = c.opsOfKind(OpKind::circle);
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_EQ(circles[1].state.fillColor, scene.s.HitColor);
    }
    // The light star's magnified window gets two circles and the heavy star's none.
    ASSERT_EQ(scene.light.count(OpKind::circle), 2u);
    EXPECT_EQ(scene.heavy.count(OpKind::circle), 0u);
    // With only the escape flag set, the message is the escape one, trailing space included.
    scene.s.HitFlags = {kFalse, kFalse, kTrue};
    EXPECT_EQ(scene.figure->EndingMessage(scene.s), "Планета улетела очень далеко ... ");
}

TEST(ToggleOrbits, DrawnAboutThePanesStarsUnderTheMarkers) {
    Scene pair(view::HelGeo);
    const auto before = pair.panes[1].ops();
    for (auto& c : pair.panes) c.forgetOps();
    pair.light.forgetOps();
    pair.figure->DrawRunToggleOrbits(pair.s, {true, true});
    // About the heavy star the planet is unbound (V^2 r = 8.8); about the light star it circles.
    EXPECT_EQ(OrbitLines(pair.panes[0], pair.s), 0u);
    EXPECT_EQ(OrbitLines(pair.panes[1], pair.s), 500u);
    EXPECT_EQ(pair.light.ops().size(), 0u) << "two-pane windows leave the magnified windows alone";
    std::vector<CanvasOp> all = before;
    all.insert(all.end(), pair.panes[1].ops().begin(), pair.panes[1].ops().end());
    // Adding the toggle's calls to those before leaves the same standing set: each marker lifted
    // is drawn back.
    EXPECT_EQ(StandingXorCalls(all), StandingXorCalls(before)) << "the markers are lifted and put back";
    const auto first = std::find_if(pair.panes[1].ops().begin(), pair.panes[1].ops().end(),
                                    [](const CanvasOp& op) { return op.state.drawMode == DrawMode::copy; });
    ASSERT_NE(first, pair.panes[1].ops().end());
    // The first copy-mode call is not the first call, so at least one exclusive-or call lifts a
    // marker before the conic.
    EXPECT_GT(first - pair.panes[1].ops().begin(), 0) << "the markers are lifted before the conic";
}

TEST(ToggleOrbits, SinglePaneWindowAlsoDrawsInTheReachedMagnifiedWindows) {
    Scene single(view::Cen);
    single.light.forgetOps();
    single.heavy.forgetOps();
    // Only the light window is reached here, so the heavy window must stay untouched.
    single.figure->DrawRunToggleOrbits(single.s, {true, false});
    EXPECT_EQ(OrbitLines(single.light, single.s), 500u);
    EXPECT_EQ(single.heavy.ops().size(), 0u);
    // With the orbits flag off, even a reached magnified window gets no call.
    single.s.OsculOrbitsFlag = kFalse;
    single.light.forgetOps();
    single.figure->DrawRunToggleOrbits(single.s, {true, true});
    EXPECT_TRUE(single.light.ops().empty());
}

}  // namespace
}  // namespace threebody
