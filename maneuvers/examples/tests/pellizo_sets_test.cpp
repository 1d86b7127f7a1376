/*
 * Checks the shipped example sets by flying them in the model. ExampleFlight applies a record to
 * the default state and ticks it with no picture attached, so each parametrised case can hold an
 * example to its promise. The same case checks that the flight stays inside the extents stored in
 * the record. A separate test reads the density ratio out of the descent's comment and recomputes
 * it from a vacuum flight's perigee. Another test writes the sets to files and reads them back.
 */
#include "maneuvers/examples/pellizo_sets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "common/testing/shipped_sets_test_support.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/maneuver_run.h"
#include "maneuvers/examples/tests/shipped_promise.h"

namespace maneuvers {

// A failing example is named by its name in the list, not by its bytes.
void PrintTo(const ShippedExample& e, std::ostream* os) { *os << e.name; }

namespace {

// The example applied as the manager's OK applies it and flown tick by tick as the main window
// flies it, from extents that hold only the start, so that the flight's own extents show.
class ExampleFlight {
public:
    // The escape radius is computed only after the record has set the heights. The extents are set
    // after RestartSimulation, so whatever the restart leaves there is replaced by the small start
    // box that the flight then grows.
    explicit ExampleFlight(const ExampleRecord& record) {
        LoadDefaultManeuvers(s);
        const auto fault = ApplyExampleRecord(s, record);
        // The streamed *fault is evaluated only when the expectation fails, that is, only when a
        // fault is present.
        EXPECT_FALSE(fault.has_value()) << *fault;
        s.EscapeRadius = ComputeEscapeRadius(s);
        RestartSimulation(s);
        s.InertialExtents = {0, 0, 1, 1};
        s.RelativeExtents = {0, 0, 0, 0};
        s.RunningFlag = tessmoor::kTrue;
    }

    ManeuverShared s;
    NoManeuverPicture none;
    // Declared after s and none, so both exist when the lambda is built; each call runs one tick
    // and returns how that tick ended.
    shipped::PromiseFlight flight{s, [this] { return ManeuverTick(s, none).end; }};
};

// Equal bounds count as inside, so a flight that just touches a stored edge still passes.
bool Within(const PlaneExtents& inner, const PlaneExtents& outer) {
    return inner.xmax <= outer.xmax && inner.xmin >= outer.xmin && inner.ymax <= outer.ymax && inner.ymin >= outer.ymin;
}

class PellizoShippedExample : public ::testing::TestWithParam<ShippedExample> {};

TEST_P(PellizoShippedExample, KeepsThePromiseOfItsComment) {
    const ShippedExample& e = GetParam();
    ExampleFlight flight(e.record);
    ManeuverShared& s = flight.s;
    shipped::ExpectKeepsPromise(e, flight.flight);
    // The same descent without drag must still be moving after the whole run and stay above the
    // Earth's radius. That shows the air, not the orbit itself, is what brings the ship down.
    if (e.promise == Promise::LandsThroughTheAir) {
        ExampleRecord vacuum = e.record;
        vacuum.DragCoefficient = 0;
        ExampleFlight withoutAir(vacuum);
        EXPECT_EQ(withoutAir.flight.FlyTo(e.periods * kStepsPerPeriod), TickEnd::Moved)
            << "the perigee lies above the ground";
        EXPECT_GT(withoutAir.s.ShipDistance, withoutAir.s.EarthRadius);
    }
    // An escaping ship's extents grow without limit, so no stored scale could hold them.
    if (e.promise != Promise::Escapes) {
        EXPECT_TRUE(Within(s.InertialExtents, e.record.InertialExtents)) << "the stored scale shows the flight";
        EXPECT_TRUE(Within(s.RelativeExtents, e.record.RelativeExtents)) << "the stored scale shows the flight";
    }
}

// Only the extended set, index 1, is parametrised; test names are made from the example names.
INSTANTIATE_TEST_SUITE_P(Extended, PellizoShippedExample, ::testing::ValuesIn(ShippedSets()[1].examples),
                         [](const ::testing::TestParamInfo<ShippedExample>& info) {
                             return tessmoor::testing::TestNameOf(info.param.name);
                         });

TEST(PellizoShippedSets, TheDescentTellsHowMuchDenserTheAirIsAtPerigeeByTheProgramsOwnLaw) {
    // The density goes as exp(-(r - Re)/H), r and H in the station's orbit radii: at the
    // perigee it is exp((1 - rp)/H) times the density at the station.
    for (const ShippedExample& e : ShippedSets()[0].examples) {
        if (e.promise != Promise::LandsThroughTheAir) continue;
        // "... где воздух в N раз плотнее."
        const std::string comment = e.comment;
        const std::size_t denserAt = comment.find(" раз плотнее");
        ASSERT_NE(denserAt, std::string::npos) << e.name;
        // The number ends at " раз плотнее" and starts after the last "в " before it; size()
        // counts the UTF-8 bytes of "в ", so "в 106 раз плотнее" yields "106".
        const std::size_t numberAt = comment.rfind("в ", denserAt) + std::string("в ").size();
        const double said = std::stod(comment.substr(numberAt, denserAt - numberAt));
        ExampleRecord vacuum = e.record;
        vacuum.DragCoefficient = 0;
        ExampleFlight flight(vacuum);
        // The ship starts at the station's radius 1, where the backward push is made, so the
        // minimum distance can only fall from there.
        double perigee = 1;
        // The vacuum ellipse has a of about 0.977 and a period of about 0.965 station periods, so
        // one station period passes its perigee.
        while (flight.s.StepCount < kStepsPerPeriod) {
            ASSERT_EQ(flight.flight.FlyTo(flight.s.StepCount + 1), TickEnd::Moved);
            perigee = std::min(perigee, flight.s.ShipDistance);
        }
        // The density law exp((1 - rp)/H): with rp = 0.953 and H = 0.01 this is about 106, and the
        // test allows 1%.
        const double denser = std::exp((1 - perigee) / e.record.AtmosphereHeight);
        EXPECT_NEAR(said, denser, 0.01 * denser) << e.name;
    }
}

// The first check expects 5 basic examples. Every example is then written to the custom file and
// read back, applied to a default state, and turned into a record again; its maneuver list must
// match the one that was stored.
TEST(PellizoShippedSets, TheFilesHoldTheTablesAndEveryExampleComesBack) {
    tessmoor::testing::ExpectBasicAndExtendedSets(ShippedSets(), 5);
    for (const ShippedSet& shipped : ShippedSets()) tessmoor::testing::ExpectShippedFileHoldsTheTable(shipped, ExampleFormat());
    tessmoor::testing::ExpectEveryExampleComesBack(ShippedSets(), ExampleFormat(), kSetFiles.custom,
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
