/*
 * Flies each example of the extended shipped set and checks the promise its entry carries, such as
 * meeting the station, reaching a height, landing through air or escaping. ExampleFlight applies a
 * record to the default maneuvers, restarts and flies it tick by tick. Most promise cases first
 * fly past the last due impulse and then sample the state one step at a time. Afterwards, the
 * flight's extents must fit inside those stored with the record. A last test checks that every
 * shipped record comes back unchanged through apply and create.
 */
#include "maneuvers/examples/pellizo_sets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "common/testing/shipped_sets_test_support.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/maneuver_run.h"

namespace maneuvers {

// A failing example is named by its name in the list, not by its bytes.
void PrintTo(const ShippedExample& e, std::ostream* os) { *os << e.name; }

namespace {

// The example applied as the manager's OK applies it and flown tick by tick as the main window
// flies it, from extents that hold only the start, so that the flight's own extents show.
class ExampleFlight {
public:
    explicit ExampleFlight(const ExampleRecord& record) {
        LoadDefaultManeuvers(s);
        const auto fault = ApplyExampleRecord(s, record);
        // The message after << is built only when the expectation fails, so *fault is read only
        // when a fault is present.
        EXPECT_FALSE(fault.has_value()) << *fault;
        // The escape radius is computed from the applied heights before the restart uses it.
        s.EscapeRadius = ComputeEscapeRadius(s);
        RestartSimulation(s);
        s.InertialExtents = {0, 0, 1, 1};
        s.RelativeExtents = {0, 0, 0, 0};
        s.RunningFlag = tessmoor::kTrue;
    }

    // Flies until `step` or the end of the flight; how it ended.
    TickEnd FlyTo(double step) {
        // A tick can move several steps, so the flight may stop past `step`. The first end other
        // than Moved is returned at once.
        while (s.StepCount < step) {
            const TickEnd end = ManeuverTick(s, none).end;
            if (end != TickEnd::Moved) return end;
        }
        return TickEnd::Moved;
    }

    std::int32_t LastDueStep() const { return s.ManeuverList[static_cast<std::size_t>(FindLastManeuver(s))].Time; }

    // The ship's angle ahead of the station, in revolutions, -0.5..0.5.
    double AngleAhead() const {
        // atan2(x, y) measures the ship's angle from the +y axis toward +x.
        const double ship = std::atan2(s.ShipX, s.ShipY);
        double ahead = (ship - s.StationAngle) / (2 * tessmoor::kPi);
        // Subtracting the rounded value wraps the lead into -0.5..0.5; for example, 0.8
        // revolutions becomes -0.2.
        return ahead - std::round(ahead);
    }

    ManeuverShared s;
    NoManeuverPicture none;
};

bool Within(const PlaneExtents& inner, const PlaneExtents& outer) {
    // Every bound of inner must lie on or inside the matching bound of outer.
    return inner.xmax <= outer.xmax && inner.xmin >= outer.xmin && inner.ymax <= outer.ymax && inner.ymin >= outer.ymin;
}

class PellizoShippedExample : public ::testing::TestWithParam<ShippedExample> {};

TEST_P(PellizoShippedExample, KeepsThePromiseOfItsComment) {
    const ShippedExample& e = GetParam();
    ExampleFlight flight(e.record);
    ManeuverShared& s = flight.s;
    const double end = e.periods * kStepsPerPeriod;
    switch (e.promise) {
    case Promise::MeetsTheStation:
    case Promise::QuarterAhead:
    case Promise::ReachesTheHeight: {
        // Flying one step past the last due step makes sure every impulse has acted before any
        // distance is sampled.
        ASSERT_EQ(flight.FlyTo(flight.LastDueStep() + 1), TickEnd::Moved);
        double rMin = 1e9, rMax = 0;
        while (s.StepCount < end) {
            ASSERT_EQ(flight.FlyTo(s.StepCount + 1), TickEnd::Moved);
            rMin = std::min(rMin, s.ShipDistance);
            rMax = std::max(rMax, s.ShipDistance);
        }
        // Only ReachesTheHeight aims away from radius 1. Both extremes must stay within 0.2 % of
        // the radius.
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
    case Promise::LandsThroughTheAir: {
        EXPECT_EQ(flight.FlyTo(end), TickEnd::Landed);
        // The same record without drag must not land in the same time, which ties the landing to
        // the air.
        ExampleRecord vacuum = e.record;
        vacuum.DragCoefficient = 0;
        ExampleFlight withoutAir(vacuum);
        EXPECT_EQ(withoutAir.FlyTo(end), TickEnd::Moved) << "the perigee lies above the ground";
        EXPECT_GT(withoutAir.s.ShipDistance, withoutAir.s.EarthRadius);
        break;
    }
    case Promise::Escapes:
        EXPECT_EQ(flight.FlyTo(end), TickEnd::Escaped);
        EXPECT_GT(ShipEnergy(s), 0);
        break;
    case Promise::LoopsBackToStation: {
        // Stops at the last due step, where the push acts, then follows one period. A small push
        // loops out to about 4 dv from the station and returns.
        ASSERT_EQ(flight.FlyTo(flight.LastDueStep()), TickEnd::Moved);
        const std::int32_t push = s.StepCount;
        double farthest = 0;
        while (s.StepCount < push + kStepsPerPeriod) {
            ASSERT_EQ(flight.FlyTo(s.StepCount + 1), TickEnd::Moved);
            farthest = std::max(farthest, std::hypot(s.RelXi, s.RelEta));
        }
        // dv is read from entry 0, so the loop and drift checks expect entry 0 to hold the push
        // size.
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
    if (e.promise != Promise::Escapes) {
        EXPECT_TRUE(Within(s.InertialExtents, e.record.InertialExtents)) << "the stored scale shows the flight";
        EXPECT_TRUE(Within(s.RelativeExtents, e.record.RelativeExtents)) << "the stored scale shows the flight";
    }
}

// The parameters are the examples of set index 1, each test named from its example's name through
// TestNameOf.
INSTANTIATE_TEST_SUITE_P(Extended, PellizoShippedExample, ::testing::ValuesIn(ShippedSets()[1].examples),
                         [](const ::testing::TestParamInfo<ShippedExample>& info) {
                             return tessmoor::testing::TestNameOf(info.param.name);
                         });

TEST(PellizoShippedSets, TheFilesHoldTheTablesAndEveryExampleComesBack) {
    tessmoor::testing::ExpectBasicAndExtendedSets(ShippedSets(), 5);
    for (const ShippedSet& shipped : ShippedSets()) tessmoor::testing::ExpectShippedFileHoldsTheTable(shipped, ExampleFormat());
    // Each example is applied to the default maneuvers and created back into a record, and its
    // maneuvers must come back equal.
    tessmoor::testing::ExpectEveryExampleComesBack(ShippedSets(), ExampleFormat(), kCustomSetFile,
                                                   [](const ExampleRecord& record) {
                                                       ManeuverShared s;
                                                       LoadDefaultManeuvers(s);
                                                       ASSERT_EQ(ApplyExampleRecord(s, record), std::nullopt);
                                                       EXPECT_EQ(CreateExampleRecord(s).record.Maneuvers,
                                                                 record.Maneuvers);
                                                   });
}

}  // namespace
}  // namespace maneuvers
