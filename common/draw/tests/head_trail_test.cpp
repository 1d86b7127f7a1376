// The head trail: each step draws the newest segment in the head colour and paints the segment
// leaving the tail in the trace colour; the end of a run paints what is left of the head.

#include "common/draw/head_trail.h"

#include "common/core/recording_canvas.h"

#include <gtest/gtest.h>

namespace tessmoor {
namespace {

constexpr Color kTrailHead = colors::red;
constexpr Color kTrailTrace = rgb(255, 255, 0);

TEST(HeadTrail, NewestSegmentsInTheHeadColourOlderOnesInTheTrace) {
    RecordingCanvas c;
    HeadTrail trail;
    trail.fill({0, 0});
    for (int k = 1; k <= 12; ++k) DrawTrailStep(c, trail, {k, 0}, 2, kTrailHead, kTrailTrace);
    const std::vector<CanvasOp> lines = c.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 24u);
    // Step 12: the head segment 11 -> 12, and the segment 3 -> 4 leaves the head.
    EXPECT_EQ(lines[22].points[0].x, 11);
    EXPECT_EQ(lines[22].points[1].x, 12);
    EXPECT_EQ(lines[22].color, kTrailHead);
    EXPECT_EQ(lines[23].points[0].x, 3);
    EXPECT_EQ(lines[23].points[1].x, 4);
    EXPECT_EQ(lines[23].color, kTrailTrace);
    EXPECT_EQ(lines[23].state.penWidth, 2);
    EXPECT_EQ(c.state().penWidth, 1);

    c.forgetOps();
    DrawTrailAsTrace(c, trail, 2, kTrailTrace);
    const std::vector<CanvasOp> rest = c.opsOfKind(OpKind::line);
    ASSERT_EQ(rest.size(), 9u);
    EXPECT_EQ(rest.front().points[0].x, 3);
    EXPECT_EQ(rest.back().points[1].x, 12);
    for (const CanvasOp& op : rest) EXPECT_EQ(op.color, kTrailTrace);
}

}  // namespace
}  // namespace tessmoor
