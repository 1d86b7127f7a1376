// The orbit-set pictures: fitted scales and sizes, colours, star counts, and the exclusive-or
// markers of a run, which must never leave a ghost.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "common/core/recording_canvas.h"
#include "thirdlaw/draw/orbit_set_figure.h"
#include "thirdlaw/model/tests/single_orbit_list.h"

using namespace thirdlaw;
using thirdlaw::test_support::Single;
using tessmoor::OpKind;
using tessmoor::RecordingCanvas;
using tessmoor::rgb;

namespace {
// One timer tick of the run, drawn into `c`.
OrbitSetTickOutcome TickDrawnInto(tessmoor::Canvas& c, OrbitSetScene& scene, OrbitSetRun& run) {
    OrbitSetPicture picture(c, scene, run);
    return OrbitSetTick(run, picture);
}
}  // namespace

struct FitCase {
    const char* name;
    OrbitSetKind kind;
    OrbitList list;
    int width, height;
    float scale;
    int cx, cy, sunRadius, planetRadius;
    float arrowScale;
    int arrowHead;
};

class FittedScale : public testing::TestWithParam<FitCase> {};

TEST_P(FittedScale, GivesTheWorkedNumbers) {
    const FitCase& c = GetParam();
    const OrbitSetGeometry g = FitOrbitSetScale(c.kind, c.list, c.width, c.height);
    EXPECT_NEAR(g.S, c.scale, 1e-3);
    EXPECT_EQ(g.Cx, c.cx);
    EXPECT_EQ(g.Cy, c.cy);
    EXPECT_EQ(g.SunRadius, c.sunRadius);
    EXPECT_EQ(g.PlanetRadius, c.planetRadius);
    EXPECT_NEAR(g.ArrowScale, c.arrowScale, 1e-3);
    EXPECT_EQ(g.ArrowHead, c.arrowHead);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FittedScale,
    testing::Values(
        // A = 4, Q = 6.4, P = 1.6, Pmin = 0.4, V = 2, B = 3.2: S = 0.9 H/8 = 112.5 is bounded by
        // 0.45 W/3.2; Rs = round(0.5 Pmin S); Rp = round(0.27 Rs) raised to round(0.1 S).
        FitCase{"ARsimDefaultsPortrait", OrbitSetKind::ARsim, DefaultOrbits(OrbitSetKind::ARsim), 700, 1000, 98.4375f,
                350, 264, 20, 10, 140.0f, 16},
        // A single circle of radius 1: S = 0.45 W, centred; s = 0.4 W; Rs = round(0.25 S) held to 25.
        FitCase{"ARsimUnitCircle", OrbitSetKind::ARsim, Single(PerihelionFromSemiAxis(1, 0)), 400, 600, 180.0f, 200, 300,
                25, 7, 160.0f, 16},
        // a_n = 5.241 < 6: S = 0.45 H/a_n, the bound by b_n = 3.079 not reached.
        FitCase{"CPsimLongPeriods", OrbitSetKind::CPsim, ExampleOrbits(OrbitExample::LongPeriods), 400, 600, 51.512f, 200,
                82, 25, 6, 0.0f, 0},
        // Every orbit inside the unit circle: S = 0.45 W, centred; arrows 0.45 W Q_n/v_n; the planet
        // radius follows 0.06 a_n S = 7.9.
        FitCase{"CPseqInsideTheUnitCircle", OrbitSetKind::CPseq, Single(CommonPointFromSpeed(0.8)), 400, 600, 180.0f,
                200, 300, 25, 8, 105.882f, 16}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitSetColours, LightSkyBrightPointDiffersByWindow) {
    EXPECT_EQ(PaletteOf(OrbitSetKind::ARsim, false).BrightPoint, rgb(255, 0, 0));
    EXPECT_EQ(PaletteOf(OrbitSetKind::ARseq, false).BrightPoint, rgb(255, 255, 0));
    EXPECT_EQ(PaletteOf(OrbitSetKind::CPsim, false).BrightPoint, rgb(255, 255, 255));
    EXPECT_EQ(PaletteOf(OrbitSetKind::CPseq, false).BrightPoint, rgb(255, 255, 255));
}

TEST(OrbitSetColours, ReferenceCircleIsBlueUprightAndGreyOnItsSide) {
    for (auto [w, h, colour] : {std::tuple{400, 600, rgb(0, 0, 255)}, std::tuple{600, 400, rgb(128, 128, 128)}}) {
        RecordingCanvas c(w, h);
        OrbitSetScene scene;
        scene.Kind = OrbitSetKind::ARsim;
        OrbitSetRun run = MakeOrbitSetRun(OrbitSetKind::ARsim);
        tessmoor::UniformRandom random;
        DrawOrbitSetBackground(c, scene, run, false, 0, random);
        const auto curves = c.opsOfKind(OpKind::polyline);
        ASSERT_EQ(curves.size(), 1u + run.List.Orbits.size());
        EXPECT_EQ(curves.front().color, colour);
        EXPECT_EQ(curves.front().points.size(), 501u);
    }
}

TEST(OrbitSetColours, FifthOrbitTakesTheFirstTraceColour) {
    OrbitSetRun run = MakeOrbitSetRun(OrbitSetKind::CPsim);
    run.List = ExampleOrbits(OrbitExample::LongPeriods);
    RecordingCanvas c(400, 600);
    OrbitSetScene scene;
    tessmoor::UniformRandom random;
    DrawOrbitSetBackground(c, scene, run, false, 0, random);
    SetupRun(run);
    DrawSetupFigures(c, scene, run);
    c.forgetOps();
    TickDrawnInto(c, scene, run);
    // A frame draws the reference body's segment first, then orbits 1..6.
    const auto lines = c.opsOfKind(OpKind::line);
    ASSERT_GE(lines.size(), 7u);
    const auto& traces = scene.Palette.Traces;
    EXPECT_EQ(lines[0].color, scene.Palette.ReferenceTrace);
    EXPECT_EQ(lines[5].color, traces[0]) << "orbit 5";
    EXPECT_EQ(lines[6].color, traces[1]) << "orbit 6";
}

TEST(OrbitSetStars, CountFollowsTheWindowOverTheScreen) {
    // A window of 45 % x 85 % of a 1024 x 768 screen: 6912 x 9792 twips of 15360 x 11520.
    EXPECT_EQ(StarCountOf(OrbitSetKind::ARsim, 6912, 9792, 15360, 11520), 54);
    EXPECT_EQ(StarCountOf(OrbitSetKind::ARseq, 6912, 9792, 15360, 11520), 72);
    EXPECT_EQ(StarCountOf(OrbitSetKind::CPsim, 6912, 9792, 0, 0), 0);
}

TEST(OrbitSetStars, EveryStartDrawsTheSameField) {
    RecordingCanvas a(300, 300), b(300, 300);
    tessmoor::UniformRandom ra, rb;
    DrawStarField(a, 54, ra);
    DrawStarField(b, 54, rb);
    ASSERT_EQ(a.count(OpKind::point), 110u);
    for (std::size_t i = 0; i < a.ops().size(); ++i) EXPECT_EQ(a.ops()[i].points, b.ops()[i].points);
}

TEST(OrbitSetMarkers, SequentialWindowsRingTheirMarkersUnlessBright) {
    EXPECT_EQ(MarkerStyleOf(OrbitSetKind::CPseq, 8, false).Radius, 7);
    EXPECT_TRUE(MarkerStyleOf(OrbitSetKind::ARseq, 8, false).Rings);
    EXPECT_EQ(MarkerStyleOf(OrbitSetKind::ARseq, 8, true).Radius, 7);  // round(0.85 * 8)
    EXPECT_EQ(MarkerStyleOf(OrbitSetKind::ARsim, 8, false).Radius, 8);
    EXPECT_EQ(MarkerStyleOf(OrbitSetKind::CPsim, 8, true).Radius, 6);  // round(0.75 * 8)
}

// ---- Exclusive-or bookkeeping: a figure drawn an even number of times has left no trace.

namespace {
using XorKey = std::tuple<double, double, double, std::uint32_t, int>;

// Exclusive-or figures drawn an odd number of times: what the picture still shows of them.
std::set<XorKey> OddXorFigures(const RecordingCanvas& c) {
    std::map<XorKey, int> counts;
    for (const auto& op : c.ops()) {
        if (op.kind != OpKind::circle || op.state.drawMode != tessmoor::DrawMode::exclusiveOr) continue;
        const bool filled = op.state.fillStyle == tessmoor::FillStyle::solid;
        ++counts[{op.points[0].x, op.points[0].y, op.radius, filled ? tessmoor::toRgb32(op.state.fillColor) : 0u,
                  filled}];
    }
    std::set<XorKey> odd;
    for (const auto& [k, n] : counts)
        if (n % 2) odd.insert(k);
    return odd;
}

// The figures of the markers the scene says are shown.
std::set<XorKey> ShownMarkers(const OrbitSetScene& s) {
    std::set<XorKey> shown;
    auto add = [&](PixelPos p, tessmoor::Color fill) {
        shown.insert({double(p.x), double(p.y), double(s.Style.Radius), tessmoor::toRgb32(fill), 1});
        if (s.Style.Rings) shown.insert({double(p.x), double(p.y), double(s.Geometry.PlanetRadius), 0u, 0});
    };
    if (!s.MarkersShown) return shown;
    for (PixelPos p : s.Current) add(p, s.BodyFill);
    add(s.ReferenceCurrent, s.ReferenceFill);
    return shown;
}

struct Window {
    OrbitSetRun run;
    OrbitSetScene scene;
    RecordingCanvas canvas{400, 600};
    tessmoor::UniformRandom random;

    Window(OrbitSetKind kind, bool sequential) {
        run = MakeOrbitSetRun(kind);
        run.SequentialMode = tessmoor::AsFlag(sequential);
        scene.Kind = kind;
        ApplySkyColors(scene, true);
        DrawOrbitSetBackground(canvas, scene, run, false, 0, random);
        SetupRun(run);
        DrawSetupFigures(canvas, scene, run);
    }
    // Ticks as the timer makes them, the user pressing Go for each next orbit.
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            if (!tessmoor::IsSet(run.RunningFlag)) Go();
            TickDrawnInto(canvas, scene, run);
        }
    }
    void Go() {
        ToggleMarkers(canvas, scene);
        run.RunningFlag = tessmoor::kTrue;
    }
    int TicksToRevolutionEnd() {
        for (int ticks = 1;; ++ticks)
            if (TickDrawnInto(canvas, scene, run).RevolutionEnded) return ticks;
    }
};
}  // namespace

