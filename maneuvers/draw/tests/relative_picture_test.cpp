#include "maneuvers/draw/relative_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "common/core/recording_canvas.h"
#include "maneuvers/model/maneuver_list.h"

namespace maneuvers {
namespace {

using tessmoor::CanvasOp;
using tessmoor::DrawMode;
using tessmoor::OpKind;

// The relative picture as the tick's sink, the way the main window feeds it.
class RelativeSink final : public ManeuverSink {
public:
    RelativeSink(RelativePicture& picture, const ManeuverShared& s) : picture_(picture), s_(s) {}
    void impulse(const ImpulseEvent& e) override { picture_.impulse(s_, e); }
    void bodiesStep() override { picture_.step(s_, 1); }

private:
    RelativePicture& picture_;
    const ManeuverShared& s_;
};

struct RelativeFlight : testing::Test {
    RelativeFlight() : canvas(300, 300), picture(canvas) {
        LoadDefaultManeuvers(s);
        s.RelativeViewGlobal = tessmoor::kTrue;
        geometry = RelativeScaleDefault(300, 300, s, 1.047);
        MarkerSizes sizes;
        sizes.ArrowScale = 90;
        sizes.ArrowHead = 12;
        sizes.ArrowHalfWidth = 4;
        picture.setGeometry(geometry, sizes);
        picture.redraw(s, random, 0, 1);
    }
    // The centre of the last exclusive-or marker: where the ship stands now.
    tessmoor::CanvasPoint lastShipMarker() const {
        const auto circles = canvas.opsOfKind(OpKind::circle);
        for (auto it = circles.rbegin(); it != circles.rend(); ++it) {
            if (it->state.drawMode == DrawMode::exclusiveOr) return it->points.front();
        }
        ADD_FAILURE() << "no marker drawn";
        return {};
    }
    void run(int ticks) {
        s.RunningFlag = tessmoor::kTrue;
        RelativeSink sink(picture, s);
        for (int i = 0; i < ticks; ++i) ManeuverTick(s, sink);
    }

    ManeuverShared s;
    tessmoor::RecordingCanvas canvas;
    tessmoor::UniformRandom random;
    RelativePicture picture;
    RelativeGeometry geometry;
};

TEST_F(RelativeFlight, TheShipIsDrawnAtShipMinusStationTurnedIntoTheStationsFrame) {
    // Past the first impulse (step 180) and on for a third of a period: the ship has risen.
    run(200);
    const double phi = s.StationAngle;
    const double dx = s.ShipX - std::sin(phi), dy = s.ShipY - std::cos(phi);
    const double ahead = dx * std::cos(phi) - dy * std::sin(phi);  // along the station's motion
    const double up = dx * std::sin(phi) + dy * std::cos(phi);     // away from the Earth
    ASSERT_GT(up, 0.02) << "the forward impulse lifts the ship above the station";
    const tessmoor::CanvasPoint station = geometry.Station();
    const tessmoor::CanvasPoint ship = lastShipMarker();
    EXPECT_NEAR(ship.x, station.x + ahead * geometry.Scale, 1e-6);
    EXPECT_NEAR(ship.y, station.y - up * geometry.Scale, 1e-6);
}

TEST_F(RelativeFlight, EveryStepErasesTheMarkerItDrewBefore) {
    run(30);
    // Each marker is drawn twice in exclusive-or at a place it leaves, once where it stands.
    std::map<std::pair<double, double>, int> drawn;
    for (const CanvasOp& op : canvas.opsOfKind(OpKind::circle)) {
        if (op.state.drawMode == DrawMode::exclusiveOr && op.state.fillStyle == tessmoor::FillStyle::solid) {
            ++drawn[{op.points.front().x, op.points.front().y}];
        }
    }
    int standing = 0;
    for (const auto& [at, times] : drawn) standing += times % 2;
    EXPECT_EQ(standing, 1);
}

TEST_F(RelativeFlight, AnImpulseAtTheStationLeavesNoMarkButLaterOnesDo) {
    const auto marks = [&] {
        std::size_t n = 0;
        for (const CanvasOp& op : canvas.opsOfKind(OpKind::circle)) {
            if (op.state.drawMode == DrawMode::copy && op.state.fillColor == SkyPalette(true).Background) ++n;
        }
        return n;
    };
    run(46);  // 184 steps: the impulse at step 180 was made beside the station
    EXPECT_EQ(marks(), 0u);
    run(680);  // the second impulse at step 2880, far from the station
    EXPECT_EQ(marks(), 1u);
}

TEST(RelativeArrow, AZeroImpulseDrawsNoArrowAndNothingThatIsNotANumber) {
    tessmoor::RecordingCanvas canvas(200, 200);
    ManeuverShared s;
    RelativePicture picture(canvas);
    picture.setGeometry(RelativeScaleDefault(200, 200, s, 1.047), MarkerSizes{});
    canvas.forgetOps();
    picture.impulse(s, ImpulseEvent{1, 0, 0, 0, 0});
    EXPECT_EQ(canvas.count(OpKind::line), 0u);
    for (const CanvasOp& op : canvas.ops()) {
        for (const auto& p : op.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

}  // namespace
}  // namespace maneuvers
