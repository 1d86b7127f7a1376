/*
 * Tests RecordingCanvas, which stores each drawing call as an op in device pixels together with a
 * snapshot of the drawing state. Coordinates are taken in the current scale: pixels, twips or a
 * user scale set by its left, top, width and height. Signed width and height let an axis run
 * either way. The tests cover the mapping in both directions, where the current position ends
 * after each call, text metrics in scale units, and bad input that changes and draws nothing.
 */
#include "common/core/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace tessmoor {
namespace {

// Points are compared per coordinate within a tolerance, because the scale mapping divides and
// multiplies.
void expectPoint(CanvasPoint actual, CanvasPoint expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct ScaleCase {
    const char* name;
    int mode;  // 0 pixels, 1 twips, 2 user
    double left, top, width, height;
    CanvasPoint world;
    // These are the expected device pixels for the world point on an 800 by 600 canvas at 15 twips
    // per pixel.
    CanvasPoint pixels;  // on a 800 x 600 canvas at 15 twips per pixel
};

// Lets gtest show a case by its name instead of a dump of its bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, MapsScaleUnitsToDevicePixelsAndBack) {
    const ScaleCase& c = GetParam();
    RecordingCanvas canvas(800, 600, 15);
    if (c.mode == 0) canvas.setScalePixels();
    if (c.mode == 1) canvas.setScaleTwips();
    if (c.mode == 2) {
        ASSERT_TRUE(canvas.setUserScale(c.left, c.top, c.width, c.height));
    }

    canvas.point(c.world.x, c.world.y);

    ASSERT_EQ(canvas.ops().size(), 1u);
    expectPoint(canvas.ops()[0].points[0], c.pixels);
    // fromPixels inverts the mapping, so the expected pixels must lead back to the world point.
    expectPoint(canvas.fromPixels(c.pixels.x, c.pixels.y), c.world);
    // The position is kept in scale units, not pixels.
    expectPoint({canvas.currentX(), canvas.currentY()}, c.world);
}

// Worked examples. Twips: 1440 / 15 = 96. A user scale with left -4 and width 8 gives (2 + 4) / 8
// * 800 = 600; with top 3 and height -6 it gives (1.5 - 3) / -6 * 600 = 150. A negative width runs
// x leftward: (-2 - 4) / -8 * 800 = 600.
INSTANTIATE_TEST_SUITE_P(
    Scales, CanvasScaleTest,
    ::testing::Values(ScaleCase{"Pixels", 0, 0, 0, 0, 0, {12.5, 30}, {12.5, 30}},
                      ScaleCase{"TwipsAtFifteenPerPixel", 1, 0, 0, 0, 0, {1440, 150}, {96, 10}},
                      ScaleCase{"UserYUpOriginInTheMiddle", 2, -4, 3, 8, -6, {2, 1.5}, {600, 150}},
                      ScaleCase{"UserYDownShifted", 2, 10, 20, 80, 60, {30, 35}, {200, 150}},
                      ScaleCase{"UserXLeftward", 2, 4, 0, -8, 6, {-2, 6}, {600, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

// In twips the scale size is the pixel size times 15: 800 * 15 = 12000.
TEST(CanvasScale, ReportsTheScaleSizeInItsOwnUnits) {
    RecordingCanvas canvas(800, 600, 15);
    EXPECT_EQ(canvas.scaleWidth(), 800);
    EXPECT_EQ(canvas.scaleHeight(), 600);
    canvas.setScaleTwips();
    EXPECT_EQ(canvas.scaleWidth(), 12000);
    EXPECT_EQ(canvas.scaleHeight(), 9000);
    ASSERT_TRUE(canvas.setUserScale(-1, 1, 2, -2));
    EXPECT_EQ(canvas.scaleMode(), ScaleMode::user);
    EXPECT_EQ(canvas.scaleLeft(), -1);
    EXPECT_EQ(canvas.scaleTop(), 1);
    EXPECT_EQ(canvas.scaleWidth(), 2);
    EXPECT_EQ(canvas.scaleHeight(), -2);
}

// A user scale is kept in its own units and mapped through the current pixel size. After a resize
// to 200 by 50, the point (0.5, 0.5) lands on (100, 25).
TEST(CanvasScale, UserScaleFollowsTheDeviceSize) {
    RecordingCanvas canvas(100, 100);
    ASSERT_TRUE(canvas.setUserScale(0, 0, 1, 1));
    canvas.setPixelSize(200, 50);
    canvas.point(0.5, 0.5);
    expectPoint(canvas.ops()[0].points[0], {100, 25});
}

// A zero, NaN or infinite extent or origin is refused. The old 0..8 by 0..6 scale stays in force,
// so (4, 3) still maps to the middle.
TEST(CanvasScale, RefusesAUserScaleWithoutExtentAndKeepsTheOldOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    RecordingCanvas canvas(800, 600);
    ASSERT_TRUE(canvas.setUserScale(0, 0, 8, 6));
    for (const auto& [left, top, width, height] : std::vector<std::array<double, 4>>{
             {0, 0, 0, 6}, {0, 0, 8, 0}, {nan, 0, 8, 6}, {0, 0, inf, 6}, {0, 0, 8, nan}}) {
        SCOPED_TRACE(::testing::Message() << left << " " << top << " " << width << " " << height);
        EXPECT_FALSE(canvas.setUserScale(left, top, width, height));
    }
    canvas.point(4, 3);
    expectPoint(canvas.ops()[0].points[0], {400, 300});
}

// Any scale change moves the position to the scale's left and top: (-10, 5) for the user scale and
// (0, 0) for twips.
TEST(CanvasScale, ChangingTheScaleMovesThePositionToTheTopLeftCorner) {
    RecordingCanvas canvas;
    canvas.setCurrentPosition(50, 60);
    ASSERT_TRUE(canvas.setUserScale(-10, 5, 20, -10));
    EXPECT_EQ(canvas.currentX(), -10);
    EXPECT_EQ(canvas.currentY(), 5);
    canvas.setScaleTwips();
    EXPECT_EQ(canvas.currentX(), 0);
    EXPECT_EQ(canvas.currentY(), 0);
}

// Each op keeps a copy of the state at its call, so changing the draw mode afterwards leaves the
// circle's recorded mode as it was. A colour passed to line() replaces the fore colour for that op
// alone.
TEST(CanvasOps, RecordTheStateEachCallWasDrawnWith) {
    RecordingCanvas canvas;
    canvas.setForeColor(colors::red);
    canvas.setFillColor(colors::blue);
    canvas.setFillStyle(FillStyle::solid);
    ASSERT_TRUE(canvas.setPenWidth(2));
    canvas.setPenStyle(PenStyle::dashed);
    canvas.setDrawMode(DrawMode::exclusiveOr);
    canvas.circle(10, 20, 5);
    canvas.setDrawMode(DrawMode::copy);
    canvas.line(0, 0, 5, 5, colors::white);

    ASSERT_EQ(canvas.ops().size(), 2u);
    const CanvasOp& disc = canvas.ops()[0];
    EXPECT_EQ(disc.kind, OpKind::circle);
    EXPECT_EQ(disc.color, colors::red);
    EXPECT_EQ(disc.state.fillColor, colors::blue);
    EXPECT_EQ(disc.state.fillStyle, FillStyle::solid);
    EXPECT_EQ(disc.state.penWidth, 2);
    EXPECT_EQ(disc.state.penStyle, PenStyle::dashed);
    EXPECT_EQ(disc.state.drawMode, DrawMode::exclusiveOr);
    EXPECT_EQ(disc.radius, 5);
    const CanvasOp& line = canvas.ops()[1];
    EXPECT_EQ(line.color, colors::white);
    EXPECT_EQ(line.state.drawMode, DrawMode::copy);
}

// The user scale gives 100 pixels per unit across and 200 down. A radius of 0.5 records 50, which
// shows it follows the horizontal axis. Angles are recorded unscaled.
TEST(CanvasOps, CircleAndArcRadiiAreInHorizontalUnits) {
    RecordingCanvas canvas(800, 600);
    ASSERT_TRUE(canvas.setUserScale(0, 0, 8, -3));  // 100 pixels per unit across, 200 down
    canvas.circle(4, -1.5, 0.5);
    canvas.arc(4, -1.5, 1, 0, std::numbers::pi / 2);
    EXPECT_EQ(canvas.ops()[0].radius, 50);
    expectPoint(canvas.ops()[0].points[0], {400, 300});
    EXPECT_EQ(canvas.ops()[1].radius, 100);
    EXPECT_EQ(canvas.ops()[1].endAngle, std::numbers::pi / 2);
}

// Line and box leave the position at their second point, circle and arc at their centre, polyline
// at its last point. clear() returns the position to (0, 0).
TEST(CanvasPosition, EachCallLeavesThePositionWhereItsKindDoes) {
    RecordingCanvas canvas;
    canvas.line(1, 2, 3, 4);
    expectPoint({canvas.currentX(), canvas.currentY()}, {3, 4});
    canvas.box(10, 20, 30, 40, BoxFill::filled);
    expectPoint({canvas.currentX(), canvas.currentY()}, {30, 40});
    canvas.circle(50, 60, 7);
    expectPoint({canvas.currentX(), canvas.currentY()}, {50, 60});
    canvas.arc(70, 80, 7, 0, 1);
    expectPoint({canvas.currentX(), canvas.currentY()}, {70, 80});
    canvas.point(90, 95);
    expectPoint({canvas.currentX(), canvas.currentY()}, {90, 95});
    const std::vector<CanvasPoint> path{{1, 1}, {2, 5}, {8, 3}};
    canvas.polyline(path);
    expectPoint({canvas.currentX(), canvas.currentY()}, {8, 3});
    canvas.clear();
    expectPoint({canvas.currentX(), canvas.currentY()}, {0, 0});
}

TEST(CanvasPosition, LineToStartsAtTheCurrentPosition) {
    RecordingCanvas canvas;
    canvas.setCurrentPosition(100, 200);
    // Each lineTo starts at the end of the previous one, so two calls draw a connected path.
    canvas.lineTo(100 + 400.0 / 15, 200);  // a 400-twip sample line in pixels
    canvas.lineTo(150, 250);
    const auto lines = canvas.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 2u);
    expectPoint(lines[0].points[0], {100, 200});
    expectPoint(lines[0].points[1], {100 + 400.0 / 15, 200});
    expectPoint(lines[1].points[0], {100 + 400.0 / 15, 200});
    expectPoint(lines[1].points[1], {150, 250});
}

// 10 pt at 15 twips per pixel: 8 pixels a character, 16 pixels a line.
TEST(CanvasText, PrintingOnTheSameLineAdvancesByTheTextWidth) {
    RecordingCanvas canvas;
    ASSERT_TRUE(canvas.setFont({"Times New Roman Cyr", 10, false}));
    canvas.setCurrentPosition(20, 30);
    // Eight characters at 8 pixels each give 64.
    EXPECT_EQ(canvas.textWidth("Легенда:"), 64);
    canvas.print("Легенда:", TextEnd::sameLine);
    // 20 + 64 = 84, and y stays 30 because the end is sameLine.
    EXPECT_EQ(canvas.currentX(), 84);
    EXPECT_EQ(canvas.currentY(), 30);
    canvas.print("ab");
    // Printing with the default end moves to column 0 one line lower: 30 + 16 = 46.
    EXPECT_EQ(canvas.currentX(), 0);
    EXPECT_EQ(canvas.currentY(), 46);

    const auto texts = canvas.opsOfKind(OpKind::text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Легенда:");
    expectPoint(texts[0].points[0], {20, 30});
    EXPECT_EQ(texts[0].state.font.name, "Times New Roman Cyr");
    expectPoint(texts[1].points[0], {84, 30});
}

TEST(CanvasText, SizesAreInScaleUnitsWhicheverWayTheAxesRun) {
    RecordingCanvas canvas(800, 600, 15);
    ASSERT_TRUE(canvas.setFontSize(10));
    canvas.setScaleTwips();
    // In twips: three characters of 8 pixels, times 15, gives 360.
    EXPECT_EQ(canvas.textWidth("abc"), 3 * 8 * 15);
    EXPECT_EQ(canvas.textHeight("abc"), 16 * 15);
    ASSERT_TRUE(canvas.setUserScale(0, 6, 8, -6));  // 100 pixels per unit, y up
    // At 100 pixels per unit, 24 pixels give 0.24 and a 16-pixel line gives 0.16. Sizes stay
    // positive even though y runs up.
    EXPECT_DOUBLE_EQ(canvas.textWidth("abc"), 0.24);
    EXPECT_DOUBLE_EQ(canvas.textHeight("abc"), 0.16);
    canvas.setCurrentPosition(1, 5);
    canvas.print("abc");
    EXPECT_DOUBLE_EQ(canvas.currentY(), 5 - 0.16);  // the next line is lower on the page
}

// Each invalid setter returns false and leaves the whole state unchanged. Drawing with a NaN
// anywhere records no op and keeps the position.
TEST(CanvasInput, BadValuesChangeNothingAndDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RecordingCanvas canvas;
    const DrawState before = canvas.state();
    EXPECT_FALSE(canvas.setPenWidth(0));
    EXPECT_FALSE(canvas.setPenWidth(-3));
    EXPECT_FALSE(canvas.setFontSize(0));
    EXPECT_FALSE(canvas.setFontSize(nan));
    EXPECT_FALSE(canvas.setFontName(""));
    EXPECT_FALSE(canvas.setFont({"", 10, true}));
    EXPECT_FALSE(canvas.setCurrentPosition(nan, 1));
    EXPECT_EQ(canvas.state(), before);

    canvas.setCurrentPosition(5, 6);
    canvas.line(nan, 0, 1, 1);
    canvas.circle(1, 1, nan);
    canvas.arc(1, 1, 5, nan, 1);
    canvas.point(1, nan);
    canvas.box(0, 0, nan, 1);
    const std::vector<CanvasPoint> path{{1, 1}, {nan, 2}};
    canvas.polyline(path);
    EXPECT_TRUE(canvas.ops().empty());
    expectPoint({canvas.currentX(), canvas.currentY()}, {5, 6});
}

TEST(CanvasInput, InfiniteCoordinatesReachTheDevice) {
    // A body thrown far away still draws its trace toward the edge; the device cuts it.
    const double inf = std::numeric_limits<double>::infinity();
    RecordingCanvas canvas;
    // Infinity is not treated like NaN: the op is recorded with the infinite coordinate left
    // unchanged.
    canvas.line(10, 10, inf, 10);
    ASSERT_EQ(canvas.count(OpKind::line), 1u);
    EXPECT_EQ(canvas.ops()[0].points[1].x, inf);
}

}  // namespace
}  // namespace tessmoor
