// The printed figure on a recording page: the fit of the extents to the figure box, the replay
// printing the trace the simulation computes, where the replay stops, its progress, and the
// elements drawn at the saved moment and about the light star.

#include "threebody/draw/printed_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/core/recording_canvas.h"
#include "draw_test_support.h"
#include "printed_figure_test_support.h"
#include "threebody/model/extents.h"
#include "threebody/model/run_clock.h"

namespace threebody {
namespace {

using tessmoor::CanvasOp;
using tessmoor::CanvasPoint;
using tessmoor::OpKind;
using tessmoor::PenStyle;
using tessmoor::RecordingCanvas;

using testing::RecordedProgress;

// The default run with its extents recorded over one revolution, shown in one view.
ThreeBodyState PrintableState(int viewIndex) {
    ThreeBodyState s = testing::StartedState();
    s.PreRunFlag = 1;
    PrecomputeExtents(s);
    ResetSimulationState(s);
    testing::SelectSingleView(s, viewIndex);
    return s;
}

// A figure box placed as the dialog places it, by default 12 x 10 cm at 600 dpi.
tessmoor::PrintFigureBox PrintableBox(std::int32_t boxWidth = 2840, std::int32_t boxHeight = 2367) {
    return testing::FigureBox(300, 1079, boxWidth, boxHeight);
}

// The dialog's Start as far as the figure goes: fit, initial scene, the replay to its end and
// the final scene.
struct Replay {
    Replay(ThreeBodyState state, tessmoor::RunTime target, const tessmoor::PrintFigureBox& placed = PrintableBox())
        : s(std::move(state)), box(placed) {
        const testing::ReplayedFigure replayed = testing::ReplayFigure(figure, s, page, progress, target);
        initialOps = replayed.afterInitialScene;
        steps = replayed.steps;
    }

    // The points of the polylines drawn `penWidth` wide after the initial scene, joined.
    std::vector<CanvasPoint> TracePoints(int penWidth) const {
        std::vector<CanvasPoint> points;
        for (std::size_t i = initialOps; i < page.ops().size(); ++i) {
            const CanvasOp& op = page.ops()[i];
            if (op.kind != OpKind::polyline || op.state.penWidth != penWidth) continue;
            const bool continues = !points.empty() && points.back() == op.points.front();
            points.insert(points.end(), op.points.begin() + (continues ? 1 : 0), op.points.end());
        }
        return points;
    }

