/*
 * Checks the shipped example sets of varnok against the physics each example promises. Each
 * extended example is applied to a fresh model as the manager's OK applies it. Its launches are
 * flown one at a time with the step loop of sequential mode, and the radii, speeds, energies and
 * range angles of the recorded states are compared with its promise kind. A second test checks
 * both sets against their files and that every example comes back unchanged after being applied
 * and recorded again.
 */
#include "ballistics/examples/varnok_sets.h"

#include "ballistics/model/launch_elements.h"
#include "ballistics/model/launch_list.h"
#include "ballistics/model/launch_run.h"
#include "ballistics/model/scene_extent.h"
#include "ballistics/model/theory_curves.h"
#include "common/testing/shipped_sets_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace ballistics {

// A failing example is named by its name in the list, not by its bytes.
void PrintTo(const ShippedExample& e, std::ostream* os) { *os << e.name; }

namespace {

// The example applied as the manager's OK applies it, with the scene the main window fits to it.
BallisticModel ModelOfExample(const ExampleRecord& record) {
    BallisticModel m;
    // The defaults come first, so fields the record leaves alone keep the default list's values.
    LoadDefaultLaunches(m);
    const auto fault = ApplyExampleRecord(m, record);
    EXPECT_FALSE(fault.has_value()) << *fault;
    // The scene is fitted to a 600 by 600 picture with no offsets before any flight, as the main
    // window fits it before a run.
    ApplySceneExtent(m, ComputeSceneExtent(m, 600, 600, 0, 0));
    return m;
}

// One launch flown alone, tick by tick as the main window flies it in sequential mode.
struct Flight {
    BodyState start;
    std::vector<BodyState> path;  // the body after every tick
    LaunchEnd end = LaunchEnd::None;

