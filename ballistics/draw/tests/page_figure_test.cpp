// The launch figure on the page, against a recording canvas: the planet's rim and axes at each
// line width, the atmosphere's edge, a scene that cuts the planet, pixels past 16 bits; the
// osculating conics (their focal property, closure, mirror symmetry, the gate and the pen); the
// page position of a turned screen.

#include "ballistics/draw/launch_page_picture.h"
#include "ballistics/model/launch_list.h"
#include "ballistics/model/theory_curves.h"
#include "ballistics/draw/tests/launch_builders.h"
#include "common/core/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ballistics {
namespace {

using tessmoor::CanvasOp;
using tessmoor::OpKind;
using tessmoor::PenStyle;

// A square figure of 2000 printer pixels with the planet centre in its middle.
PageFrame squareFrame(double scale, int markRadius, int lineWidth, int left = 100, int top = 100) {
    PageFrame f;
    f.box = {left, top, 2000, 2000};
    PageGeometry& g = f.geometry;
    g.ClipLeft = left;
    g.ClipTop = top;
    g.ClipRight = left + 2000;
    g.ClipBottom = top + 2000;
    g.OrbitScale = static_cast<float>(scale);
    g.OriginX = static_cast<float>(left + 1000);
    g.OriginY = static_cast<float>(top + 1000);
    g.MarkRadius = markRadius;
    g.ArrowScale = 500;
    g.ArrowHeadLength = 40;
    g.ArrowHalfWidth = 13;
    f.extent.Right = f.extent.Top = 2.2f;
    f.extent.Left = f.extent.Bottom = -2.2f;
    f.extent.PagePortraitLayout = true;
    f.lineWidth = lineWidth;
    return f;
}

class PageFigureTest : public ::testing::Test {
protected:
    PageFigureTest() {
        LoadDefaultLaunches(model);
        model.run.PortraitLayout = tessmoor::kTrue;
        model.shared.AtmosphereHeight = 0;
    }
    void arm(const PageFrame& frame) {
        picture.Arm(page, frame);
        page.forgetOps();
    }
    void useLaunch(double place, double height, double speed, double direction) {
        ReplaceLaunches(model, {launchOf(place, height, speed, direction)});
    }
    std::vector<CanvasOp> lines() const { return page.opsOfKind(OpKind::line); }
    // Every straight piece drawn, lines and the pieces of polylines alike, in order.
    struct Piece {
        tessmoor::CanvasPoint a, b;
        int width;
    };
    std::vector<Piece> pieces() const {
        std::vector<Piece> out;
        for (const CanvasOp& op : page.ops()) {
            if (op.kind != OpKind::line && op.kind != OpKind::polyline) continue;
            for (std::size_t k = 1; k < op.points.size(); ++k)
                out.push_back({op.points[k - 1], op.points[k], op.state.penWidth});
        }
        return out;
    }

