#pragma once
// What the comment of a shipped example promises, checked on a flight flown tick by tick: the
// model's own flight from a clean start, or the program's window flying the example the way a
// teacher starts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "maneuvers/examples/pellizo_sets.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/maneuver_run.h"

namespace maneuvers::shipped {

// A flight seen from outside: its record and one tick of it, which says how the tick ended.
struct PromiseFlight {
    ManeuverShared& s;
    std::function<TickEnd()> tick;

    // Flies until `step` or the end of the flight; how it ended.
    TickEnd FlyTo(double step) {
        while (s.StepCount < step) {
            const TickEnd end = tick();
            if (end != TickEnd::Moved) return end;
        }
        return TickEnd::Moved;
    }

    std::int32_t LastDueStep() const { return s.ManeuverList[static_cast<std::size_t>(FindLastManeuver(s))].Time; }

    // The ship's angle ahead of the station, in revolutions, -0.5..0.5.
    double AngleAhead() const {
        const double ship = std::atan2(s.ShipX, s.ShipY);
        double ahead = (ship - s.StationAngle) / (2 * tessmoor::kPi);
        return ahead - std::round(ahead);
    }
};

// Flies `e` from its start (the flight standing at step 0) and holds it to its comment.
inline void ExpectKeepsPromise(const ShippedExample& e, PromiseFlight& flight) {
    ManeuverShared& s = flight.s;
    const double end = e.periods * kStepsPerPeriod;
    switch (e.promise) {
    case Promise::MeetsTheStation:
    case Promise::QuarterAhead:
    case Promise::ReachesTheHeight: {
        ASSERT_EQ(flight.FlyTo(flight.LastDueStep() + 1), TickEnd::Moved);
        double rMin = 1e9, rMax = 0;
        while (s.StepCount < end) {
            ASSERT_EQ(flight.FlyTo(s.StepCount + 1), TickEnd::Moved);
            rMin = std::min(rMin, s.ShipDistance);
            rMax = std::max(rMax, s.ShipDistance);
        }
        const double radius = e.promise == Promise::ReachesTheHeight ? e.target : 1.0;
        EXPECT_NEAR(rMin, radius, 2e-3 * radius);
        EXPECT_NEAR(rMax, radius, 2e-3 * radius);
        if (e.promise == Promise::MeetsTheStation) {
            EXPECT_LT(std::hypot(s.RelXi, s.RelEta), 0.02);
        }
        if (e.promise == Promise::QuarterAhead) {
            EXPECT_NEAR(flight.AngleAhead(), 0.25, 2e-3);
        }
        break;
    }
    case Promise::LandsThroughTheAir: EXPECT_EQ(flight.FlyTo(end), TickEnd::Landed); break;
    case Promise::Escapes:
        EXPECT_EQ(flight.FlyTo(end), TickEnd::Escaped);
        EXPECT_GT(ShipEnergy(s), 0);
        break;
    case Promise::LoopsBackToStation: {
        ASSERT_EQ(flight.FlyTo(flight.LastDueStep()), TickEnd::Moved);
        const std::int32_t push = s.StepCount;
        double farthest = 0;
        while (s.StepCount < push + kStepsPerPeriod) {
            ASSERT_EQ(flight.FlyTo(s.StepCount + 1), TickEnd::Moved);
            farthest = std::max(farthest, std::hypot(s.RelXi, s.RelEta));
        }
        const double dv = s.ManeuverList[0].DeltaV;
        EXPECT_NEAR(farthest, 4 * dv, 0.1 * dv);
        EXPECT_LT(std::hypot(s.RelXi, s.RelEta), 0.1 * dv);
        break;
    }
    case Promise::DriftsBehind: {
        ASSERT_EQ(flight.FlyTo(flight.LastDueStep() + 1), TickEnd::Moved);
        const double dv = s.ManeuverList[0].DeltaV;
        const double before = flight.AngleAhead();
        ASSERT_EQ(flight.FlyTo(s.StepCount + kStepsPerPeriod), TickEnd::Moved);
        // 6 pi dv station radii along the orbit are 3 dv revolutions, to first order in dv.
        EXPECT_NEAR(flight.AngleAhead() - before, -3 * dv, 0.15 * dv);
        break;
    }
    }
}

}  // namespace maneuvers::shipped