struct XorCase {
    const char* name;
    OrbitSetKind kind;
    bool sequential;
};

class NoGhostMarkers : public testing::TestWithParam<XorCase> {};

TEST_P(NoGhostMarkers, OnlyTheShownMarkersRemainAfterRunsMarksAndRedraws) {
    const XorCase& c = GetParam();
    Window w(c.kind, c.sequential);
    w.Run(400);  // past several time marks, and in the sequential runs past an orbit's end
    EXPECT_EQ(OddXorFigures(w.canvas), ShownMarkers(w.scene)) << "after a run";

    SwitchBrightPoint(w.canvas, w.scene, true);
    EXPECT_EQ(OddXorFigures(w.canvas), ShownMarkers(w.scene)) << "after the bright point";

    // A setup while running (the sky option) starts again with the markers drawn.
    SetupRun(w.run);
    DrawSetupFigures(w.canvas, w.scene, w.run);
    w.Run(5);
    EXPECT_EQ(OddXorFigures(w.canvas), ShownMarkers(w.scene)) << "after a setup while running";
}

INSTANTIATE_TEST_SUITE_P(Windows, NoGhostMarkers,
                         testing::Values(XorCase{"ARsimTogether", OrbitSetKind::ARsim, false},
                                         XorCase{"ARsimInTurn", OrbitSetKind::ARsim, true},
                                         XorCase{"CPseq", OrbitSetKind::CPseq, true},
                                         XorCase{"ARseq", OrbitSetKind::ARseq, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitSetMarkers, BrightPointInAReadyWindowDrawsNothing) {
    Window w(OrbitSetKind::ARseq, true);
    w.canvas.forgetOps();
    SwitchBrightPoint(w.canvas, w.scene, true);
    EXPECT_TRUE(w.canvas.ops().empty());
    EXPECT_EQ(w.scene.Style.Radius, MarkerStyleOf(OrbitSetKind::ARseq, w.scene.Geometry.PlanetRadius, true).Radius);
}

TEST(SequentialTicks, ARseqCircleOfPeriodEightEndsInTheSevenHundredNinetyThirdTick) {
    // 9512 steps of 3 frames x 4 per tick: 792 full ticks, the end found in the 793rd.
    Window w(OrbitSetKind::ARseq, true);
    w.run.List = Single(PerihelionFromPeriod(8, 0));
    SetupRun(w.run);
    DrawSetupFigures(w.canvas, w.scene, w.run);
    w.Go();
    EXPECT_EQ(w.TicksToRevolutionEnd(), 793);
    EXPECT_FALSE(tessmoor::IsSet(w.run.RunningFlag));
    EXPECT_FALSE(w.scene.MarkersShown);
    EXPECT_EQ(OddXorFigures(w.canvas), std::set<XorKey>{});
}

TEST(SequentialTicks, IntegerPeriodLeavesTheReferenceDiscAtItsStart) {
    Window w(OrbitSetKind::ARsim, true);  // orbit 1 has T = 1
    w.Go();
    w.TicksToRevolutionEnd();
    // The last copy-pen discs: the reference body's, then the start point's.
    std::vector<tessmoor::CanvasOp> discs;
    for (const auto& op : w.canvas.ops())
        if (op.kind == OpKind::circle && op.state.drawMode == tessmoor::DrawMode::copy &&
            op.state.fillStyle == tessmoor::FillStyle::solid && op.state.fillColor == w.scene.Palette.ReferenceMarker)
            discs.push_back(op);
    ASSERT_FALSE(discs.empty());
    const PixelPos refStart = ScreenPointOf(w.scene.Geometry, 0, 1);
    EXPECT_EQ(discs.back().points[0], (tessmoor::CanvasPoint{double(refStart.x), double(refStart.y)}));
    EXPECT_EQ(w.run.List.CurrentOrbit, 2);
}

TEST(CircularExampleText, RadiiOverPeriodsInThePicturesTextColour) {
    RecordingCanvas c(400, 600);
    OrbitSetScene scene;
    scene.Kind = OrbitSetKind::ARsim;
    ApplySkyColors(scene, false);
    DrawRatioLabels(c, scene, ExampleOrbits(OrbitExample::CircularMultiples), true);
    const auto texts = c.opsOfKind(OpKind::text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "  Радиусы круговых орбит:   ");
    // The three radii follow the locale; the reference circle's 1.00 is fixed.
    EXPECT_EQ(texts[1].text, "1.00 : 1,59 : 2,52 : 4,00");
    EXPECT_EQ(texts[3].text, "1.00 : 2.00 : 4.00 : 8.00 ");
    EXPECT_DOUBLE_EQ(texts[3].points[0].x, texts[1].points[0].x);
    EXPECT_GT(texts[3].points[0].y, texts[1].points[0].y);
    EXPECT_EQ(texts[0].state.foreColor, rgb(0, 0, 0));
}
