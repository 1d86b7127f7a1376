// The area-law pictures on recording canvases: the fan of radii to the sun, the trail after an
// open run's turn, the velocity arrows, the predicted conic's start, and the row of figures with
// its wrap.

#include "twobody/calmoth/draw/area_law_picture.h"

#include "common/core/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace calmoth {
namespace {

using tessmoor::CanvasOp;
using tessmoor::OpKind;
using tessmoor::RecordingCanvas;

// The window colour passed to ApplyPalette, so surface boxes can be told apart from the sky.
constexpr tessmoor::Color kWindowGrey = tessmoor::rgb(240, 240, 240);

class AreaLawPictureTest : public ::testing::Test {
protected:
    // The picture is resized before the reset, because the run lies on its side when width >
    // height and DrawStart lays out from the picture's size. Stars are skipped, so only drawing
    // operations are recorded. Running is set after the start picture.
    void reset(double v, int pictureWidth = 328, int pictureHeight = 393) {
        picture_.setPixelSize(pictureWidth, pictureHeight);
        ResetAreaLawRun(run_, v, v * v, pictureWidth > pictureHeight);
        figure_.ApplyPalette(true, kWindowGrey);
        figure_.MeasureRow();
        figure_.DrawStart(nullptr, 0);
        run_.Running = tessmoor::kTrue;
    }
    // This stops early once the run has ended, so counts past the end add no ticks.
    void ticks(int count) {
        for (int i = 0; i < count && tessmoor::IsSet(run_.Running); ++i) AreaLawTick(run_, figure_);
    }
    // Lines are matched only by colour. On the dark palette the second sector colour and the conic
    // are both silver, so tests drop earlier operations with forgetOps before counting.
    std::vector<CanvasOp> linesIn(const RecordingCanvas& c, tessmoor::Color color) const {
        std::vector<CanvasOp> found;
        for (const CanvasOp& op : c.opsOfKind(OpKind::line))
            if (op.color == color) found.push_back(op);
        return found;
    }
    std::vector<std::string> texts(const RecordingCanvas& c) const {
        std::vector<std::string> found;
        for (const CanvasOp& op : c.opsOfKind(OpKind::text)) found.push_back(op.text);
        return found;
    }