    ThreeBodyState s;
    tessmoor::PrintFigureBox box;
    RecordingCanvas page{5000, 7000, 2.4};
    PrintedFigure figure{s, box};
    RecordedProgress progress{s};
    std::size_t initialOps = 0;
    int steps = 0;
};

// The page position of a frame vector by the figure's own formula, rounded half to even.
CanvasPoint OnPage(const PrintedFigure& f, PixelPoint origin, Vec2 v) {
    const double s = f.FigureScale();
    if (f.ExtentsPortrait() == f.BoxPortrait()) {
        return {std::nearbyint(origin.X + v.x * s), std::nearbyint(origin.Y - v.y * s)};
    }
    return {std::nearbyint(origin.X - v.y * s), std::nearbyint(origin.Y - v.x * s)};
}

struct FitCase {
    const char* name;
    FrameExtents extents;
    std::int32_t boxWidth, boxHeight;
    bool upright;
    float scale;
    PixelPoint origin;  // relative to the box's top left corner
};

class PrintedFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(PrintedFitTest, PutsTheExtentsCentreOnTheBoxCentreFillingNineTenths) {
    const FitCase& c = GetParam();
    ThreeBodyState s = PrintableState(view::Cen);
    s.Extents[frame::Centre] = c.extents;
    const tessmoor::PrintFigureBox box = PrintableBox(c.boxWidth, c.boxHeight);
    PrintedFigure f(s, box);
    f.FitScaleAndOrigin();
    EXPECT_EQ(f.ExtentsPortrait() == f.BoxPortrait(), c.upright);
    EXPECT_FLOAT_EQ(f.FigureScale(), c.scale);
    EXPECT_EQ(f.OnPage().Centre, (PixelPoint{box.PrintFigLeft + c.origin.X, box.PrintFigTop + c.origin.Y}));
}

// MaxX, MaxY, MinX, MinY.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PrintedFitTest,
    ::testing::Values(
        // 0.9 x 1000 / 2; the centre of the extents at the box's centre.
        FitCase{"square_extents_in_a_square_box_upright", {1, 1, -1, -1}, 1000, 1000, true, 450, {500, 500}},
        // Extents 2 wide, 1 high in a box twice as wide: the height limits, 0.9 x 1000 / 1; the
        // extents' centre (1, 1.5) lands on the box's centre.
        FitCase{"wide_extents_in_a_wide_box_upright", {2, 2, 0, 1}, 2000, 1000, true, 900, {100, 1850}},
        // Extents 4 wide, 2 high in a tall box: turned a quarter turn, 0.9 x 1000 / 2; world x
        // runs up the page and world y to the left.
        FitCase{"wide_extents_in_a_tall_box_turned", {3, 1, -1, -1}, 1000, 2000, false, 450, {500, 1450}},
        // Extents of no height: the width alone limits the scale.
        FitCase{"extents_without_height", {1, 0.5f, -1, 0.5f}, 1000, 500, true, 450, {500, 475}},
        // A run that never moved is taken as a unit square.
        FitCase{"extents_without_size", {0, 0, 0, 0}, 1000, 1000, true, 900, {500, 500}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(PrintedFigureMarkers, RadiiFollowTheScaleWithinTheirLimits) {
    struct Case {
        std::int32_t boxHeight;
        PrintedMarkerRadii radii;
    };
    // Square extents 1.8 wide in a square box: scale 0.9 x side / 1.8; at m/M 0.5 MassScale is 0.7579.
    for (const Case& c : {Case{1000, {50, 38, 27}}, Case{200, {15, 11, 8}}, Case{20, {15, 11, 8}},
                          Case{4000, {80, 61, 43}}}) {
        SCOPED_TRACE(c.boxHeight);
        ThreeBodyState s = PrintableState(view::Cen);
        s.Extents[frame::Centre] = {0.9f, 0.9f, -0.9f, -0.9f};
        const tessmoor::PrintFigureBox box = PrintableBox(c.boxHeight, c.boxHeight);
        PrintedFigure f(s, box);
        f.FitScaleAndOrigin();
        EXPECT_EQ(f.Radii().Heavy, c.radii.Heavy);
        EXPECT_EQ(f.Radii().Light, c.radii.Light);
        EXPECT_EQ(f.Radii().Planet, c.radii.Planet);
    }
    ThreeBodyState light = PrintableState(view::Cen);
    light.MassScale = 0.01;
    const tessmoor::PrintFigureBox smallest = PrintableBox(20, 20);
    PrintedFigure f(light, smallest);
    f.FitScaleAndOrigin();
    EXPECT_EQ(f.Radii().Light, 10);
    EXPECT_EQ(f.Radii().Planet, 7);
}

struct TraceCase {
    const char* name;
    int viewIndex;
    std::int32_t boxWidth, boxHeight;
    bool upright;
};

class PrintedTraceTest : public ::testing::TestWithParam<TraceCase> {};

// The replay of a run of one and a half revolutions: the planet's trace passes through the
// page position of every tick the simulation computes, and the stars' traces cover the first
// revolution only.
TEST_P(PrintedTraceTest, PrintsThePathTheSimulationComputes) {
    const TraceCase& c = GetParam();
    const ThreeBodyState start = PrintableState(c.viewIndex);
    const std::int64_t revolution = std::int64_t{start.TicksPerMark} * start.MarksPerPeriod;
    const Replay replay(start, {1, 6, revolution * 3 / 2}, PrintableBox(c.boxWidth, c.boxHeight));
    const PrintedFigure& f = replay.figure;
    ASSERT_EQ(f.ExtentsPortrait() == f.BoxPortrait(), c.upright);
    const PaneFrame frame = *f.Frame();
    const PixelPoint origin = frame == PaneFrame::Centre ? f.OnPage().Centre
                              : frame == PaneFrame::Heavy ? f.OnPage().Heavy
                                                          : f.OnPage().Light;

    ThreeBodyState model = start;
    std::vector<CanvasPoint> expected, expectedStar;
    const int starTraceOf = frame == PaneFrame::Light ? 0 : 1;  // the heavy star's, else the light star's
    for (std::int64_t tick = 0; tick <= revolution * 3 / 2; ++tick) {
        if (tick > 0) {
            AdvanceTick(model, {});
        } else {
            UpdatePlanetFromStars(model);
        }
        const FrameBodies bodies = BodiesInFrame(model, frame);
        expected.push_back(OnPage(f, origin, bodies.Planet));
        if (tick <= revolution) expectedStar.push_back(OnPage(f, origin, starTraceOf == 0 ? bodies.Heavy : bodies.Light));
    }
    const std::vector<CanvasPoint> printed = replay.TracePoints(2);
    ASSERT_EQ(printed.size(), expected.size());
    for (const std::size_t tick : {std::size_t{1}, std::size_t{137}, std::size_t{1800}, printed.size() - 1}) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(printed[tick].x, expected[tick].x);
        EXPECT_EQ(printed[tick].y, expected[tick].y);
    }
    EXPECT_TRUE(printed == expected);
    // The stars' traces are one pixel wider; the centre of mass shows both stars.
    std::size_t starSegments = 0;
    for (std::size_t i = replay.initialOps; i < replay.page.ops().size(); ++i) {
        const CanvasOp& op = replay.page.ops()[i];
        if (op.kind == OpKind::polyline && op.state.penWidth == 3) starSegments += op.points.size() - 1;
    }
    EXPECT_EQ(starSegments, static_cast<std::size_t>(frame == PaneFrame::Centre ? 2 * revolution : revolution));
    if (frame != PaneFrame::Centre) {
        EXPECT_TRUE(replay.TracePoints(3) == expectedStar);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PrintedTraceTest,
    ::testing::Values(TraceCase{"heavy_star_upright", view::Helio, 2000, 3000, true},
                      TraceCase{"heavy_star_turned", view::Helio, 2840, 2367, false},
                      TraceCase{"centre_of_mass_upright", view::Cen, 2000, 3000, true},
                      TraceCase{"centre_of_mass_turned", view::Cen, 2840, 2367, false},
                      TraceCase{"light_star_upright", view::Planet, 2000, 3000, true}),
    [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

TEST(PrintedReplay, StopsAfterDrawingTheTargetTickWithProgressAtEveryTenthBefore) {
    const Replay replay(PrintableState(view::Cen), {0, 0, 100});
    EXPECT_EQ(replay.s.TickCount, 100);
    EXPECT_EQ(replay.steps, 100);
    EXPECT_EQ(replay.TracePoints(2).size(), 101u);
    EXPECT_EQ(replay.progress.ticks, (std::vector<std::int64_t>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

TEST(PrintedReplay, VeryShortTargetsDrawTheirTicksWithoutProgress) {
    for (std::int64_t target = 0; target <= 5; ++target) {
        SCOPED_TRACE(target);
        const Replay replay(PrintableState(view::Helio), {0, 0, target});
        EXPECT_EQ(replay.s.TickCount, target);
        EXPECT_EQ(replay.TracePoints(2).size(), target == 0 ? 0u : static_cast<std::size_t>(target + 1));
        EXPECT_TRUE(replay.progress.ticks.empty());
    }
}

// About 22 revolutions at 1800 ticks each: more ticks than a 16-bit count holds.
TEST(PrintedReplay, TargetBeyondSixteenBitsIsReached) {
    ThreeBodyState s = PrintableState(view::Cen);
    s.OriginLightFlag = kFalse;
    s.OriginCentreFlag = kTrue;
    s.InputDistance = 3;  // a wide orbit about both stars, which never meets either
    ASSERT_TRUE(InitialStateFromInputs(s));
    s.SubstepsPerTick = 4;
    ResetSimulationState(s);
    const Replay replay(s, {22, 2, 40000});
    EXPECT_EQ(replay.s.TickCount, 40000);
    EXPECT_EQ(replay.s.PeriodCount, 22);
    EXPECT_EQ(replay.progress.ticks.size(), 9u);
    EXPECT_EQ(replay.progress.ticks.back(), 36000);
    EXPECT_EQ(replay.TracePoints(2).size(), 40001u);
}

// Falling straight onto the light star from 0.24: the trace stops at the last tick before the
// fall and the final markers stand where the fall was found.
TEST(PrintedReplay, PlanetFallingOntoAStarEndsTheFigure) {
    ThreeBodyState s = PrintableState(view::Planet);
    s.InputSpeed = 0;
    ASSERT_TRUE(InitialStateFromInputs(s));
    ResetSimulationState(s);
    const Replay replay(s, {0, 6, 1000});
    EXPECT_TRUE(IsSet(replay.s.HitFlags[hit::LightStar]));
    EXPECT_GT(replay.s.TickCount, 10);
    EXPECT_LT(replay.s.TickCount, 1000);
    EXPECT_EQ(replay.TracePoints(2).size(), static_cast<std::size_t>(replay.s.TickCount));
    const CanvasOp& last = replay.page.ops().back();
    ASSERT_EQ(last.kind, OpKind::circle);
    const PixelPoint planet = replay.figure.OnPage().Planet;
    EXPECT_EQ(last.points[0], (CanvasPoint{double(planet.X), double(planet.Y)}));
    EXPECT_EQ(last.radius, replay.figure.Radii().Planet - 2);
}

std::size_t CirclesOfRadius(const RecordingCanvas& page, std::size_t from, double radius) {
    return static_cast<std::size_t>(std::count_if(page.ops().begin() + static_cast<std::ptrdiff_t>(from),
                                                  page.ops().end(), [&](const CanvasOp& op) {
                                                      return op.kind == OpKind::circle && op.radius == radius;
                                                  }));
}

struct SavedMomentCase {
    const char* name;
    int viewIndex;
    double massRatio;
    int origin;  // the planet starts 0.3 from this body on a circular orbit about it
    bool printed;
};

class PrintedSavedMomentTest : public ::testing::TestWithParam<SavedMomentCase> {};

// The osculating orbit at the moment the user paused is drawn when the replay reaches it, which
// the usual single pause makes the last tick; its empty focus is a circle of 0.55 Rp.
TEST_P(PrintedSavedMomentTest, OsculatingOrbitAtTheSavedMoment) {
    const SavedMomentCase& c = GetParam();
    ThreeBodyState s = PrintableState(c.viewIndex);
    s.MassRatio = c.massRatio;
    ComputeMassShares(s);
    s.OriginLightFlag = AsFlag(c.origin == origin::Light);
    s.OriginHeavyFlag = AsFlag(c.origin == origin::Heavy);
    s.OriginCentreFlag = kFalse;
    s.InputDistance = 0.3;
    ASSERT_TRUE(InitialStateFromInputs(s));
    ResetSimulationState(s);
    s.OsculOrbitsFlag = kTrue;
    s.SavedMoment = {0, 1, 200};
    const Replay replay(s, {0, 1, 200});
    const double focus = 0.55 * replay.figure.Radii().Planet;
    EXPECT_EQ(CirclesOfRadius(replay.page, replay.initialOps, focus), c.printed ? 1u : 0u);

    ThreeBodyState off = s;
    off.OsculOrbitsFlag = kFalse;
    const Replay without(off, {0, 1, 200});
    EXPECT_EQ(CirclesOfRadius(without.page, without.initialOps, focus), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PrintedSavedMomentTest,
    ::testing::Values(SavedMomentCase{"heavy_star", view::Helio, 0.5, origin::Heavy, true},
                      SavedMomentCase{"light_star", view::Planet, 0.5, origin::Light, true},
                      SavedMomentCase{"light_star_of_little_mass", view::Planet, 0.01, origin::Light, false},
                      SavedMomentCase{"centre_of_mass", view::Cen, 0.5, origin::Heavy, false}),
    [](const ::testing::TestParamInfo<SavedMomentCase>& info) { return std::string(info.param.name); });

// The figure of `s` fitted and its initial scene printed on a page.
struct InitialScene {
    explicit InitialScene(const ThreeBodyState& s) : figure(s, box) {
        figure.FitScaleAndOrigin();
        figure.PrintInitialScene(page);
    }
    tessmoor::PrintFigureBox box = PrintableBox();
    PrintedFigure figure;
    RecordingCanvas page{5000, 7000, 2.4};
};

TEST(PrintedInitialScene, SphereOfInfluenceOnlyAboutALightStarOfLittleMass) {
    for (const double ratio : {0.2, 0.3}) {
        SCOPED_TRACE(ratio);
        ThreeBodyState s = PrintableState(view::Helio);
        s.MassRatio = ratio;
        ComputeMassShares(s);
        ASSERT_TRUE(InitialStateFromInputs(s));
        ResetSimulationState(s);
        InitialScene printed(s);
        auto& [box, f, page] = printed;
        std::vector<CanvasOp> dashed;
        for (const CanvasOp& op : page.opsOfKind(OpKind::circle)) {
            if (op.state.penStyle == PenStyle::dashed) dashed.push_back(op);
        }
        ASSERT_EQ(dashed.size(), ratio < 0.25 ? 1u : 0u);
        if (dashed.empty()) continue;
        // 0.2^0.4 = 0.5253 separations about the light star.
        EXPECT_NEAR(dashed[0].radius / f.FigureScale(), 0.5253, 1e-4);
        EXPECT_EQ(dashed[0].points[0], (CanvasPoint{double(f.OnPage().Light.X), double(f.OnPage().Light.Y)}));
    }
}

// A planet fast enough for a conic of semi-major axis 5 about the heavy star: the conic is
// larger than the figure, and it is drawn up to the clip box's edge, no further.
TEST(PrintedInitialScene, OsculatingOrbitIsDrawnUpToItsClipBoxsEdge) {
    ThreeBodyState s = PrintableState(view::Helio);
    s.OriginLightFlag = kFalse;
    s.OriginHeavyFlag = kTrue;
    s.InputDistance = 0.5;
    s.InputSpeed = 1.38;  // V^2 r = 1.9 about the heavy star: A = 0.5 / 0.1 = 5
    ASSERT_TRUE(InitialStateFromInputs(s));
    ResetSimulationState(s);
    InitialScene printed(s);
    auto& [box, f, page] = printed;
    const PageBox clip = f.OsculatingClipBox({double(f.OnPage().Heavy.X), double(f.OnPage().Heavy.Y)});
    const auto within = [&clip](CanvasPoint p) {
        constexpr double kRounding = 1e-9;
        return p.x >= clip.Left - kRounding && p.x <= clip.Right + kRounding && p.y >= clip.Top - kRounding &&
               p.y <= clip.Bottom + kRounding;
    };
    std::size_t conicPoints = 0, atTheEdge = 0;
    for (const CanvasOp& op : page.opsOfKind(OpKind::polyline)) {
        if (op.points.size() == 501) continue;  // the light star's orbit
        for (const CanvasPoint& p : op.points) {
            EXPECT_TRUE(within(p)) << p.x << ", " << p.y;
            atTheEdge += clip.StrictlyInside(p) ? 0 : 1;
        }
        conicPoints += op.points.size();
    }
    EXPECT_GT(conicPoints, 0u);
    EXPECT_GE(atTheEdge, 2u) << "the conic runs on to the box's edge where it leaves it";
    EXPECT_LT(conicPoints, 501u);
    EXPECT_LE(clip.Right, double(box.PrintFigLeft + box.PrintFigWidth));
    EXPECT_LE(clip.Bottom, double(box.PrintFigTop + box.PrintFigHeight));
}

}  // namespace
}  // namespace threebody
