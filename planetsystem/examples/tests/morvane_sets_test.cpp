/*
 * Runs every shipped morvane example through the model as a view window would, and checks the
 * behaviour its Promise names, then checks the shipped set files themselves. ExampleRun loads one
 * example over the default system and ticks it with no picture, counting merges. Its helpers give
 * positions, Kepler energy, axis and aphelion relative to the star. CheckPromise chooses one check
 * per Promise and runs it for the example's years, counted in ticks of planet 1's year.
 */
#include "planetsystem/examples/morvane_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "common/testing/shipped_sets_test_support.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/model/tests/window_run.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {

// A failing example is named by its name in the list, not by its bytes.
void PrintTo(const ShippedExample& e, std::ostream* os) { *os << e.name; }

namespace {

// The example started as a double click starts it, and run tick by tick as a view window runs it.
class ExampleRun {
public:
    // The fixed start options and the default system come first, so the record is applied over a
    // full system. Colours, reset and year computation then follow in the same order as in
    // ExampleSystem of the replay test.
    explicit ExampleRun(const ExampleRecord& record) {
        SetStartOptions(s, 15360, 11520, false);
        LoadDefaultSystem(s);
        const auto fault = ApplyExampleRecord(s, record);
        // A fault fails the test, but construction goes on. gtest streams *fault only when the
        // check fails, so an empty optional is never dereferenced.
        EXPECT_FALSE(fault.has_value()) << *fault;
        AssignPlanetColours(s);
        ResetSimulation(s);
        ComputeYear(s);
    }

    // TicksPerMark is widened to 64 bits before the product, so year and run lengths cannot
    // overflow int.
    std::int64_t TicksPerYear() const { return std::int64_t{s.TicksPerMark} * s.MarksPerYear; }

    // One tick; true when it ended in a merge.
    bool Tick() {
        // Every tick runs with the default merge rule and the no-picture sink; only a Merged event
        // is counted.
        if (PlanetaryTick(s, MergeRule{}, none).event != TickEvent::Merged) return false;
        ++merges;
        return true;
    }

    // Star-relative position and velocity, because the star itself moves about the origin.
    PhasePoint Relative(int i) const {
        const PhasePoint& p = s.BodyState[i];
        const PhasePoint& star = s.BodyState[0];
        return {p.x - star.x, p.y - star.y, p.vx - star.vx, p.vy - star.vy};
    }
    double Distance(int i) const { return std::hypot(Relative(i).x, Relative(i).y); }
    // Kepler energy per unit mass about the star.
    double Energy(int i) const {
        const PhasePoint r = Relative(i);
        // The gravitational parameter 1 + m combines the star and the planet. A negative energy
        // means a bound orbit.
        return 0.5 * (r.vx * r.vx + r.vy * r.vy) - (1 + s.BodyMass[i]) / std::hypot(r.x, r.y);
    }
    // A bound planet has negative energy and gets a positive axis; for an unbound one a comes out
    // negative.
    double SemiMajorAxis(int i) const { return -(1 + s.BodyMass[i]) / (2 * Energy(i)); }
    // Q = a (1 + e) of the Kepler ellipse about the star, e^2 = 1 - L^2 / (mu a), mu = 1 + m.
    double Aphelion(int i) const {
        const PhasePoint r = Relative(i);
        const double l = r.x * r.vy - r.y * r.vx;
        const double a = SemiMajorAxis(i);
        return a * (1 + std::sqrt(1 - l * l / ((1 + s.BodyMass[i]) * a)));
    }
    // Polar angle about the star, from +y towards +x.
    double Angle(int i) const { return std::atan2(Relative(i).x, Relative(i).y); }

