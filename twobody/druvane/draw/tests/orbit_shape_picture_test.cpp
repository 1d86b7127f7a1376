// The orbit-shape figure on recording canvases: the worked geometry of each shape, the drawn
// predicted conic keeping its focal property (the ellipse's focal distances summing to 2a, the
// parabola's focal distance equal to its directrix distance, the hyperbola's asymptotes), the
// bars of a whole elliptic run standing on the far apsis' level, and the page of a printed run.

#include "common/core/recording_canvas.h"
#include "twobody/druvane/draw/orbit_shape_picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace druvane {
namespace {

using tessmoor::OpKind;
using tessmoor::RecordingCanvas;

// The picture is declared last because members are built in declaration order, and it keeps
// references to the canvases, the run and the options.
struct ShapeFigure {
    RecordingCanvas orbit{300, 400}, chart{300, 400}, page{4800, 6800, 2.4};
    OrbitShapeRun run;
    ShapeOptions options;
    OrbitShapePicture picture{orbit, chart, run, options};

    // Resets the run, then either arms the page (printed run) or releases it (any other run).
    // Every recorded op is forgotten before DrawStart, so a test sees only this start and the
    // ticks after it. The page box puts the focus at 980 + 682, where 682 is 24 % of the box width
    // 2840.
    void reset(OrbitMode mode, float speed, bool printing = false) {
        ResetOrbitShapeRun(run, mode, speed, printing);
        if (printing) {
            picture.ArmPage(page, {{980, 891, 2840, 1893}, 2});
        } else {
            picture.ReleasePage();
        }
        for (RecordingCanvas* c : {&orbit, &chart, &page}) c->forgetOps();
        picture.DrawStart(nullptr, 0);
    }
    void runToEnd() {
        // complete() clears Running, which ends the loop. No data rows are collected.
        run.Running = tessmoor::kTrue;
        while (tessmoor::IsSet(run.Running)) OrbitShapeTick(run, picture, nullptr);
    }
    // The lines drawn in `colour` on `c`.
    static std::vector<tessmoor::CanvasOp> linesIn(const RecordingCanvas& c, Color colour) {
        std::vector<tessmoor::CanvasOp> out;
        // Keeps the drawing order, so the last matches are the last lines drawn.
        for (const tessmoor::CanvasOp& op : c.opsOfKind(OpKind::line))
            if (op.color == colour) out.push_back(op);
        return out;
    }
};

// The expected pixel geometry of one shape in a 300 x 400 picture. The test skips SecondFocusY for
// the parabola and checks OtherApsisY only for the ellipse.
struct GeometryCase {
    const char* name;
    OrbitMode mode;
    float speed;
    double scale;
    int focusX, focusY, secondFocusY, refY, otherApsisY, sun, body;
};

class ShapeGeometryOf : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(ShapeGeometryOf, MatchesItsWorkedNumbers) {
    const GeometryCase& c = GetParam();
    OrbitShapeRun run;
    ResetOrbitShapeRun(run, c.mode, c.speed, false);
    const ShapeGeometry g = FitShapeGeometry(run, 300, 400, 300);
    EXPECT_NEAR(g.Scale, c.scale, 1e-3);
    EXPECT_EQ(g.FocusX, c.focusX);
    EXPECT_EQ(g.FocusY, c.focusY);
    if (c.mode != OrbitMode::parabola) {
        EXPECT_EQ(g.SecondFocusY, c.secondFocusY);
    }
    EXPECT_EQ(g.RefY, c.refY);
    if (c.mode == OrbitMode::ellipse) {
        EXPECT_EQ(g.OtherApsisY, c.otherApsisY);
    }
    EXPECT_EQ(g.SunRadius, c.sun);
    EXPECT_EQ(g.BodyRadius, c.body);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeGeometryOf,
    ::testing::Values(GeometryCase{"EllipseAtStartSpeed", OrbitMode::ellipse, 1.2f, 84.187, 150, 134, 266, 50, 350, 17, 5},
                      // The circle: both foci at the sun, the levels one radius above and below it.
                      GeometryCase{"Circle", OrbitMode::ellipse, 1.0f, 135, 150, 200, 200, 65, 335, 27, 5},
                      GeometryCase{"Hyperbola", OrbitMode::hyperbola, 1.5f, 12, 150, 132, 12, 24, 0, 6, 4},
                      GeometryCase{"Parabola", OrbitMode::parabola, 1.414f, 18, 150, 56, 0, 20, 0, 6, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitShapePicture, DrawnEllipsesKeepTheSumOfTheirFocalDistances) {
    for (const float v : {0.5f, 1.2f, 1.35f}) {
        ShapeFigure f;
        f.reset(OrbitMode::ellipse, v);
        const ShapeGeometry& g = f.picture.geometry();
        const auto conic = ShapeFigure::linesIn(f.orbit, f.picture.palette().Axis);
        // The frame's Axis-coloured lines come first, so the last 1001 are taken as the conic.
        // Their end points must keep r1 + r2 = 2a in pixels: 2 x 1.7857 x 84.187 = 300.7 px at v =
        // 1.2.
        ASSERT_GE(conic.size(), 1001u) << v;
        const double twoA = 2 * f.run.conic.SemiMajor * g.Scale;
        for (std::size_t i = conic.size() - 1001; i < conic.size(); ++i) {
            const tessmoor::CanvasPoint p = conic[i].points[1];
            const double r1 = std::hypot(p.x - g.FocusX, p.y - g.FocusY);
            const double r2 = std::hypot(p.x - g.SecondFocusX, p.y - g.SecondFocusY);
            // Each end is rounded to a pixel, and so are the foci.
            ASSERT_NEAR(r1 + r2, twoA, 3.0) << v << " point " << i;
        }
    }
}

TEST(OrbitShapePicture, DrawnParabolaIsAsFarFromTheSunAsFromItsDirectrixAcrossThePicture) {
    ShapeFigure f;
    f.reset(OrbitMode::parabola, 1.414f);
    const ShapeGeometry& g = f.picture.geometry();
    const auto curve = ShapeFigure::linesIn(f.orbit, f.picture.palette().Axis);
    ASSERT_GE(curve.size(), 300u);
    int checked = 0;
    for (const tessmoor::CanvasOp& op : curve) {
        const tessmoor::CanvasPoint p = op.points[1];
        // Only segments one pixel wide belong to the curve. The focal distance of each is compared
        // with its height below the directrix line RefY.
        if (op.points[0].x + 1 != p.x) continue;  // the frame's axes
        if (p.y < 0 || p.y > 400) continue;
        EXPECT_NEAR(std::hypot(p.x - g.FocusX, p.y - g.FocusY), p.y - g.RefY, 2.0) << p.x;
        ++checked;
    }
    EXPECT_GT(checked, 100);
    // Index 150 of the last 300 curve segments must lie on the level of the trail's first point,
    // where the body starts.
    EXPECT_EQ(curve[curve.size() - 300 + 150].points[0].y, f.picture.trail()[0].Y) << "through the start point";
}

TEST(OrbitShapePicture, HyperbolaAsymptotesCrossFiveUnitsAboveTheSunWithSlopeFourThirds) {
    ShapeFigure f;
    f.reset(OrbitMode::hyperbola, 1.5f);
    const ShapeGeometry& g = f.picture.geometry();
    const auto lines = ShapeFigure::linesIn(f.orbit, f.picture.palette().Axis);
    int asymptotes = 0;
    for (const tessmoor::CanvasOp& op : lines) {
        const double dx = op.points[1].x - op.points[0].x, dy = op.points[1].y - op.points[0].y;
        // Lines at least 100 px wide that are not level are taken as the asymptotes. At v = 1.5
        // their slope is A/B = 4/3, and their middles lie at the hyperbola's centre, C = 5 units
        // above the sun: 132 - 60 = 72 px.
        if (dx < 100 || dy == 0) continue;
        ++asymptotes;
        EXPECT_NEAR(std::fabs(dy / dx), 4.0 / 3.0, 1e-12);
        EXPECT_NEAR((op.points[0].y + op.points[1].y) / 2, g.FocusY - 5 * g.Scale, 1e-9);
    }
    EXPECT_EQ(asymptotes, 2);
}

TEST(OrbitShapePicture, WithoutThePredictedOptionOnlyTheFrameIsDrawnInTheAxisColour) {
    ShapeFigure f;
    // With this option off, DrawStart draws no conic, so every Axis-coloured line on the orbit
    // canvas comes from the frame.
    f.options.Predicted = false;
    f.reset(OrbitMode::ellipse, 1.2f);
    // Two axes and the dotted levels of both apsides (the far one is always silver, as the dark
    // sky's axes are).
    EXPECT_EQ(ShapeFigure::linesIn(f.orbit, f.picture.palette().Axis).size(), 4u);
}

TEST(OrbitShapePicture, EllipticRunDrawsItsBarsFromTenToNinetyPercentStandingOnTheFarApsis) {
    ShapeFigure f;
    f.reset(OrbitMode::ellipse, 1.2f);
    f.runToEnd();
    const ShapeGeometry& g = f.picture.geometry();
    const auto r2Bars = ShapeFigure::linesIn(f.chart, f.picture.palette().SecondFocus);
    std::vector<tessmoor::CanvasOp> shafts;
    for (const tessmoor::CanvasOp& op : r2Bars)
        if (op.points[0].x == op.points[1].x) shafts.push_back(op);
    ASSERT_EQ(shafts.size(), 26u) << "the start bar and 25 marks";
    // The shafts span 30 to 270 px: 240 px over 25 marks, so they stand 9.6 px apart.
    EXPECT_EQ(shafts.front().points[0].x, 30);
    EXPECT_EQ(shafts.back().points[0].x, 270);
    // Each shaft ends on the far apsis' level, 350 px at v = 1.2.
    for (const tessmoor::CanvasOp& op : shafts) EXPECT_NEAR(op.points[1].y, g.OtherApsisY, 1.0);
    // Once the run completes, the chart's last text is the elliptic row's DoneText.
    EXPECT_EQ(f.chart.opsOfKind(OpKind::text).back().text, " Сумма расстояний от фокусов равна большой оси");
}

TEST(OrbitShapePicture, PrintedRunDrawsTwelveBarsOnThePageEndingOnItsFarApsisLevel) {
    ShapeFigure f;
    // A printed ellipse has 11 marks, so there are 12 dashed vertical bars right of BarStartX: the
    // start bar plus one for each mark.
    f.reset(OrbitMode::ellipse, 1.2f, true);
    f.runToEnd();
    const ShapePageGeometry& g = f.picture.pageGeometry();
    int bars = 0;
    for (const tessmoor::CanvasOp& op : f.page.opsOfKind(OpKind::line)) {
        if (op.state.penStyle != tessmoor::PenStyle::dashed || op.points[0].x != op.points[1].x ||
            op.points[0].x < g.BarStartX)
            continue;
        ++bars;
        EXPECT_NEAR(op.points[1].y, g.OtherApsisY, 1.0);
    }
    EXPECT_EQ(bars, 12);
    EXPECT_EQ(g.FocusX, 980 + 682) << "the focus at 24 % of the box";
    // The trajectory itself, one segment a call: 11 marks x 10 ticks x 10 calls.
    std::size_t trajectory = 0;
    for (const tessmoor::CanvasOp& op : f.page.opsOfKind(OpKind::line))
        if (op.state.penWidth == 2 && op.state.penStyle == tessmoor::PenStyle::solid) ++trajectory;
    EXPECT_GE(trajectory, 1100u);
}

}  // namespace
}  // namespace druvane
