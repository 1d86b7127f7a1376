// What one view picture draws in a tick, a merge and a redraw.

#include <gtest/gtest.h>

#include "common/core/recording_canvas.h"
#include "planetsystem/draw/pane_drawing.h"
#include "planetsystem/draw/scaling.h"
#include "planetsystem/draw/tests/draw_test_support.h"

namespace planetsystem {
namespace {

using tessmoor::OpKind;
using tessmoor::RecordingCanvas;

// Scales the heliocentric single view to the Form_Helio picture and draws it once, so the pixel
// record holds screen points and sizes.
struct Fixture {
    PlanetarySim s = testing::StartedSystem(testing::kDrawingScreenTwips);
    PaneView pane = testing::SinglePane(Frame::Helio);
    ViewGeometry g;
    ViewPixels px;
    RecordingCanvas c{testing::kHelioWidth, testing::kHelioHeight};
    OrbitPicture style;
    Fixture() {
        ScaleSingleView(s, pane, px, g, testing::kHelioWidth, testing::kHelioHeight);
        RedrawPane(c, s, pane, px, g, "t", style);
        // Dropping the setup ops lets each test count only what its own calls draw.
        c.forgetOps();
    }
};

TEST(PaneDrawing, RedrawAtTheStartMarksEachPlanetUnderItsMarker) {
    Fixture f;
    f.s.OsculOrbitsFlag = kFalse;
    RedrawPane(f.c, f.s, f.pane, f.px, f.g, "t", f.style);
    // Star ring and disc; per planet a start mark (disc, ring) and a marker (disc, ring).
    EXPECT_EQ(f.c.count(OpKind::circle), 2u + 3 * 4);
    f.c.forgetOps();
    // Once the tick counter is past 0 the start marks are no longer drawn, leaving only the star's
    // pair and one marker pair per planet.
    f.s.TickCounter = 5;
    RedrawPane(f.c, f.s, f.pane, f.px, f.g, "t", f.style);
    EXPECT_EQ(f.c.count(OpKind::circle), 2u + 3 * 2);
}

TEST(PaneDrawing, StepMovesOnlyPlanetsThatWereInsideTheBounds) {
    Fixture f;
    // Planet 2 is therefore skipped, which is why only two planets erase, trace and redraw below.
    f.px.HelioScreenPoint[2][0] = {static_cast<float>(f.g.Bounds.XHigh), 100};  // on the bound: outside
    // A shift of 0.1 AU is 0.1 x scale pixels, enough to give planet 1 a new screen point.
    f.s.HelioPosition[1].x += 0.1f;
    DrawPaneStep(f.c, f.s, f.pane, f.px, f.g);
    // Planets 1 and 3: erase, trace, draw.
    EXPECT_EQ(f.c.count(OpKind::circle), 2u * 4);
    // Each moved planet draws one trace line while traces are on.
    EXPECT_EQ(f.c.count(OpKind::line), 2u);
    EXPECT_NE(f.px.HelioScreenPoint[1][0], f.px.HelioScreenPoint[1][1]);
    f.c.forgetOps();
    f.s.TracesFlag = kFalse;
    DrawPaneStep(f.c, f.s, f.pane, f.px, f.g);
    EXPECT_EQ(f.c.count(OpKind::line), 0u);
}

TEST(PaneDrawing, MessageLineCoversTheBandAcrossThePicture) {
    Fixture f;
    DrawMessageLine(f.c, f.s, f.g, "Все планеты столкнулись со звездой ...");
    const auto boxes = f.c.opsOfKind(OpKind::box);
    ASSERT_EQ(boxes.size(), 1u);
    // The band spans the full picture width of 457 pixels between y 15 and y 30; the text starts 3
    // pixels in and 1 pixel below the band's top.
    EXPECT_EQ(boxes[0].points[0], (tessmoor::CanvasPoint{0, 15}));
    EXPECT_EQ(boxes[0].points[1], (tessmoor::CanvasPoint{457, 30}));
    const auto texts = f.c.opsOfKind(OpKind::text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].points[0], (tessmoor::CanvasPoint{3, 16}));
    EXPECT_EQ(texts[0].state.foreColor, tessmoor::colors::white);
}

TEST(PaneDrawing, MergeJoinsBothTracesAtTheSurvivorsNewPoint) {
    Fixture f;
    f.s.CollisionLow = 1;
    f.s.CollisionHigh = 2;
    // The survivor, planet 1, is given its post-merge position before the erase.
    f.s.HelioPosition[1] = {0.5f, 0.5f};
    ASSERT_TRUE(DrawMergeErase(f.c, f.s, f.pane, f.px, f.g, true));
    const auto lines = f.c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 2u);
    // Both traces end at that position mapped through the pane, each drawn in its own planet's
    // trace colour.
    const FramePoint merged = MapToPixels(f.pane, {0.5f, 0.5f});
    for (const auto& l : lines) EXPECT_EQ(l.points[1], (tessmoor::CanvasPoint{merged.x, merged.y}));
    EXPECT_EQ(lines[0].color, f.s.TraceColour[1]);
    EXPECT_EQ(lines[1].color, f.s.TraceColour[2]);
    EXPECT_EQ(f.c.count(OpKind::circle), 4u);  // both discs and rings erased
}

}  // namespace
}  // namespace planetsystem