    PlanetarySim s;
    int merges = 0;
    testing::NoPicture none;
};

// Angle swept since the last call, unwrapped.
struct Sweep {
    // `last` must be seeded with the starting angle, as `Sweep inner{run.Angle(1)}` does.
    // Otherwise the first Add counts the whole angle from zero as motion.
    double last = 0, total = 0;
    void Add(double angle) {
        // Each step is wrapped into (−π, π], so a count is right only if no body turns half a
        // circle or more in one tick.
        double d = angle - last;
        while (d > M_PI) d -= 2 * M_PI;
        while (d < -M_PI) d += 2 * M_PI;
        total += d;
        last = angle;
    }
};

void CheckPromise(const ShippedExample& e) {
    ExampleRun run(e.record);
    // The run length in ticks, truncated, since e.years may be fractional; for example, 2.5 years
    // of 3000 ticks gives 7500.
    const std::int64_t ticks = static_cast<std::int64_t>(e.years * run.TicksPerYear());
    // The count at the start; the checks that index planets up to n assert that no merge happens
    // before they read them.
    const int n = run.s.PlanetCount;
    switch (e.promise) {
    case Promise::StaysCircular: {
        // Index 0 stays unused, so planets keep their 1-based numbers.
        std::vector<double> start(n + 1);
        for (int i = 1; i <= n; ++i) start[i] = run.Distance(i);
        for (std::int64_t t = 0; t < ticks; ++t) {
            ASSERT_FALSE(run.Tick()) << "a merge at tick " << t;
            for (int i = 1; i <= n; ++i) ASSERT_NEAR(run.Distance(i) / start[i], 1, 0.05) << "planet " << i;
        }
        return;
    }
    case Promise::TwoToOneResonance: {
        Sweep inner{run.Angle(1)}, outer{run.Angle(2)};
        for (std::int64_t t = 0; t < ticks; ++t) {
            ASSERT_FALSE(run.Tick());
            inner.Add(run.Angle(1));
            outer.Add(run.Angle(2));
        }
        // The ratio of total swept angles counts partial orbits too, not just whole laps.
        EXPECT_NEAR(inner.total / outer.total, 2, 0.05);
        // This guards against two small sweeps giving ratio 2: the inner planet must make at least
        // 0.9 turns per year of the run.
        EXPECT_GT(std::fabs(inner.total) / (2 * M_PI), 0.9 * e.years);
        return;
    }
    case Promise::CloseEncounter: {
        // The ellipse the panel and the osculating orbit show: perihelion 1 AU at the start,
        // aphelion 2.8 AU, beyond the heavy planet's circle.
        EXPECT_NEAR(run.Distance(2), 1, 1e-9);
        EXPECT_NEAR(run.Aphelion(2), 2.8, 0.01);
        EXPECT_GT(run.Aphelion(2), run.Distance(1));
        // The closest approach is sampled only in the first fifth of a year, so a later close pass
        // cannot satisfy the first-crossing check.
        const std::int64_t firstCrossing = run.TicksPerYear() / 5;
        double closest = 1e9, farthest = 0;
        for (std::int64_t t = 0; t < ticks; ++t) {
            ASSERT_FALSE(run.Tick());
            const PhasePoint& a = run.s.BodyState[1];
            const PhasePoint& b = run.s.BodyState[2];
            // The planets' separation is measured from their absolute positions, so the star's
            // motion does not enter it.
            if (t < firstCrossing) closest = std::min(closest, std::hypot(a.x - b.x, a.y - b.y));
            farthest = std::max(farthest, run.Distance(2));
        }
        EXPECT_LT(closest, 0.05) << "the planets meet where the light one first crosses the heavy one's orbit";
        EXPECT_GT(farthest, 5) << "the encounter throws the light planet far beyond its aphelion";
        EXPECT_LT(run.Energy(2), 0) << "the light planet stays bound";
        return;
    }
    case Promise::MergeOnEllipse: {
        std::int64_t t = 0;
        while (t < ticks && !run.Tick()) ++t;
        ASSERT_EQ(run.merges, 1);
        EXPECT_NEAR(static_cast<double>(t) / run.TicksPerYear(), 1.0 / 3, 0.1) << "merge about a third of a year in";
        EXPECT_EQ(run.s.PlanetCount, 2);
        // After the merge, index 1 holds the merged planet with mass 0.004.
        EXPECT_DOUBLE_EQ(run.s.BodyMass[1], 0.004);
        // Half the circular speed across the radius: a = 1 / 1.75, perihelion a (1 - 0.75) = 0.143.
        double perihelion = 1e9;
        // One more year with no second merge samples the new orbit's closest approach to the star.
        for (std::int64_t k = 0; k < run.TicksPerYear(); ++k) {
            ASSERT_FALSE(run.Tick());
            perihelion = std::min(perihelion, run.Distance(1));
        }
        EXPECT_NEAR(perihelion, 0.143, 0.01);
        return;
    }
    case Promise::ThrownOut: {
        // The loop ticks until planet 2 passes 20 AU or the run ends; the expectations below fail
        // if the run ended first.
        for (std::int64_t t = 0; t < ticks && run.Distance(2) <= 20; ++t) ASSERT_FALSE(run.Tick());
        EXPECT_GT(run.Distance(2), 20);
        EXPECT_GT(run.Energy(2), 0);
        // The ejection must come within the first two years.
        EXPECT_LT(run.s.YearCounter, 2);
        return;
    }
    case Promise::StarDragged: {
        // This is m / (1 + m) with m = 0.3 at distance 1, about 0.2308. It is checked on every
        // tick as the star's distance from the origin.
        const double expected = 0.3 / 1.3;
        for (std::int64_t t = 0; t < ticks; ++t) {
            ASSERT_FALSE(run.Tick());
            const PhasePoint& star = run.s.BodyState[0];
            ASSERT_NEAR(std::hypot(star.x, star.y), expected, 0.002);
        }
        return;
    }
    case Promise::FallsOntoStar: {
        std::int64_t t = 0;
        while (t < ticks && !run.Tick()) ++t;
        ASSERT_EQ(run.merges, 1);
        EXPECT_EQ(run.s.CollisionLow, 0) << "the star survives";
        // The fall must come within half a year of the start.
        EXPECT_LT(static_cast<double>(t) / run.TicksPerYear(), 0.5);
        EXPECT_EQ(run.s.PlanetCount, 1);
        for (std::int64_t k = 0; k < run.TicksPerYear(); ++k) {
            ASSERT_FALSE(run.Tick());
            // For a year after the fall, the remaining planet keeps its distance 1 within 1 % on
            // every tick.
            ASSERT_NEAR(run.Distance(1), 1, 0.01);
        }
        return;
    }
    case Promise::StaysAtTrojanPoint: {
        for (std::int64_t t = 0; t < ticks; ++t) {
            ASSERT_FALSE(run.Tick());
            // Planet 1's angle minus planet 2's, in degrees, is wrapped to (−180, 180] and must
            // stay at 60 ± 10 on every tick.
            double lead = (run.Angle(1) - run.Angle(2)) * 180 / M_PI;
            while (lead > 180) lead -= 360;
            while (lead < -180) lead += 360;
            ASSERT_NEAR(lead, 60, 10);
        }
        return;
    }
    }
}

class ShippedExamples : public ::testing::TestWithParam<ShippedExample> {};

TEST_P(ShippedExamples, KeepsWhatItsCommentPromises) { CheckPromise(GetParam()); }

// The extended set holds every shipped example.
INSTANTIATE_TEST_SUITE_P(Extended, ShippedExamples, ::testing::ValuesIn(ShippedSets()[1].examples.begin(),
                                                                        ShippedSets()[1].examples.end()),
                         [](const ::testing::TestParamInfo<ShippedExample>& info) {
                             // Each test is named after its example's name, turned into a valid
                             // test name.
                             return tessmoor::testing::TestNameOf(info.param.name);
                         });

// Each shipped file must hold exactly its source table as ExampleFormat writes it.
TEST(ShippedExampleSets, TheBinFolderHoldsTheSourceTableAsTheProgramWritesIt) {
    for (const ShippedSet& shipped : ShippedSets()) {
        tessmoor::testing::ExpectShippedFileHoldsTheTable(shipped, ExampleFormat());
    }
}

TEST(ShippedExampleSets, TheExtendedSetOpensWithTheBasicExamplesAndEveryNameIsDistinct) {
    const auto sets = ShippedSets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_STREQ(sets[0].fileName, "morvane1.dat");
    EXPECT_STREQ(sets[1].fileName, "morvane2.dat");
    tessmoor::testing::ExpectBasicAndExtendedSets(sets, 1);
    // Every comment tells what to watch for, and none holds a quote the set file cannot carry.
    for (const ShippedExample& e : sets[1].examples) {
        // size() counts bytes, not characters.
        EXPECT_GT(std::string(e.comment).size(), 100u) << e.name;
        EXPECT_EQ(std::string(e.comment).find('"'), std::string::npos) << e.name;
    }
}

// Every example of both sets must have no record fault and must come back the same after a save to
// the custom file and a reload.
TEST(ShippedExampleSets, EveryExampleIsUsableAndSurvivesASaveAndReload) {
    tessmoor::testing::ExpectEveryExampleComesBack(ShippedSets(), ExampleFormat(), kSetFiles.custom,
                                                   [](const ExampleRecord& record) {
                                                       EXPECT_EQ(ExampleRecordFault(record), std::nullopt);
                                                   });
}

}  // namespace
}  // namespace planetsystem