    BallisticModel model;
    tessmoor::RecordingCanvas page{100000, 100000, 2.4};
    LaunchPagePicture picture{model};
};

struct RimCase {
    int lineWidth;
    int axes;
    std::vector<int> rims;
};

TEST_F(PageFigureTest, TheWholePlanetIsARimOfThinningCirclesWithAxesAtTheThinPen) {
    for (const RimCase& c : {RimCase{2, 1, {5, 3, 1, 1}}, RimCase{6, 4, {9, 7, 5, 1}}, RimCase{1, 1, {4, 2, 1, 1}}}) {
        arm(squareFrame(400, 10, c.lineWidth));
        picture.PrintScene();
        const std::vector<CanvasOp> axes = lines();
        ASSERT_EQ(axes.size(), 2u) << c.lineWidth;
        EXPECT_EQ(axes[0].points[0].x, 100);
        EXPECT_EQ(axes[0].points[1].x, 2100);
        EXPECT_EQ(axes[1].points[0].y, 100);
        EXPECT_EQ(axes[1].points[1].y, 2100);
        for (const CanvasOp& a : axes) EXPECT_EQ(a.state.penWidth, c.axes) << c.lineWidth;
        const std::vector<CanvasOp> circles = page.opsOfKind(OpKind::circle);
        ASSERT_EQ(circles.size(), c.rims.size()) << c.lineWidth;
        const double radii[] = {400, 393, 385, 377};
        for (std::size_t k = 0; k < circles.size(); ++k) {
            EXPECT_EQ(circles[k].state.penWidth, c.rims[k]) << c.lineWidth << " ring " << k;
            EXPECT_DOUBLE_EQ(circles[k].radius, radii[k]);
            EXPECT_EQ(circles[k].state.fillStyle, tessmoor::FillStyle::transparent);
        }
    }
    // A planet no larger than four mark radii has no hairline.
    arm(squareFrame(40, 10, 2));
    picture.PrintScene();
    EXPECT_EQ(page.count(OpKind::circle), 3u);
}

TEST_F(PageFigureTest, TheAtmosphereIsADottedCircleAtOnePlusItsHeight) {
    model.shared.AtmosphereHeight = 0.02;
    arm(squareFrame(400, 10, 2));
    picture.PrintScene();
    const std::vector<CanvasOp> circles = page.opsOfKind(OpKind::circle);
    ASSERT_EQ(circles.size(), 5u);
    EXPECT_EQ(circles[0].state.penStyle, PenStyle::dotted);
    EXPECT_EQ(circles[0].state.penWidth, 1);
    EXPECT_DOUBLE_EQ(circles[0].radius, 408);
    EXPECT_EQ(page.state().penStyle, PenStyle::solid);
}

// Within the figure's box, its edges included.
bool WithinFigure(const PageGeometry& g, tessmoor::CanvasPoint p) {
    return p.x >= g.ClipLeft && p.x <= g.ClipRight && p.y >= g.ClipTop && p.y <= g.ClipBottom;
}

TEST_F(PageFigureTest, AScenePartOfThePlanetIsDrawnInPiecesCutAtTheFiguresEdge) {
    model.shared.AtmosphereHeight = 0.02;
    // A scene whose edge lies exactly on the surface still shows the planet.
    PageFrame edge = squareFrame(400, 10, 2);
    edge.extent.Right = 1;
    arm(edge);
    picture.PrintScene();
    EXPECT_EQ(page.count(OpKind::circle), 0u);
    EXPECT_GT(pieces().size(), 2000u) << "the rim's pieces";

    // A close view: the centre far below the figure, more than 1000 pixels a planet radius.
    PageFrame close = squareFrame(3000, 20, 2);
    close.geometry.OriginY = 100 + 2000 + 2900;
    close.extent.Bottom = 0.5f;
    arm(close);
    picture.PrintScene();
    const std::vector<CanvasOp> dots = page.opsOfKind(OpKind::point);
    ASSERT_FALSE(dots.empty());
    for (const CanvasOp& d : dots) {
        EXPECT_EQ(d.state.penWidth, 2);
        EXPECT_TRUE(close.geometry.inside(d.points[0].x, d.points[0].y));
    }
    const std::vector<Piece> rim = pieces();
    ASSERT_FALSE(rim.empty());
    int atTheEdge = 0;
    for (const Piece& l : rim) {
        EXPECT_NE(l.a.y, close.geometry.OriginY) << "no horizontal axis outside the figure";
        if (l.a.x == 1100 && l.b.x == 1100) continue;  // the vertical axis
        EXPECT_TRUE(WithinFigure(close.geometry, l.a));
        EXPECT_TRUE(WithinFigure(close.geometry, l.b));
        for (const tessmoor::CanvasPoint p : {l.a, l.b})
            atTheEdge += p.x == 100 || p.x == 2100 || p.y == 100 || p.y == 2100 ? 1 : 0;
    }
    EXPECT_GE(atTheEdge, 2) << "the rims run on to the figure's edge";
}

TEST_F(PageFigureTest, PagePixelsPastSixteenBitsStayWhereTheFigureIs) {
    // A 12 cm figure at 9600 dpi reaches past pixel 32767.
    PageFrame far = squareFrame(400, 10, 2, 40000, 50000);
    far.box.Width = far.box.Height = 45354;
    far.geometry.ClipRight = 40000 + 45354;
    far.geometry.ClipBottom = 50000 + 45354;
    arm(far);
    picture.PrintScene();
    const std::vector<CanvasOp> axes = lines();
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].points[1].x, 85354);
    EXPECT_EQ(axes[1].points[1].y, 95354);
}

