/*
 * Tests ReplayFlight, which flies a flight again from the start to a given step and reports its
 * impulses, period marks and landing to a ManeuverSink. Each test first flies the flight tick by
 * tick as the screen does. It then replays it on the same ManeuverShared and compares the step and
 * the ship's phase point exactly.
 */
#include "maneuvers/model/print_replay.h"

#include <gtest/gtest.h>

#include <vector>

#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/tests/flight_support.h"

namespace maneuvers {
namespace {

using testing::Flight;
using testing::FlightWithAir;

// Holds a reference to the flight, so each record is the StepCount at the moment of the call.
// Landings are only counted.
struct ReplayLog final : ManeuverSink {
    explicit ReplayLog(const ManeuverShared& s) : s(s) {}
    void impulse(const ImpulseEvent&) override { impulses.push_back(s.StepCount); }
    void landed() override { ++landings; }
    void timeMarks() override { marks.push_back(s.StepCount); }
    const ManeuverShared& s;
    std::vector<std::int32_t> impulses, marks;
    int landings = 0;
};

tessmoor::PhasePoint Ship(const ManeuverShared& s) { return {s.ShipX, s.ShipY, s.ShipVX, s.ShipVY}; }

// The page shows the flight the screen showed: replayed to the step where it stopped, the ship
// stands where it stood, bit for bit, whether the list was executed, recorded by hand (two pushes
// at one moment among them) or flown through the air.
TEST(ManeuverPrintReplay, ReplaysTheFlightTheScreenShowed) {
    struct Case {
        const char* what;
        ManeuverShared flight;
        bool pushes;
    };
    Case cases[] = {
        {"the default flight", Flight({{180, kForward, kOrientVertical, 0.11214},
                                       {kManualTime, kUp, kOrientVertical, 0.3},
                                       {2880, kBack, kOrientVelocity, 0.11214}}),
         false},
        {"pushes by hand", Flight({{kManualTime, kForward, kOrientVertical, 0.03}}), true},
        {"down through the air", FlightWithAir({{180, kBack, kOrientVertical, 0.012}}, 0.1, 0.01, 0.1), false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManeuverShared& s = c.flight;
        NoManeuverPicture none;
        // The screen flight stops at the 1000-tick cap or when the run ends, as the landing does.
        for (int tick = 0; tick < 1000 && s.RunEnded == 0; ++tick) {
            ManeuverTick(s, none);
            // Pushes come after tick indices 100 and 400, that is after 101 and 401 ticks of four
            // steps. That puts them at steps 404 and 1604, two at each step.
            if (c.pushes && (tick == 100 || tick == 400)) {
                PushShip(s, kUp);
                PushShip(s, kForward);
            }
        }
        const std::int32_t end = s.StepCount;
        const tessmoor::PhasePoint screen = Ship(s);
        ReplayLog log(s);
        ReplayFlight(s, end, log);
        EXPECT_EQ(s.StepCount, end);
        EXPECT_EQ(Ship(s), screen);
        if (c.pushes) {
            EXPECT_EQ(log.impulses, (std::vector<std::int32_t>{404, 404, 1604, 1604}));
        }
    }
}

TEST(ManeuverPrintReplay, MarksEachPeriodAndTheLanding) {
    ManeuverShared s = FlightWithAir({{180, kBack, kOrientVertical, 0.012}}, 0.1, 0.01, 0.1);
    s.TimeMarksFlag = tessmoor::kTrue;
    NoManeuverPicture none;
    while (s.RunEnded == 0) ManeuverTick(s, none);
    const std::int32_t landing = s.StepCount;
    ReplayLog log(s);
    ReplayFlight(s, landing, log);
    EXPECT_EQ(log.impulses, std::vector<std::int32_t>{180});
    // Marks come every 1800 steps, one period, and only with TimeMarksFlag set. The landing is
    // reported once.
    EXPECT_EQ(log.marks, (std::vector<std::int32_t>{1800, 3600, 5400, 7200}));
    EXPECT_EQ(log.landings, 1);
}

}  // namespace
}  // namespace maneuvers