    // The picture is the design's 328 × 393. The surface's 346 pixels are 5190 twips at the 15
    // twips per pixel that the row test uses.
    RecordingCanvas picture_{328, 393};
    RecordingCanvas surface_{346, 500};
    AreaLawState run_;
    AreaLawOptions options_;
    // figure_ is declared last because its constructor binds to the four members above it.
    AreaLawPicture figure_{picture_, surface_, run_, options_};
};

TEST_F(AreaLawPictureTest, EveryStepDrawsARadiusToTheSunsEdgeInTheSectorsColour) {
    reset(1.36);
    picture_.forgetOps();
    ticks(21 + 1);  // the first sector, its boundary and one tick of the second
    const AreaLawPalette p = AreaLawPaletteFor(true);
    const auto firstFan = linesIn(picture_, p.RadiusA);
    const auto secondFan = linesIn(picture_, p.RadiusB);
    // These counts expect 200 radii per tick: 20 ticks in the first fan and one tick in the
    // second.
    EXPECT_EQ(firstFan.size(), 20u * 200u);
    EXPECT_EQ(secondFan.size(), 200u);
    // Each radius reaches the sun's edge and stops there, outside its disc.
    for (const CanvasOp& op : secondFan) {
        const double d = std::hypot(op.points[1].x - figure_.layout().FocusX, op.points[1].y - figure_.layout().FocusY);
        EXPECT_GE(d, figure_.layout().SunRadius);
        // Half a pixel outside the edge, plus the pixel conversion, keeps each end within 1.5 of
        // SunRadius.
        EXPECT_LE(d, figure_.layout().SunRadius + 1.5);
    }
}

// After the mirror of an open run the trail starts at the mirrored point: no head segment joins
// the last outgoing point to it across the picture.
TEST_F(AreaLawPictureTest, TurnOfAnOpenRunStartsTheTrailAfresh) {
    // The large picture keeps the open orbit inside it. Stopping one tick short records the last
    // outgoing trail point before the turn.
    reset(1.47, 2000, 2000);
    ticks(16 * 21 - 1);
    const tessmoor::PixelPoint lastOut = figure_.trail()[0];
    ticks(1);  // the sixteenth boundary: the turn
    ASSERT_TRUE(tessmoor::IsSet(run_.Running));
    ASSERT_EQ(run_.IncomingPending, tessmoor::kFalse);
    picture_.forgetOps();
    ticks(1);
    const AreaLawPalette p = AreaLawPaletteFor(true);
    const auto heads = linesIn(picture_, p.Head);
    ASSERT_FALSE(heads.empty());
    const double jump = std::hypot(heads.front().points[0].x - heads.front().points[1].x,
                                   heads.front().points[0].y - heads.front().points[1].y);
    EXPECT_LT(jump, 5);
    // The first head segment after the turn is short and does not begin at the last outgoing
    // point.
    EXPECT_NE(heads.front().points[0].x, lastOut.X);
}

TEST_F(AreaLawPictureTest, VelocityArrowsMarkEveryBoundaryWhenAsked) {
    options_.VelocityArrows = true;
    reset(1.0);
    const AreaLawPalette p = AreaLawPaletteFor(true);
    // At the start: the arrow's three strokes, in the sun's edge colour.
    EXPECT_EQ(linesIn(picture_, p.SunEdge).size(), 3u);
    picture_.forgetOps();
    ticks(21 * 16);
    // Each arrow is three strokes. These ticks are expected to give 15 boundary arrows.
    EXPECT_EQ(linesIn(picture_, p.SunEdge).size(), 15u * 3u);
}

TEST_F(AreaLawPictureTest, SlowStartHasNoArrow) {
    reset(0.6);
    EXPECT_TRUE(linesIn(picture_, AreaLawPaletteFor(true).SunEdge).empty());
    reset(0.61);
    EXPECT_EQ(linesIn(picture_, AreaLawPaletteFor(true).SunEdge).size(), 3u);
}

// The label's box in the top left corner is the first box on the sky's colour; no stroke of the
// start arrow enters it, in the design's upright picture or in wide ones.
TEST_F(AreaLawPictureTest, TheStartArrowStaysClearOfTheLabel) {
    const AreaLawPalette p = AreaLawPaletteFor(true);
    for (const auto& [v, width, height] : {std::tuple{1.36, 328, 393}, std::tuple{1.36, 600, 300},
                                           std::tuple{1.36, 760, 420}, std::tuple{1.0, 600, 300},
                                           std::tuple{1.47, 600, 300}, std::tuple{0.9, 520, 400}}) {
        SCOPED_TRACE(testing::Message() << v << " in " << width << " x " << height);
        picture_.forgetOps();
        reset(v, width, height);
        const auto boxes = picture_.opsOfKind(OpKind::box);
        // The label box is the first box filled with the sky colour. Each arrow stroke is then
        // sampled at 65 points against its corner.
        const auto label = std::find_if(boxes.begin(), boxes.end(), [&](const CanvasOp& op) { return op.color == p.Sky; });
        ASSERT_NE(label, boxes.end());
        const double right = std::max(label->points[0].x, label->points[1].x);
        const double bottom = std::max(label->points[0].y, label->points[1].y);
        const auto arrow = linesIn(picture_, p.SunEdge);
        ASSERT_EQ(arrow.size(), 3u);
        for (const CanvasOp& stroke : arrow) {
            const auto& [a, b] = std::pair{stroke.points[0], stroke.points[1]};
            for (int i = 0; i <= 64; ++i) {
                const double x = a.x + (b.x - a.x) * i / 64, y = a.y + (b.y - a.y) * i / 64;
                EXPECT_FALSE(x <= right && y <= bottom) << x << ", " << y << " in the label's " << right << " x " << bottom;
            }
        }
    }
}

TEST_F(AreaLawPictureTest, PredictedEllipseStartsAtTheBodyAndCloses) {
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        picture_.forgetOps();
        reset(1.25, wide ? 600 : 328, wide ? 300 : 393);
        const auto conic = linesIn(picture_, AreaLawPaletteFor(true).Conic);
        // 1001 chords. The last one ends within 2 pixels of the start, allowing for the float
        // angle steps.
        ASSERT_EQ(conic.size(), 1001u);
        const tessmoor::PixelPoint body = figure_.trail()[0];
        EXPECT_EQ(conic.front().points[0].x, body.X);
        EXPECT_EQ(conic.front().points[0].y, body.Y);
        EXPECT_NEAR(conic.back().points[1].x, body.X, 2);
        EXPECT_NEAR(conic.back().points[1].y, body.Y, 2);
        if (wide) {
            EXPECT_LT(body.X, figure_.layout().FocusX) << "on its side the start is left of the sun";
            EXPECT_LT(conic[50].points[1].y, body.Y) << "and the curve runs upwards with the body";
        } else {
            EXPECT_GT(conic[50].points[1].x, body.X) << "the curve runs rightwards with the body";
        }
    }
}

TEST_F(AreaLawPictureTest, FiguresAreRedWhileTheSectorRunsAndBlackAtItsEnd) {
    reset(1.0);
    surface_.forgetOps();
    ticks(10);
    // For v = 1 the figure grows from 0250 at mid-sector, printed red, to 1000 at its end, printed
    // black. This matches the theoretical 1000.
    EXPECT_EQ(figure_.row().LastFigure, "0250");
    EXPECT_EQ(surface_.opsOfKind(OpKind::text).back().color, tessmoor::colors::red);
    ticks(10);
    EXPECT_EQ(figure_.row().LastFigure, "1000");
    EXPECT_EQ(surface_.opsOfKind(OpKind::text).back().color, tessmoor::colors::black);
}

TEST_F(AreaLawPictureTest, FullRowStartsAgainAtItsCaption) {
    reset(1.0);
    EXPECT_EQ(figure_.row().TheoryText, "Площадь (теор.): 1000");
    surface_.forgetOps();
    ticks(21 * 16);
    const auto printed = texts(surface_);
    const auto captions = std::count(printed.begin(), printed.end(), std::string(kRowCaption));
    EXPECT_GE(captions, 1);
    for (const CanvasOp& op : surface_.opsOfKind(OpKind::text)) {
        if (op.text != kRowCaption) continue;
        // 120 twips is 8 pixels at 15 twips per pixel, so every reprinted caption starts where the
        // first one did.
        EXPECT_DOUBLE_EQ(op.points[0].x, 120.0 / 15);
    }
    const double widthTwips = 346 * 15;
    // After the wraps, the last slot still ends at least 100 twips inside the surface's width.
    EXPECT_LE(figure_.row().RowX + figure_.row().FigureWidth, widthTwips - 100);
}

}  // namespace
}  // namespace calmoth