// Distance between two page points.
double span(tessmoor::CanvasPoint a, tessmoor::CanvasPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(PageFigureTest, TheOsculatingEllipseHasTheFocalPropertyClosesAndKeepsThePen) {
    useLaunch(30, 0.05, 0.8, 60);
    arm(squareFrame(400, 10, 4));
    const BodyState start = InitialBodyState(model.shared.Launch(1), true);
    picture.DrawOsculatingEllipse(1, start);
    std::vector<Piece> conic = pieces();
    ASSERT_GT(conic.size(), 20u);
    const Piece apse = conic.back();
    conic.pop_back();
    const std::vector<CanvasOp> focus = page.opsOfKind(OpKind::circle);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_DOUBLE_EQ(focus[0].radius, 6);
    EXPECT_EQ(focus[0].state.fillColor, tessmoor::colors::white);
    EXPECT_EQ(focus[0].state.fillStyle, tessmoor::FillStyle::solid);

    // Every vertex of the printed conic is 2a from the two foci together, in page pixels, and no
    // chord strays from the conic by more than a fraction of a printer pixel.
    const ConicElements el = ConicElementsOf(start, 1);
    const double twoA = 2 * el.semiMajorAxis * 400;
    const tessmoor::CanvasPoint centre{1100, 1100}, emptyFocus = focus[0].points[0];
    const auto focalSum = [&](tessmoor::CanvasPoint p) { return span(p, centre) + span(p, emptyFocus); };
    double sweep = 0;
    for (const Piece& piece : conic) {
        EXPECT_EQ(piece.width, 2);
        ASSERT_NEAR(focalSum(piece.a), twoA, 1e-3);
        ASSERT_NEAR(focalSum({(piece.a.x + piece.b.x) / 2, (piece.a.y + piece.b.y) / 2}), twoA, 0.6);
        sweep += std::remainder(std::atan2(piece.b.y - 1100, piece.b.x - 1100) -
                                    std::atan2(piece.a.y - 1100, piece.a.x - 1100),
                                2 * kPi);
    }
    // One whole turn from the body back to the body; the apse line is the major axis.
    EXPECT_NEAR(std::abs(sweep), 2 * kPi, 1e-9);
    const tessmoor::CanvasPoint body = picture.toPage(start.X, start.Y);
    EXPECT_NEAR(span(conic.front().a, body), 0, 1e-9);
    EXPECT_NEAR(span(conic.back().b, body), 0, 1e-6);
    EXPECT_NEAR(span(apse.a, apse.b), twoA, 1e-3);
    EXPECT_EQ(page.state().penWidth, 4);
}

TEST_F(PageFigureTest, AMirroredLaunchPrintsTheMirroredConic) {
    arm(squareFrame(400, 10, 2));
    std::vector<tessmoor::CanvasPoint> foci;
    for (const double direction : {50.0, -50.0}) {
        useLaunch(0, 0.05, 0.85, direction);
        page.forgetOps();
        picture.DrawOsculatingEllipse(1, InitialBodyState(model.shared.Launch(1), true));
        ASSERT_EQ(page.count(OpKind::circle), 1u);
        foci.push_back(page.opsOfKind(OpKind::circle)[0].points[0]);
    }
    EXPECT_NEAR(foci[0].x - 1100, 1100 - foci[1].x, 1e-6);
    EXPECT_NEAR(foci[0].y, foci[1].y, 1e-6);
    EXPECT_GT(std::abs(foci[0].x - 1100), 1);
}

TEST_F(PageFigureTest, ACircularStateIsACircleWithoutAxisOrFocus) {
    useLaunch(0, 0, 1, 90);
    arm(squareFrame(400, 10, 2));
    picture.DrawOsculatingEllipse(1, InitialBodyState(model.shared.Launch(1), true));
    const std::vector<Piece> ops = pieces();
    ASSERT_GT(ops.size(), 20u);
    double sweep = 0;
    for (const Piece& l : ops) {
        EXPECT_NEAR(span(l.a, {1100, 1100}), 400, 1e-6);
        EXPECT_GT(span({(l.a.x + l.b.x) / 2, (l.a.y + l.b.y) / 2}, {1100, 1100}), 399.7);
        sweep += std::remainder(std::atan2(l.b.y - 1100, l.b.x - 1100) - std::atan2(l.a.y - 1100, l.a.x - 1100), 2 * kPi);
    }
    EXPECT_NEAR(std::abs(sweep), 2 * kPi, 1e-9);
    EXPECT_EQ(page.count(OpKind::circle), 0u);
}

TEST_F(PageFigureTest, AnUnboundOrVerticalLaunchPrintsNothingAndLeavesThePen) {
    arm(squareFrame(400, 10, 4));
    page.setPenWidth(3);
    for (const auto& [speed, direction] : {std::pair{0.8, 0.0}, std::pair{1.5, 60.0}}) {
        useLaunch(0, 0.05, speed, direction);
        picture.DrawOsculatingEllipse(1, InitialBodyState(model.shared.Launch(1), true));
        EXPECT_TRUE(page.ops().empty()) << speed << " " << direction;
        EXPECT_EQ(page.state().penWidth, 3);
    }
}

TEST_F(PageFigureTest, TheEnvelopeIsAnEllipseAboutTheCentreAndTheLaunchPointWithTheFociOnADashedCircle) {
    ReplaceLaunches(model, {launchOf(20, 0.1, 0.75, 30), launchOf(20, 0.1, 0.75, 50), launchOf(20, 0.1, 0.75, 70)});
    model.shared.EnvelopeCase = tessmoor::kTrue;
    arm(squareFrame(300, 10, 6));
    picture.DrawAllOsculatingEllipses();
    std::vector<CanvasOp> dashed;
    for (const CanvasOp& op : page.opsOfKind(OpKind::circle))
        if (op.state.penStyle == PenStyle::dashed) dashed.push_back(op);
    ASSERT_EQ(dashed.size(), 1u);
    const double r0 = 1.1, a = model.shared.EnteredLaunch.SemiMajorAxis;
    EXPECT_NEAR(dashed[0].radius, (2 * a - r0) * 300, 1e-3);
    EXPECT_EQ(dashed[0].state.penWidth, 1);
    const tessmoor::CanvasPoint launchPoint = dashed[0].points[0];
    EXPECT_NEAR(span(launchPoint, {1100, 1100}), r0 * 300, 1e-3);
    // The envelope's pieces, one pixel wide (the conics are 4): each vertex the same sum of distances from the centre
    // and the launch point.
    std::vector<Piece> envelope;
    for (const Piece& piece : pieces())
        if (piece.width == 1) envelope.push_back(piece);
    ASSERT_GT(envelope.size(), 20u);
    const double sum = span(envelope[0].a, {1100, 1100}) + span(envelope[0].a, launchPoint);
    for (const Piece& piece : envelope)
        EXPECT_NEAR(span(piece.b, {1100, 1100}) + span(piece.b, launchPoint), sum, 1e-3);
    EXPECT_EQ(page.state().penWidth, 6);
    EXPECT_EQ(page.state().penStyle, PenStyle::solid);
}

TEST_F(PageFigureTest, ATurnedScreenReachesAnUprightPageTurnedAndTheTraceStaysInside) {
    model.run.PortraitLayout = tessmoor::kFalse;
    arm(squareFrame(400, 10, 2));
    model.run.Body = BodyState{0.3, 0.5, 0, 0, 0, 0};
    picture.traceStep();
    EXPECT_EQ(picture.pagePos().x, 1100 + 400 * 0.5);
    EXPECT_EQ(picture.pagePos().y, 1100 + 400 * 0.3);
    model.run.Body = BodyState{0.4, 0.6, 0, 0, 0, 0};
    picture.traceStep();
    picture.FlushTrace();
    ASSERT_EQ(pieces().size(), 1u) << "the first step only places the body";
    // A step out of the figure and the one back in are drawn up to its edge, where the trace
    // breaks off and comes back.
    for (const double x : {3.0, 0.5, 0.45}) {
        model.run.Body = BodyState{x, 0.6, 0, 0, 0, 0};
        picture.traceStep();
    }
    picture.FlushTrace();
    const std::vector<Piece> drawn = pieces();
    ASSERT_EQ(drawn.size(), 3u);  // the way back in is one straight piece
    EXPECT_EQ(drawn[1].a.y, 1100 + 400 * 0.4);
    EXPECT_EQ(drawn[1].b.y, 2100) << "out to the figure's bottom";
    EXPECT_EQ(drawn[2].a.y, 2100) << "back in from it";
    EXPECT_EQ(drawn[2].b.x, 1100 + 400 * 0.6);
    EXPECT_EQ(drawn[2].b.y, 1100 + 400 * 0.45);
}

}  // namespace
}  // namespace ballistics
