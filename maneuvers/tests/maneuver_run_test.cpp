/*
 * Checks how RestartSimulation splits each period into ticks and substeps according to MaxHeight.
 * Also checks that a ship with no impulse stays on the station for a whole period.
 */
#include "maneuvers/model/maneuver_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "maneuvers/model/maneuver_list.h"

namespace maneuvers {
namespace {

// The default flight, restarted and running.
ManeuverShared DefaultFlight() {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    s.RunningFlag = tessmoor::kTrue;
    return s;
}

TEST(ManeuverRunSteps, SubstepsFollowTheLargestHeightShown) {
    struct Case {
        double maxHeight;
        int substeps, ticksPerRevolution;
    };
    // In each case, ticks times substeps make the 1800 steps of a period: 4 × 450, 5 × 360 and 3 ×
    // 600. A larger MaxHeight takes more substeps per tick.
    for (const Case c : {Case{1.094, 4, 450}, Case{0.5, 4, 450}, Case{1.5, 4, 450}, Case{2.6, 5, 360},
                         Case{0.01, 3, 600}, Case{10, 5, 360}}) {
        SCOPED_TRACE(c.maxHeight);
        ManeuverShared s;
        LoadDefaultManeuvers(s);
        s.MaxHeight = c.maxHeight;
        RestartSimulation(s);
        EXPECT_EQ(s.SubstepsPerTick, c.substeps);
        EXPECT_EQ(s.TicksPerRevolution, c.ticksPerRevolution);
    }
}

TEST(ManeuverRunSteps, AShipLeftOnTheStationStaysOnItForAPeriod) {
    ManeuverShared s = DefaultFlight();
    s.ManeuverList = {{}};  // one manual entry: no impulse
    RestartSimulation(s);
    NoManeuverPicture none;
    for (int i = 0; i < s.TicksPerRevolution; ++i) ASSERT_EQ(ManeuverTick(s, none).end, TickEnd::Moved);
    EXPECT_EQ(s.StepCount, kStepsPerPeriod);
    EXPECT_EQ(s.RevolutionTick, 0);
    EXPECT_NEAR(s.ShipX, 0, 1e-9);
    EXPECT_NEAR(s.ShipY, 1, 1e-9);
    EXPECT_NEAR(std::hypot(s.RelXi, s.RelEta), 0, 1e-9);
    // In natural units the elapsed time after one period reads 1.
    EXPECT_NEAR(s.ElapsedTime, 1.0f, 1e-4);
}

}  // namespace
}  // namespace maneuvers
