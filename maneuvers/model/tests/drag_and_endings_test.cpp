#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/maneuver_run.h"
#include "maneuvers/model/tests/flight_support.h"

namespace maneuvers {
namespace {

using testing::Flight;
using testing::FlightWithAir;

// Counts what the tick asked the picture to draw.
struct CountingPicture final : ManeuverSink {
    void impulse(const ImpulseEvent&) override { ++impulses; }
    void landed() override { ++landings; }
    void escaped() override { ++escapes; }
    void bodiesStep() override { ++steps; }
    int impulses = 0, landings = 0, escapes = 0, steps = 0;
};

TEST(ManeuverDrag, TheAirActsOnlyFromTheFirstImpulseOnAndThenTheEnergyOnlyFalls) {
    // A low station (h0 0.1) inside a dense atmosphere; the push comes a quarter period late.
    ManeuverShared s = FlightWithAir({{448, kForward, kOrientVertical, 0.01}}, 0.1, 0.01, 10);
    ASSERT_EQ(s.DragActiveFlag, tessmoor::kTrue);
    CountingPicture picture;
    const double start = ShipEnergy(s);
    while (s.StepCount < 448) ManeuverTick(s, picture);
    EXPECT_EQ(s.DragInForce, 0);
    // The midpoint step alone keeps the circular orbit's energy to its own error.
    EXPECT_NEAR(ShipEnergy(s), start, 1e-6);

    ManeuverTick(s, picture);
    ASSERT_EQ(picture.impulses, 1);
    EXPECT_EQ(s.DragInForce, 10);
    double last = ShipEnergy(s);
    while (picture.landings == 0 && s.StepCount < 20 * kStepsPerPeriod) {
        ManeuverTick(s, picture);
        ASSERT_LT(ShipEnergy(s), last) << "step " << s.StepCount;
        last = ShipEnergy(s);
    }
    EXPECT_EQ(picture.landings, 1) << "the air brings the ship down";
}

// Above the drag zone the package's orbit step takes over and keeps the energy; its first stage
// must start from the force where the ship is, not where it entered the zone.
TEST(ManeuverDrag, AboveTheDragZoneTheEnergyIsKept) {
    // Zone radius 1 + 20 H = 1.2 about a station at 1; the push sends the ship up to r = 1.95.
    ManeuverShared s = FlightWithAir({{0, kForward, kOrientVertical, 0.15}}, 1.0, 0.01, 10);
    ASSERT_EQ(s.DragZoneRadius, 1.2);
    NoManeuverPicture none;
    ManeuverTick(s, none);
    int outside = 0;
    double energyOnLeaving = 0;
    for (int step = 0; step < kStepsPerPeriod && outside < 600; ++step) {
        const bool wasInside = s.ShipDistance < s.DragZoneRadius;
        if (!wasInside && outside++ == 0) energyOnLeaving = ShipEnergy(s);
        OrbitStep(s);
    }
    ASSERT_EQ(outside, 600);
    EXPECT_NEAR(ShipEnergy(s), energyOnLeaving, 1e-10);
}

TEST(ManeuverEndings, ALandingAndAnEscapeEndTheFlight) {
    struct Case {
        const char* what;
        std::int16_t direction;
        TickEnd end;
    };
    for (const Case c : {Case{"back 0.5: perigee below the ground", kBack, TickEnd::Landed},
                         Case{"forward 0.5: faster than escape speed", kForward, TickEnd::Escaped}}) {
        SCOPED_TRACE(c.what);
        ManeuverShared s = Flight({{0, c.direction, kOrientVertical, 0.5}});
        CountingPicture picture;
        ManeuverTickOutcome result;
        int ticks = 0;
        while ((result = ManeuverTick(s, picture)).end == TickEnd::Moved) ASSERT_LT(++ticks, 20000);
        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(s.RunningFlag, tessmoor::kFalse);
        EXPECT_EQ(s.RunEnded, tessmoor::kTrue);
        if (c.end == TickEnd::Landed) {
            EXPECT_LT(s.ShipDistance, s.EarthRadius);
            EXPECT_EQ(picture.landings, 1);
            // The last step is drawn before the final markers.
            EXPECT_EQ(picture.steps, ticks + 1);
        } else {
            EXPECT_GT(static_cast<float>(s.ShipDistance), s.EscapeRadius);
            EXPECT_EQ(picture.escapes, 1);
            EXPECT_EQ(picture.steps, ticks);
        }
        // Go on an ended flight restarts it from the station.
        RestartSimulation(s);
        EXPECT_EQ(s.RunEnded, tessmoor::kFalse);
        EXPECT_EQ(s.StepCount, 0);
        EXPECT_EQ(s.ShipY, 1);
    }
}

TEST(ManeuverEndings, ThePauseBetweenTwoStepsEndsTheTickWithoutDrawing) {
    struct PausingPicture final : ManeuverSink {
        explicit PausingPicture(ManeuverShared& s) : s(s) {}
        void betweenSteps() override {
            if (++calls == 2) s.RunningFlag = tessmoor::kFalse;
        }
        void bodiesStep() override { ++steps; }
        ManeuverShared& s;
        int calls = 0, steps = 0;
    };
    ManeuverShared s = Flight({{}});
    PausingPicture picture(s);
    EXPECT_EQ(ManeuverTick(s, picture).end, TickEnd::Stopped);
    EXPECT_EQ(s.StepCount, 2);
    EXPECT_EQ(picture.steps, 0);
    EXPECT_EQ(s.RevolutionTick, 0);
}

}  // namespace
}  // namespace maneuvers
