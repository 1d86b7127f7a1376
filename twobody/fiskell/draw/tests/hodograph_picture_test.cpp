// The hodograph figure on recording canvases: what a reset draws with and without the
// theoretical curves, where the hodograph circle stands, and what the page gets at the start of
// a printed run, and that the page's open curves stay inside the orbit part of the box.

#include "common/core/recording_canvas.h"
#include "twobody/fiskell/draw/hodograph_picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fiskell {
namespace {

using tessmoor::OpKind;
using tessmoor::RecordingCanvas;

struct Figure {
    RecordingCanvas orbit{320, 410}, velocity{320, 410}, page{4800, 6800, 2.4};
    HodographRun run;
    HodographOptions options;
    HodographPicture picture{orbit, velocity, run, options};

    void reset(HodographMode mode, double speed, bool printing) {
        ResetHodographRun(run, mode, speed, printing);
        if (printing) {
            picture.ArmPage(page, {{980, 891, 2840, 1657}, 2, false});
        } else {
            picture.ReleasePage();
        }
        for (RecordingCanvas* c : {&orbit, &velocity, &page}) c->forgetOps();
        picture.DrawStart(nullptr, 0);
    }
};

TEST(HodographPicture, WithoutTheoryTheStartHasNoCurveButItsBodyMarkAndAxes) {
    Figure f;
    f.options.Theory = false;
    f.reset(HodographMode::ellipse, 1.2, false);
    EXPECT_EQ(f.orbit.count(OpKind::circle), 2u) << "the central body and the start mark";
    EXPECT_EQ(f.velocity.count(OpKind::circle), 0u);
    // Axes and the start vector: two axes and three strokes in the orbit picture, as many in velocity space.
    EXPECT_EQ(f.orbit.count(OpKind::line), 5u);
    EXPECT_EQ(f.velocity.count(OpKind::line), 5u);
    f.options.Theory = true;
    f.reset(HodographMode::ellipse, 1.2, false);
    EXPECT_EQ(f.velocity.count(OpKind::circle), 1u);
    EXPECT_GT(f.orbit.count(OpKind::line), 1000u);
}

struct CircleCase {
    std::string name;
    HodographMode mode;
    double speed;
    double centre;  // units of speed right of the velocity origin
    double radius;
};

class HodographCircleDrawn : public ::testing::TestWithParam<CircleCase> {};

TEST_P(HodographCircleDrawn, StandsWhereTheConicPutsIt) {
    const CircleCase& c = GetParam();
    Figure f;
    f.reset(c.mode, c.speed, false);
    const auto circles = f.velocity.opsOfKind(OpKind::circle);
    ASSERT_EQ(circles.size(), 1u);
    const HodographGeometry& g = f.picture.geometry();
    EXPECT_NEAR(circles[0].points[0].x, g.VelocityOrigin.X + c.centre * g.TraceScale, 0.5);
    EXPECT_NEAR(circles[0].points[0].y, g.VelocityOrigin.Y, 0.5);
    EXPECT_NEAR(circles[0].radius, c.radius * g.TraceScale, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Orbits, HodographCircleDrawn,
    ::testing::Values(CircleCase{"CircleOnTheOrigin", HodographMode::ellipse, 1.0, 0, 1},
                      CircleCase{"Ellipse", HodographMode::ellipse, 1.2, 0.366667, 0.833333},
                      CircleCase{"ParabolaThroughTheOrigin", HodographMode::parabola, 1.414, std::sqrt(0.5),
                                 std::sqrt(0.5)},
                      CircleCase{"Hyperbola", HodographMode::hyperbola, 1.5, 0.833333, 0.666667}),
    [](const auto& info) { return info.param.name; });

// A line on the page from the start point (0, 1) to the tip of the start vector v0 sa to its right.
bool hasStartVector(const Figure& f) {
    const PageGeometry& g = f.picture.pageGeometry();
    const double x = g.OrbitOrigin.X, y = std::round(g.OrbitOrigin.Y - static_cast<double>(g.OrbitScale));
    const double tip = std::round(x + f.run.StartSpeed * g.ArrowScale);
    for (const auto& op : f.page.opsOfKind(OpKind::line))
        if (op.points[0].x == x && op.points[0].y == y && op.points[1].x == tip && op.points[1].y == y) return true;
    return false;
}

TEST(HodographPicture, APrintedEllipseStartsWithoutAPageVectorAnOpenOrbitWithOne) {
    Figure f;
    f.reset(HodographMode::ellipse, 1.2, true);
    EXPECT_FALSE(hasStartVector(f));
    f.reset(HodographMode::parabola, 1.414, true);
    EXPECT_TRUE(hasStartVector(f));
    f.reset(HodographMode::hyperbola, 1.6, true);
    EXPECT_TRUE(hasStartVector(f));
}

TEST(HodographPicture, TheParabolaOnThePageBreaksWhereItLeavesTheOrbitPart) {
    Figure f;
    f.reset(HodographMode::parabola, 1.414, true);
    const PageGeometry& g = f.picture.pageGeometry();
    const double top = g.OrbitOrigin.Y - g.HalfHeight * g.OrbitScale - 1;
    const double bottom = g.OrbitOrigin.Y + g.HalfHeight * g.OrbitScale + 1;
    const double orbitPartRight = 980 + 0.48 * 2840;
    int inside = 0;
    for (const auto& op : f.page.opsOfKind(OpKind::line)) {
        const auto& a = op.points[0];
        const auto& b = op.points[1];
        if (a.x == b.x || a.x > orbitPartRight || b.x > orbitPartRight) continue;  // axes, the velocity part
        ++inside;
        EXPECT_GE(std::min(a.y, b.y), top);
        EXPECT_LE(std::max(a.y, b.y), bottom);
    }
    EXPECT_GT(inside, 100) << "the curve is drawn where it is inside";
}

}  // namespace
}  // namespace fiskell
