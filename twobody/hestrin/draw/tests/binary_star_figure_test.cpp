/*
 * Checks the figure's layout rules and what it draws, preparing state with the model's own
 * functions in the order a run uses them: the relative speed, then the drift, then the reset where
 * drawing is tested. Parameterised cases pin the star radii for three mass ratios. Other tests pin
 * the turn, the scale, the centring of the drifting path and of the relative ellipse. The last two
 * draw on a RecordingCanvas and count the recorded line operations by kind, pen width and colour.
 */
#include "twobody/hestrin/draw/binary_star_figure.h"

#include "common/core/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace hestrin {
namespace {

using tessmoor::OpKind;

// A shared state that differs from the struct's defaults only in the mass ratio q.
BinaryStarShared sharedWith(double q) {
    BinaryStarShared s;
    s.MassRatio = q;
    return s;
}

struct RadiusCase {
    const char* name;
    double q;
    std::int32_t radius1, radius2;
};

class StarRadiusTest : public ::testing::TestWithParam<RadiusCase> {};

// A 600 x 800 picture has the diagonal 1000: the radii sum to 30 pixels unless held at 8.
TEST_P(StarRadiusTest, HeavierStarHasTheLargerDiscAndNoneIsBelowEight) {
    const RadiusCase& c = GetParam();
    BinaryStarShared s = sharedWith(c.q);
    BinaryStarRun run;
    // The speed and the drift are set before ScreenLayout because the layout's extent takes the
    // period and the drift velocity.
    SetRelativeSpeed(s, run, 1.22);
    ComputeDrift(s, run);
    const FigureGeometry g = ScreenLayout(s, run, 600, 800);
    EXPECT_GE(g.starRadius1, 8);
    EXPECT_GE(g.starRadius2, 8);
    EXPECT_EQ(g.starRadius1, c.radius1);
    EXPECT_EQ(g.starRadius2, c.radius2);
    // The ring lies one pixel outside its disc: 15 gives 16 for equal masses.
    EXPECT_EQ(g.ringRadius1, g.starRadius1 + 1);
}

INSTANTIATE_TEST_SUITE_P(Masses, StarRadiusTest,
                         // sqrt(q) held to 0.5..5: q = 100 gives 5/6 and 1/6 of 30, the smaller held at 8; q = 0 a third
                         // and two thirds.
                         ::testing::Values(RadiusCase{"EqualMasses", 1, 15, 15}, RadiusCase{"HundredfoldHeld", 100, 25, 8},
                                           RadiusCase{"MasslessStarHeld", 0, 10, 20}),
                         [](const ::testing::TestParamInfo<RadiusCase>& info) { return std::string(info.param.name); });

TEST(BinaryStarLayout, EqualMassesGiveEqualRadiiOfOnePointFivePercent) {
    BinaryStarShared s = sharedWith(1);
    BinaryStarRun run;
    SetRelativeSpeed(s, run, 1.22);
    ComputeDrift(s, run);
    // 3 % of 2000 is 60, split equally for q = 1, so each radius is 30 and neither reaches the
    // least radius of 8.
    const FigureGeometry g = ScreenLayout(s, run, 1200, 1600);  // diagonal 2000
    EXPECT_EQ(g.starRadius1, 30);
    EXPECT_EQ(g.starRadius2, 30);
}

TEST(BinaryStarLayout, LongSideOfTheFigureFollowsTheLongSideOfThePicture) {
    BinaryStarShared s = sharedWith(0.5);
    BinaryStarRun run;
    SetRelativeSpeed(s, run, 1.22);
    ComputeDrift(s, run);
    const FigureExtent e = ExtentOf(s, run);
    ASSERT_GT(e.width, e.height);  // the orbit is longer along the line of the start
    // The figure is wider than tall, so an 800 x 600 picture takes it unturned (Portrait true),
    // while a 600 x 800 picture turns it (Portrait false).
    EXPECT_TRUE(ScreenLayout(s, run, 800, 600).map.Portrait);
    EXPECT_FALSE(ScreenLayout(s, run, 600, 800).map.Portrait);
    // 0.9 of the limiting side
    const FigureGeometry g = ScreenLayout(s, run, 800, 600);
    // The scale is whichever 0.9 fit is tighter, so the figure stays inside both sides.
    EXPECT_NEAR(g.map.Scale, std::min(0.9 * 800 / e.width, 0.9 * 600 / e.height), 1e-12);
}

TEST(BinaryStarLayout, ArbitraryFrameCentresThePositionAfterOnePeriod) {
    BinaryStarShared s = sharedWith(0.5);
    BinaryStarRun run;
    // The arbitrary frame makes the drift non-zero, so the centre of mass really moves during the
    // period.
    run.CentreFrameFlag = tessmoor::kFalse;
    SetRelativeSpeed(s, run, 1.22);
    ComputeDrift(s, run);
    const FigureGeometry g = ScreenLayout(s, run, 800, 600);
    const FigureExtent e = ExtentOf(s, run);
    // The centre of mass after one period, shifted by offsetX as the layout shifts it, must fall
    // within half a pixel of the middle (400, 300).
    const tessmoor::CanvasPoint after = g.map.ToPoint(e.offsetX + run.DriftVX * run.Period, run.DriftVY * run.Period);
    EXPECT_NEAR(after.x, 400, 0.5);
    EXPECT_NEAR(after.y, 300, 0.5);
}

TEST(BinaryStarLayout, RelativeEllipseIsCentredInItsPicture) {
    BinaryStarShared s = sharedWith(0.5);
    BinaryStarRun run;
    SetRelativeSpeed(s, run, 1.22);
    // With a near 1.95, the ellipse's centre lies about 0.95 from the reference star at the
    // origin, so centring the reference star instead would fail this test.
    const double a = s.SemiMajorAxis;
    for (const bool turned : {false, true}) {
        for (const bool frameOfM : {true, false}) {
            // Exactly one frame flag is set in each pass, so both frames are checked for both
            // turns.
            s.Star1Frame = tessmoor::AsFlag(frameOfM);
            s.Star2Frame = tessmoor::AsFlag(!frameOfM);
            const tessmoor::PaneMapping m = RelativeLayout(s, turned, 400, 300);
            // The other star runs on -r (frame of m) or +r (frame of M); r's ellipse has its centre
            // at (a - 1, 0), the start being its pericentre at (-1, 0).
            const double sign = frameOfM ? -1 : 1;
            const tessmoor::CanvasPoint centre = m.ToPoint(sign * (a - 1), 0);
            EXPECT_NEAR(centre.x, 200, 0.5) << turned << frameOfM;
            EXPECT_NEAR(centre.y, 150, 0.5) << turned << frameOfM;
        }
    }
}

TEST(BinaryStarFigure, PrintedStepDrawsTheThreeTracesAtTheirWidths) {
    BinaryStarShared s = sharedWith(0.5);
    // The figure box runs from x 100 to 2940 and from y 200 to 2567, the bounds checked below.
    const tessmoor::PrintFigureBox box{
        .PrintLineWidth = 3, .PrintFigWidth = 2840, .PrintFigHeight = 2367, .PrintFigLeft = 100, .PrintFigTop = 200};
    BinaryStarRun run;
    SetRelativeSpeed(s, run, 1.22);
    ComputeDrift(s, run);
    ResetRun(s, run, {});
    // RecordingCanvas keeps each drawing operation with its pen state, so the test reads
    // operations and not pixels.
    tessmoor::RecordingCanvas screen(800, 600), page(5000, 7000, 2.4);
    BinaryStarFigure figure(screen, s, run);
    // The page is given before layout so that layout also computes the printed geometry.
    figure.setPage(page, box);
    figure.layout(800, 600);
    figure.drawInitialScene();
    // The start velocity follows the initial scene, as the model requires, before the moving
    // images are drawn.
    StartVelocity(s, run);
    figure.drawStartImages();
    // Dropping the recorded setup leaves only the operations of the one drawStep below.
    page.forgetOps();
    for (int i = 0; i < 50; ++i) OrbitStep(run);
    figure.drawStep();
    const auto lines = page.opsOfKind(OpKind::line);
    // One trace line each for the centre of mass, star m and star M, in that order, with the box's
    // PrintLineWidth of 3.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].state.penWidth, 1);  // the centre of mass
    EXPECT_EQ(lines[1].state.penWidth, 4);  // star m
    EXPECT_EQ(lines[2].state.penWidth, 3);  // star M
    // every end inside the figure box
    for (const auto& op : lines) {
        for (const auto& p : op.points) {
            EXPECT_GE(p.x, 100);
            EXPECT_LE(p.x, 100 + 2840);
            EXPECT_GE(p.y, 200);
            EXPECT_LE(p.y, 200 + 2367);
        }
    }
}

TEST(BinaryStarFigure, SlowStarGetsNoVelocityArrow) {
    // Arbitrary frame, q = 1, v = 1, V = 1, angle -90: star M starts at rest.
    BinaryStarShared s = sharedWith(1);
    s.CentreSpeed = 1;
    BinaryStarRun run;
    // With q = 1, Share2 is 0.5, so the drift speed is 0.5, pointing straight up at -90 degrees.
    // Star M's velocity is (0, 0.5) - 0.5 (0, 1) = 0 and star m's is (0, 1), so only m gets an
    // arrow.
    run.CentreFrameFlag = tessmoor::kFalse;
    SetRelativeSpeed(s, run, 1);
    SetAngle(run, -90);
    ComputeDrift(s, run);
    ResetRun(s, run, {});
    run.TheorFlag = tessmoor::kFalse;
    tessmoor::RecordingCanvas screen(800, 600);
    BinaryStarFigure figure(screen, s, run);
    figure.layout(800, 600);
    figure.drawInitialScene();
    const tessmoor::Color arrow = figure.palette().arrow;
    int arrowStrokes = 0;
    // Only lines in the palette's arrow colour count as arrow strokes.
    for (const auto& op : screen.opsOfKind(OpKind::line)) arrowStrokes += op.color == arrow ? 1 : 0;
    EXPECT_EQ(arrowStrokes, 3);  // one shaft and its head
}

}  // namespace
}  // namespace hestrin