    // The start radius is included, so a flight that only falls still reports its launch radius as
    // the highest.
    double Highest() const {
        double r = start.R;
        for (const BodyState& b : path) r = std::max(r, b.R);
        return r;
    }
    double Lowest() const {
        double r = start.R;
        for (const BodyState& b : path) r = std::min(r, b.R);
        return r;
    }
    const BodyState& Last() const { return path.back(); }
};

// The model is taken by value: each flight starts from the example's own state and leaves the
// caller's model as it was.
Flight Fly(BallisticModel m, int i) {
    m.shared.CurrentLaunch = i;
    m.shared.SequentialFlag = kTrue;
    // Running is cleared while the launch is prepared and set only afterwards, as a stopped window
    // prepares it before Start.
    m.run.Running = kFalse;
    PrepareSequentialLaunch(m);
    Flight f;
    f.start = m.run.Body;
    // R is recomputed from X and Y so that Highest and Lowest compare true radii in planet radii.
    f.start.R = std::hypot(f.start.X, f.start.Y);
    m.run.Running = kTrue;
    NullLaunchTickSink none;
    // The loop ends when the run clears Running or after two million ticks, so a flight that never
    // ends cannot hang the test.
    for (int t = 0; t < 2000000 && tessmoor::IsSet(m.run.Running); ++t) {
        const TickOutcome out = LaunchTick(m, none);
        BodyState b = m.run.Body;
        b.R = std::hypot(b.X, b.Y);
        f.path.push_back(b);
        // The end kept is the last one reported; flights without a reported end stay at None.
        if (out.ended) f.end = out.how;
    }
    return f;
}

double SpeedOf(const BodyState& b) { return std::hypot(b.Vx, b.Vy); }
// Specific energy with GM 1, v^2/2 - 1/r: negative for a bound orbit, positive for escape; at r =
// 1 with v^2 = 2 it is exactly 0.
double EnergyOf(const BodyState& b) { return SpeedOf(b) * SpeedOf(b) / 2 - 1 / std::hypot(b.X, b.Y); }
// The angle of the body about the centre, from the launch point, in radians (0..pi).
double RangeAngle(const BodyState& from, const BodyState& to) {
    // The acos of the normalised dot product lies in 0..pi, so a flight that passes the antipode
    // reads as the shorter angle.
    return std::acos((from.X * to.X + from.Y * to.Y) / (std::hypot(from.X, from.Y) * std::hypot(to.X, to.Y)));
}

class VarnokShippedExample : public ::testing::TestWithParam<ShippedExample> {};

TEST_P(VarnokShippedExample, KeepsThePromiseOfItsComment) {
    const ShippedExample& e = GetParam();
    const BallisticModel m = ModelOfExample(e.record);
    const BallisticShared& s = m.shared;
    switch (e.promise) {
    case Promise::FirstOrbitalSpeed: {
        ASSERT_EQ(s.LaunchCount(), 3);
        EXPECT_EQ(Fly(m, 1).end, LaunchEnd::Landed);
        const Flight circle = Fly(m, 2);
        EXPECT_EQ(circle.end, LaunchEnd::StepLimit);
        // A circular orbit at radius 1.1: the highest and the lowest radius agree within 1e-3.
        EXPECT_NEAR(circle.Highest(), 1.1, 1e-3);
        EXPECT_NEAR(circle.Lowest(), 1.1, 1e-3);
        const Flight faster = Fly(m, 3);
        EXPECT_EQ(faster.end, LaunchEnd::StepLimit);
        // The highest point of an elliptical orbit is its apogee a(1 + e).
        EXPECT_NEAR(faster.Highest(), s.Launch(3).SemiMajorAxis * (1 + s.Launch(3).Eccentricity), 2e-3);
        EXPECT_NEAR(faster.Highest(), 1.685, 1e-3);
        break;
    }
    case Promise::SecondOrbitalSpeed: {
        ASSERT_EQ(s.LaunchCount(), 2);
        const Flight bound = Fly(m, 1);
        EXPECT_EQ(bound.end, LaunchEnd::StepLimit);
        // Negative energy at the start makes launch 1 bound, while launch 2 below needs positive
        // energy to escape.
        EXPECT_LT(EnergyOf(bound.start), 0);
        EXPECT_NEAR(bound.Highest(), 6.54, 0.01);
        // Back at the start after one period.
        EXPECT_LT(std::hypot(bound.Last().X - bound.start.X, bound.Last().Y - bound.start.Y), 0.02);
        const Flight open = Fly(m, 2);
        EXPECT_EQ(open.end, LaunchEnd::Escaped);
        EXPECT_GT(EnergyOf(open.start), 0);
        break;
    }
    case Promise::EnvelopeOfFamily: {
        EXPECT_TRUE(tessmoor::IsSet(s.EnvelopeCase));
        EXPECT_TRUE(IsEnvelopeFamily(s));
        // Every point P of an orbit of axis a from r0 keeps |P| + |P - r0| <= 4a - r0, and each
        // orbit touches that ellipse once.
        const double r0 = 1 + s.Launch(1).Height;
        // The envelope is an ellipse with foci at the centre and the launch point, so 4a - r0 is
        // its constant sum of focal distances.
        const double bound = 4 * s.Launch(1).SemiMajorAxis - r0;
        EXPECT_NEAR(bound, 2.04, 0.005);
        double widest = 0;
        for (int i = 1; i <= s.LaunchCount(); ++i) {
            const Flight f = Fly(m, i);
            EXPECT_EQ(f.end, LaunchEnd::Landed) << "launch " << i;
            for (const BodyState& b : f.path) {
                // The point's distances to the two foci: the centre, and the launch point.
                const double sum = std::hypot(b.X, b.Y) + std::hypot(b.X - f.start.X, b.Y - f.start.Y);
                EXPECT_LE(sum, bound + 1e-4) << "launch " << i;
                widest = std::max(widest, sum);
            }
        }
        // The largest sum must come within 2e-3 of the bound, showing that the orbits really touch
        // the envelope.
        EXPECT_GT(widest, bound - 2e-3);
        break;
    }
    case Promise::AirShortensTheRange: {
        // Starting above pi lets the first launch pass whatever its range.
        double previous = 10;
        for (int i = 1; i <= s.LaunchCount(); ++i) {
            const Flight f = Fly(m, i);
            ASSERT_EQ(f.end, LaunchEnd::Landed) << "launch " << i;
            const double range = RangeAngle(f.start, f.Last());
            // Each launch in list order must land at least 5% shorter than the one before: after a
            // range of 1.0 rad the next must fall below 0.95.
            EXPECT_LT(range, 0.95 * previous) << "launch " << i << " with drag " << s.Launch(i).DragCoefficient;
            previous = range;
        }
        break;
    }
    case Promise::SuborbitalHop: {
        const Flight f = Fly(m, 1);
        ASSERT_EQ(f.end, LaunchEnd::Landed);
        EXPECT_NEAR(SpeedOf(f.Last()), 0.5, 2e-3);
        // The hop's highest point is the apogee a(1 + e) of its conic.
        EXPECT_NEAR(f.Highest(), s.Launch(1).SemiMajorAxis * (1 + s.Launch(1).Eccentricity), 1e-3);
        EXPECT_TRUE(tessmoor::IsSet(s.TimeMarksFlag));
        break;
    }
    case Promise::VerticalClimb: {
        const Flight f = Fly(m, 1);
        ASSERT_EQ(f.end, LaunchEnd::Landed);
        // A radial fall line from the surface rises to 2a, twice the semi-major axis.
        EXPECT_NEAR(f.Highest(), 2 * s.Launch(1).SemiMajorAxis, 2e-3);
        EXPECT_NEAR(f.Highest(), 1.47, 1e-3);
        // A vertical climb lands where it started: the range angle stays below 1e-6.
        EXPECT_LT(RangeAngle(f.start, f.Last()), 1e-6);
        break;
    }
    case Promise::DecayThroughTheAir: {
        EXPECT_EQ(Fly(m, 1).end, LaunchEnd::Landed);
        // The same record without air: the launch that lands must instead keep orbiting until the
        // step limit, with its lowest radius at 1.12. This shows that the air brings it down.
        ExampleRecord vacuum = e.record;
        vacuum.AtmosphereHeight = 0;
        const Flight withoutAir = Fly(ModelOfExample(vacuum), 1);
        EXPECT_EQ(withoutAir.end, LaunchEnd::StepLimit);
        EXPECT_NEAR(withoutAir.Lowest(), 1.12, 1e-3);
        break;
    }
    }
}

// Only the second shipped set, the extended one, is parameterised, and each test is named after
// its example's name.
INSTANTIATE_TEST_SUITE_P(Extended, VarnokShippedExample, ::testing::ValuesIn(ShippedSets()[1].examples),
                         [](const ::testing::TestParamInfo<ShippedExample>& info) {
                             return tessmoor::testing::TestNameOf(info.param.name);
                         });

TEST(VarnokShippedSets, TheFilesHoldTheTablesAndEveryExampleComesBack) {
    tessmoor::testing::ExpectBasicAndExtendedSets(ShippedSets(), 5);
    for (const ShippedSet& shipped : ShippedSets()) {
        tessmoor::testing::ExpectShippedFileHoldsTheTable(shipped, ExampleFormat());
    }
    // Round trip: a record applied to a model with the default launches must be recreated equal
    // from the model's shared state.
    tessmoor::testing::ExpectEveryExampleComesBack(ShippedSets(), ExampleFormat(), kCustomSetFile,
                                                   [](const ExampleRecord& record) {
                                                       BallisticModel m;
                                                       LoadDefaultLaunches(m);
                                                       ASSERT_EQ(ApplyExampleRecord(m, record), std::nullopt);
                                                       EXPECT_EQ(CreateExampleRecord(m.shared), record);
                                                   });
}

}  // namespace
}  // namespace ballistics
