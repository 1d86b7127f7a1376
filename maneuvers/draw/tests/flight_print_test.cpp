#include "maneuvers/draw/flight_print.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/recording_canvas.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/print_replay.h"

namespace maneuvers {
namespace {

using tessmoor::CanvasOp;
using tessmoor::OpKind;

ManeuverShared RecordedFlight() {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    s.PrintInertialExtents = PlaneExtents{1.2f, -1.2f, 1.2f, -1.2f};
    s.PrintRelativeExtents = PlaneExtents{1.2f, -1.2f, 1.2f, -1.2f};
    s.EarthRadius = 0.5;
    return s;
}

TEST(PrintedFlightLayout, APicturesFramedBoxFillsNineTenthsOfItsRoomAndTwoShareTheWidth) {
    const ManeuverShared s = RecordedFlight();  // extents of single precision: 1.2f
    const PrintLayoutValues one = LayoutPrintedFlight({100, 200, 1000, 800, 2, true, false, false}, s);
    // The extents 2.4 across, grown by a tenth on each side to 2.88: min(900/2.88, 720/2.88) = 250
    // about the box's centre (600, 600).
    EXPECT_NEAR(one.InertialScale, 250, 1e-4);
    EXPECT_NEAR(one.OriginX, 600, 1e-4);
    EXPECT_NEAR(one.OriginY, 600, 1e-4);
    EXPECT_NEAR(one.EarthRadiusPx, 125, 1e-4);
    // 0.06 and 0.04 of the Earth's 125 pixels are below 0.02 and 0.015 of the box's width.
    EXPECT_NEAR(one.StationRadius, 20, 1e-4);
    EXPECT_NEAR(one.ShipRadius, 15, 1e-4);
    EXPECT_NEAR(one.ArrowScale, 350, 1e-4);
    EXPECT_EQ(one.ArrowHead, 21);
    EXPECT_EQ(one.ArrowHalfWidth, 7);

    // Each in its half of the figure: min(450/2.88, 720/2.88), the half's width limiting.
    const PrintLayoutValues two = LayoutPrintedFlight({100, 200, 1000, 800, 2, true, true, false}, s);
    EXPECT_NEAR(two.InertialScale, 450 / 2.88, 1e-4);
    EXPECT_NEAR(two.RelativeScale, 450 / 2.88, 1e-4);
    EXPECT_NEAR(two.OriginX, 100 + 250, 1e-4);
    EXPECT_NEAR(two.RelOriginX, 100 + 750, 1e-4);
    EXPECT_NEAR(two.ArrowScale, 200, 1e-4);
}

struct RingCase {
    const char* name;
    int lineWidth;
    int outerRing;
};

TEST(PrintedFlightBackground, TheEarthsOuterRingIsSixPixelsWiderThanTheLineAndTheThinAirIsLeftOut) {
    for (const RingCase c : {RingCase{"default width 2", 2, 8}, RingCase{"widest line 10", 10, 16}}) {
        SCOPED_TRACE(c.name);
        ManeuverShared s = RecordedFlight();
        s.AtmosphereHeight = 0.01;
        tessmoor::RecordingCanvas page(2000, 2000);
        FlightPrint figure(page, s, {100, 200, 1000, 800, c.lineWidth, true, false, false}, 0);
        figure.background();
        int widest = 0;
        for (const CanvasOp& op : page.opsOfKind(OpKind::circle)) {
            widest = std::max(widest, op.state.penWidth);
            EXPECT_NE(op.state.penStyle, tessmoor::PenStyle::dotted) << "an atmosphere of 0.01 is not printed";
        }
        EXPECT_EQ(widest, c.outerRing);
    }
}

TEST(PrintedFlightImpulse, AZeroImpulseOrAStoppedShipPrintsNoArrowAndNothingThatIsNotANumber) {
    ManeuverShared s = RecordedFlight();
    s.ShipVX = s.ShipVY = 0;  // stopped by the impulse
    tessmoor::RecordingCanvas page(2000, 2000);
    FlightPrint figure(page, s, {100, 200, 1000, 800, 2, true, true, false}, 0);
    page.forgetOps();
    figure.impulse(ImpulseEvent{1, 0, -1, 0, 1});  // the ship stopped: no new-velocity arrow
    figure.impulse(ImpulseEvent{0, 0, 0, 0, 0});   // a zero impulse at a standstill: no arrow at all
    std::size_t lines = 0;
    for (const CanvasOp& op : page.ops()) {
        if (op.kind == OpKind::line) ++lines;
        for (const auto& p : op.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    // The old velocity and the impulse of the first: two arrows of three strokes, and the
    // impulse once more in the relative picture, where its head lies beyond the picture's box
    // and only the shaft's part inside it is drawn.
    EXPECT_EQ(lines, 7u);
}

TEST(PrintedFlightReplay, TracksArePrintedOnlyFromTheMarkedStepOn) {
    auto segmentsFrom = [](std::int32_t startStep) {
        ManeuverShared s = RecordedFlight();
        tessmoor::RecordingCanvas page(2000, 2000);
        FlightPrint figure(page, s, {100, 200, 1000, 800, 2, true, false, false}, startStep);
        page.forgetOps();
        ReplayFlight(s, 300, figure);
        std::size_t thick = 0;
        for (const CanvasOp& op : page.opsOfKind(OpKind::line)) thick += op.state.penWidth == 3 ? 1 : 0;
        return thick;  // the station's track, one segment a step
    };
    EXPECT_EQ(segmentsFrom(0), 300u);
    EXPECT_EQ(segmentsFrom(201), 100u);
}

// Every pixel position an op reaches: line ends, dots, a circle's extreme points, points along an arc.
std::vector<tessmoor::CanvasPoint> ReachedPoints(const CanvasOp& op) {
    std::vector<tessmoor::CanvasPoint> out;
    const tessmoor::CanvasPoint c = op.points.empty() ? tessmoor::CanvasPoint{} : op.points[0];
    switch (op.kind) {
    case OpKind::circle:
        out = {{c.x - op.radius, c.y}, {c.x + op.radius, c.y}, {c.x, c.y - op.radius}, {c.x, c.y + op.radius}};
        break;
    case OpKind::arc: {
        double span = op.endAngle - op.startAngle;
        if (span <= 0) span += 2 * tessmoor::kPi;
        for (int i = 0; i <= 32; ++i) {
            const double a = op.startAngle + span * i / 32;
            out.push_back({c.x + op.radius * std::cos(a), c.y - op.radius * std::sin(a)});
        }
        break;
    }
    default: out = op.points;
    }
    return out;
}

TEST(PrintedFlightClipping, NothingOfTheInertialPictureLeavesItsBox) {
    // A stretch recorded near the station, late in the flight: the station's orbit, the Earth,
    // the earlier impulses with their arrows and osculating orbits, and the time marks all reach
    // far beyond the recorded box.
    ManeuverShared s = RecordedFlight();
    s.PrintInertialExtents = PlaneExtents{0.3f, -0.3f, 1.2f, 0.8f};
    s.TimeMarksFlag = tessmoor::kTrue;
    s.AtmosphereHeight = 0.05;
    tessmoor::RecordingCanvas page(3000, 3000);
    FlightPrint figure(page, s, {100, 200, 1000, 800, 2, true, false, true}, 6000);
    figure.background();
    ReplayFlight(s, 6400, figure);
    const tessmoor::PixelBox& box = figure.inertialBox();
    EXPECT_GT(box.Left, 100 - 0.05 * 1000);
    EXPECT_LT(box.Bottom, 200 + 1.05 * 800);
    std::size_t reached = 0;
    for (const CanvasOp& op : page.ops()) {
        for (const tessmoor::CanvasPoint p : ReachedPoints(op)) {
            ++reached;
            EXPECT_TRUE(p.x >= box.Left - 1e-6 && p.x <= box.Right + 1e-6 && p.y >= box.Top - 1e-6 &&
                        p.y <= box.Bottom + 1e-6)
                << "op " << static_cast<int>(op.kind) << " reaches " << p.x << ", " << p.y;
        }
    }
    EXPECT_GT(page.count(OpKind::arc), 0u) << "the parts of the station's orbit and the Earth inside the box";
    EXPECT_GT(reached, 400u);
}

TEST(PrintedFlightClipping, TheRelativePicturesImpulseArrowsStayInItsBox) {
    // Both pictures side by side; a whole-speed impulse near the station, whose arrow at twice
    // the arrow scale would reach far across the inertial picture.
    ManeuverShared s = RecordedFlight();
    s.PrintRelativeExtents = PlaneExtents{0.05f, -0.05f, 0.05f, -0.05f};
    tessmoor::RecordingCanvas page(3000, 3000);
    FlightPrint figure(page, s, {100, 200, 1000, 800, 2, true, true, false}, 0);
    page.forgetOps();
    figure.impulse(ImpulseEvent{1, 0, -0.9, 0, 0.9});
    figure.impulse(ImpulseEvent{1, 0, 0, 0.9, 0.9});
    const tessmoor::PixelBox& box = figure.relativeBox();
    EXPECT_GT(box.Left, 100 + 0.5 * 1000) << "the relative picture stands in the right half";
    std::size_t inside = 0;
    for (const CanvasOp& op : page.opsOfKind(OpKind::line)) {
        const bool relativePart = op.points[0].x > 100 + 0.5 * 1000 || op.points[1].x > 100 + 0.5 * 1000;
        if (!relativePart) continue;
        for (const tessmoor::CanvasPoint p : op.points) {
            ++inside;
            EXPECT_TRUE(p.x >= box.Left - 1e-6 && p.x <= box.Right + 1e-6 && p.y >= box.Top - 1e-6 &&
                        p.y <= box.Bottom + 1e-6)
                << "an arrow reaches " << p.x << ", " << p.y;
        }
    }
    EXPECT_GT(inside, 0u) << "the arrows' parts inside the box are drawn";
}

}  // namespace
}  // namespace maneuvers
