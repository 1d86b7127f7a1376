// The zoom rectangle drawn, moved and released with the mouse.

#include <gtest/gtest.h>

#include "common/core/recording_canvas.h"
#include "common/core/zoom_selection.h"

namespace tessmoor {
namespace {

using Button = ZoomSelection::Button;
using Rect = ZoomSelection::Rect;

constexpr Color kPen = colors::white;
// A 400 x 200 picture at 50 pixels an AU with an extent of 4 AU: the least rectangle is
// 0.4 AU = 20 pixels high and 40 pixels wide.
constexpr ZoomSelection::Fit kFit{4, 50, 400, 200};

TEST(ZoomSelection, ClickWithoutMovingLeavesTheLeastRectangleAroundThePoint) {
    RecordingCanvas c(400, 200);
    ZoomSelection z;
    z.press(c, Button::left, 100.4, 80.6, kPen);
    z.release(c, kPen, kFit);
    EXPECT_TRUE(z.shown());
    EXPECT_EQ(z.rect(), (Rect{80, 71, 120, 91}));
}

TEST(ZoomSelection, HorizontalDragTakesThePicturesProportions) {
    RecordingCanvas c(400, 200);
    ZoomSelection z;
    z.press(c, Button::left, 100, 100, kPen);
    z.move(c, 300, 102, kPen, true);
    z.release(c, kPen, kFit);
    // 200 wide; 20 high at least, then 100 high for the 2:1 picture, about the middle.
    EXPECT_EQ(z.rect(), (Rect{100, 51, 300, 151}));
}

TEST(ZoomSelection, EveryBandDrawnIsRemovedSoOnlyTheSolidRectangleStays) {
    RecordingCanvas c(400, 200);
    ZoomSelection z;
    z.press(c, Button::left, 10, 10, kPen);
    z.move(c, 50, 30, kPen, true);
    z.move(c, 90, 40, kPen, true);
    z.release(c, kPen, kFit);
    const auto boxes = c.opsOfKind(OpKind::box);
    int dashed = 0;
    for (const auto& b : boxes) {
        EXPECT_EQ(b.state.drawMode, DrawMode::exclusiveOr);
        if (b.state.penStyle == PenStyle::dashed) ++dashed;
    }
    EXPECT_EQ(dashed % 2, 0);  // each band twice
    EXPECT_EQ(boxes.back().state.penStyle, PenStyle::solid);
}

TEST(ZoomSelection, DraggingInsideMovesTheRectangleAndAPressOutsideRemovesIt) {
    RecordingCanvas c(400, 200);
    ZoomSelection z;
    z.press(c, Button::left, 100, 100, kPen);
    z.release(c, kPen, kFit);
    const Rect first = z.rect();
    EXPECT_FALSE(z.press(c, Button::left, 100, 100, kPen));
    EXPECT_TRUE(z.dragging());
    EXPECT_EQ(z.move(c, 105, 97, kPen, true), ZoomSelection::Pointer::sizeAll);
    z.release(c, kPen, kFit);
    EXPECT_EQ(z.rect(), (Rect{first.left + 5, first.top - 3, first.right + 5, first.bottom - 3}));
    EXPECT_EQ(z.move(c, 300, 10, kPen, true), ZoomSelection::Pointer::arrow);
    EXPECT_TRUE(z.press(c, Button::left, 300, 10, kPen));
    EXPECT_FALSE(z.shown());
    EXPECT_FALSE(z.banding());  // the press only removed it
}

TEST(ZoomSelection, RectangleOfNoSizeAfterZoomingFarOutStillGetsOnePixel) {
    RecordingCanvas c(400, 200);
    ZoomSelection z;
    z.press(c, Button::left, 100, 100, kPen);
    z.release(c, kPen, {4, 0.5f, 400, 200});  // a tenth of the extent is 0.2 pixels
    EXPECT_GE(z.rect().right - z.rect().left, 1);
    EXPECT_GE(z.rect().bottom - z.rect().top, 1);
}

}  // namespace
}  // namespace tessmoor
