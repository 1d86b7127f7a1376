// quessel's shipped example sets as the build wrote them into the bin folder: they hold the
// source table, every example survives the program's round trips, and every example does what
// its comment tells when the program runs it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "threebody/examples/quessel_sets.h"
#include "threebody/model/tests/model_test_support.h"

namespace threebody::quessel {
namespace {

namespace fs = std::filesystem;

// Every read of a shipped file goes to the folder named by TESSMOOR_BIN_DIR, so these tests see
// the files the build wrote there, not the source tables directly.
const fs::path kBinFolder = TESSMOOR_BIN_DIR;

// On a read error, this records a non-fatal failure and returns an empty set. Callers keep going,
// and ExpectSameExamples then fails on the example count.
tessmoor::ExampleSet LoadShipped(const ShippedSet& shipped) {
    tessmoor::ExampleSetLoad load = tessmoor::loadExampleSet(kBinFolder / shipped.fileName, ExampleFormat());
    if (const auto* error = std::get_if<tessmoor::ExampleSetLoadError>(&load)) {
        ADD_FAILURE() << shipped.fileName << " not read: " << error->error.withNumber();
        return {};
    }
    return std::get<tessmoor::ExampleSet>(std::move(load));
}

// If the example holds no quessel record, it returns a static default record so the reference
// stays valid. The comparison that follows then fails instead of reading through a null pointer.
const ExampleRecord& RecordOf(const tessmoor::Example& example) {
    const auto* record = tessmoor::exampleValues<ExampleRecord>(example);
    if (!record) {
        ADD_FAILURE() << example.name << " holds no quessel record";
        static const ExampleRecord none;
        return none;
    }
    return *record;
}

// The ASSERT on the count returns only from this helper, so the calling test goes on with its
// other sets. Examples are compared position by position, so a reordering fails too.
void ExpectSameExamples(const tessmoor::ExampleSet& actual, const ShippedSet& expected) {
    EXPECT_EQ(actual.SetName, expected.setName);
    ASSERT_EQ(actual.examples.size(), expected.examples.size());
    for (std::size_t i = 0; i < expected.examples.size(); ++i) {
        SCOPED_TRACE(expected.examples[i].name);
        EXPECT_EQ(actual.examples[i].name, expected.examples[i].name);
        EXPECT_EQ(actual.examples[i].comment, expected.examples[i].comment);
        EXPECT_EQ(RecordOf(actual.examples[i]), expected.examples[i].record);
    }
}

// Decoding the file checks its content against the table. The byte comparison also fails when the
// program's writer now encodes the same table differently from the file on disk.
TEST(ShippedExampleSets, TheBinFolderHoldsTheSourceTableAsTheProgramWritesIt) {
    for (const ShippedSet& shipped : ShippedSets()) {
        SCOPED_TRACE(shipped.fileName);
        ExpectSameExamples(LoadShipped(shipped), shipped);

        const auto bytes = tessmoor::encodeExampleSet(ToExampleSet(shipped), ExampleFormat());
        ASSERT_TRUE(bytes.ok()) << bytes.error().withNumber();
        const auto onDisk = tessmoor::readWholeFile(kBinFolder / shipped.fileName);
        ASSERT_TRUE(onDisk.ok());
        EXPECT_EQ(onDisk.value(), bytes.value()) << "the shipped file is older than its source";
    }
}

TEST(ShippedExampleSets, TheExtendedSetOpensWithTheBasicExamplesAndEveryNameIsDistinct) {
    const auto sets = ShippedSets();
    // The file names and minimum sizes are fixed here. The extended set must then open with the
    // basic set's names, in the same order.
    ASSERT_EQ(sets.size(), 2u);
    const ShippedSet& basic = sets[0];
    const ShippedSet& extended = sets[1];
    EXPECT_STREQ(basic.fileName, "quessa1.dat");
    EXPECT_STREQ(extended.fileName, "quessa2.dat");
    EXPECT_GE(basic.examples.size(), 8u);
    EXPECT_GE(extended.examples.size(), 12u);
    ASSERT_LT(basic.examples.size(), extended.examples.size());
    for (std::size_t i = 0; i < basic.examples.size(); ++i) {
        EXPECT_STREQ(extended.examples[i].name, basic.examples[i].name);
    }
    for (const ShippedSet& shipped : sets) {
        std::set<std::string> names;
        for (const ShippedExample& e : shipped.examples) {
            SCOPED_TRACE(e.name);
            // The names " a" and " b c" pass. "a" (no blank) and "  a" (two blanks) fail, and a
            // name repeated in one set fails its insert into the std::set.
            const std::string name = e.name;
            // A name the manager stores begins with exactly one blank.
            ASSERT_GE(name.size(), 2u);
            EXPECT_EQ(name[0], ' ');
            EXPECT_NE(name[1], ' ');
            EXPECT_TRUE(names.insert(name).second) << "twice in " << shipped.fileName;
            EXPECT_NE(std::string(e.comment), "");
        }
    }
}

TEST(ShippedExampleSets, EveryExampleComesBackFromTheStateAndFromAFileUnchanged) {
    // The process id keeps simultaneous runs of this test from sharing a scratch folder.
    const fs::path folder = fs::temp_directory_path() / ("tessmoor-quessel-sets-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const ShippedSet& shipped : ShippedSets()) {
        SCOPED_TRACE(shipped.fileName);
        const tessmoor::ExampleSet loaded = LoadShipped(shipped);
        for (const tessmoor::Example& example : loaded.examples) {
            SCOPED_TRACE(example.name);
            // Each example gets a fresh simulator after start-up. The record read back from the
            // state must equal the one applied, and InputsAreUsable must hold for the state it
            // left.
            ThreeBodySim sim;
            testing::RunStartUp(sim);
            ASSERT_EQ(ApplyExampleRecord(sim, RecordOf(example)), std::nullopt);
            EXPECT_TRUE(InputsAreUsable(sim.state()));
            EXPECT_EQ(CreateExampleRecord(sim.state()), RecordOf(example));
        }

        // Every set is saved under the same name, so each pass overwrites the previous set's copy.
        const fs::path copy = folder / "quessa3.dat";
        ASSERT_EQ(tessmoor::saveExampleSet(copy, loaded, ExampleFormat()), std::nullopt);
        tessmoor::ExampleSetLoad again = tessmoor::loadExampleSet(copy, ExampleFormat());
        ASSERT_TRUE(std::holds_alternative<tessmoor::ExampleSet>(again));
        ExpectSameExamples(std::get<tessmoor::ExampleSet>(again), shipped);
    }
    fs::remove_all(folder);
}

// What the planet did in a run, tick by tick.
struct RunRecord {
    // Each "always" flag starts true and is ANDed every tick, so one tick that breaks the
    // condition clears it for the rest of the run.
    bool finite = true;
    bool fellOnHeavy = false;
    bool fellOnLight = false;
    bool escaped = false;
    double revolutionsRun = 0;
    bool alwaysNearerHeavy = true;
    bool alwaysNearerLight = true;
    bool alwaysOutsideBothStars = true;
    bool alwaysNearLeadingPoint = true;
    int starChanges = 0;
};

// Within this distance of a star (in units of the initial separation) the planet is near it,
// for counting its passages from one star to the other.
constexpr double kNearStar = 0.35;

// Runs `record` as the program runs an example the user double-clicked: the start-up, the
// example into the state, the panel's automatic accept, the view's reset, then ticks until a
// contact or an escape ends it or `revolutions` binary periods have passed.
RunRecord RunAsDoubleClicked(const ExampleRecord& record, int revolutions) {
    ThreeBodySim sim;
    testing::RunStartUp(sim);
    ThreeBodyState& s = sim.state();
    RunRecord run;
    // A refused record returns a RunRecord with default values: finite, nothing hit, zero
    // revolutions.
    if (ApplyExampleRecord(sim, record)) {
        ADD_FAILURE() << "refused";
        return run;
    }
    EXPECT_TRUE(sim.ApplyParameters());
    ResetSimulationState(s);

    // The budget is ticks per binary revolution times the example's revolutions: 1000 ticks per
    // revolution and 5 revolutions give 5000 ticks.
    const std::int64_t ticks = testing::TicksPerRevolution(s) * revolutions;
    enum class Star { None, Light, Heavy };
    Star nearStar = Star::None;
    std::int64_t tick = 0;
    for (; tick < ticks; ++tick) {
        AdvanceLeapfrog(s);
        const PhasePoint& p = s.TestBodyState;
        const Vec2 r = s.StarSeparation;
        // The stars are placed in the centre-of-mass frame: with shares 0.8 and 0.2 and r = (1,0),
        // the light star sits at (0.8,0) and the heavy star at (−0.2,0).
        const Vec2 light{s.HeavyShare * r.x, s.HeavyShare * r.y};
        const Vec2 heavy{-s.LightShare * r.x, -s.LightShare * r.y};
        const double separation = std::hypot(r.x, r.y);
        const double dL = std::hypot(p.x - light.x, p.y - light.y);
        const double dH = std::hypot(p.x - heavy.x, p.y - heavy.y);
        // This check comes before any flag is updated, so a non-finite tick leaves the flags as
        // the previous tick set them.
        if (!std::isfinite(dL) || !std::isfinite(dH) || !std::isfinite(p.vx) || !std::isfinite(p.vy)) {
            run.finite = false;
            break;
        }
        run.alwaysNearerHeavy = run.alwaysNearerHeavy && dH < dL;
        run.alwaysNearerLight = run.alwaysNearerLight && dL < dH;
        run.alwaysOutsideBothStars =
            run.alwaysOutsideBothStars && std::hypot(p.x, p.y) > std::max(s.HeavyShare, s.LightShare) * separation;
        // Ahead of the light star: from it towards the planet about the heavy star in the sense
        // the binary turns (the sign of r x v), at about one separation from the heavy star.
        const double turn = r.x * s.RelativeVelocity.y - r.y * s.RelativeVelocity.x;
        // The test is true when turn = r×v and r×(p−heavy) have the same sign, and dH lies within
        // 10% of the separation. With separation 1, dH must stay between 0.9 and 1.1.
        const double ahead = r.x * (p.y - heavy.y) - r.y * (p.x - heavy.x);
        run.alwaysNearLeadingPoint = run.alwaysNearLeadingPoint && ahead * turn > 0 &&
                                     std::abs(dH - separation) < 0.1 * separation;
        // The raw distances are compared with kNearStar, and the light star is tested first. Ticks
        // near neither star keep nearStar, so Light, None, Light counts no change, while Light,
        // None, Heavy counts one.
        const Star near = dL < kNearStar ? Star::Light : dH < kNearStar ? Star::Heavy : Star::None;
        if (near != Star::None) {
            if (nearStar != Star::None && near != nearStar) ++run.starChanges;
            nearStar = near;
        }
        run.fellOnLight = IsSet(s.HitFlags[hit::LightStar]);
        run.fellOnHeavy = IsSet(s.HitFlags[hit::HeavyStar]);
        run.escaped = IsSet(s.HitFlags[hit::Escape]);
        // On a break the loop skips its increment, so tick counts the ticks before the one that
        // ended the run. A full run leaves tick equal to ticks, which gives exactly `revolutions`.
        if (run.fellOnLight || run.fellOnHeavy || run.escaped) break;
    }
    run.revolutionsRun = static_cast<double>(tick) / testing::TicksPerRevolution(s);
    return run;
}

class ShippedExampleRun : public ::testing::TestWithParam<ShippedExample> {};

TEST_P(ShippedExampleRun, DoesWhatItsCommentTells) {
    const ShippedExample& e = GetParam();
    const RunRecord run = RunAsDoubleClicked(e.record, e.revolutions);
    // A non-finite run stops the test here, before any outcome is judged.
    ASSERT_TRUE(run.finite) << "not a number after " << run.revolutionsRun << " revolutions";
    const bool stays = !run.fellOnHeavy && !run.fellOnLight && !run.escaped;
    switch (e.outcome) {
    case ExpectedOutcome::StaysWithHeavyStar:
        EXPECT_TRUE(stays);
        EXPECT_TRUE(run.alwaysNearerHeavy);
        break;
    case ExpectedOutcome::StaysWithLightStar:
        EXPECT_TRUE(stays);
        EXPECT_TRUE(run.alwaysNearerLight);
        break;
    case ExpectedOutcome::CirclesBothStars:
        EXPECT_TRUE(stays);
        EXPECT_TRUE(run.alwaysOutsideBothStars);
        break;
    case ExpectedOutcome::StaysNearLeadingPoint:
        EXPECT_TRUE(stays);
        EXPECT_TRUE(run.alwaysNearLeadingPoint);
        break;
    // The falling cases check only their own flag. Escapes also requires that neither contact flag
    // is set.
    case ExpectedOutcome::FallsOnHeavyStar:
        EXPECT_TRUE(run.fellOnHeavy) << "after " << run.revolutionsRun << " revolutions";
        break;
    case ExpectedOutcome::FallsOnLightStar:
        EXPECT_TRUE(run.fellOnLight) << "after " << run.revolutionsRun << " revolutions";
        break;
    case ExpectedOutcome::Escapes:
        EXPECT_TRUE(run.escaped) << "after " << run.revolutionsRun << " revolutions";
        EXPECT_FALSE(run.fellOnHeavy || run.fellOnLight);
        break;
    }
    // The example's count of star changes is a minimum; the run may pass between the stars more
    // often.
    EXPECT_GE(run.starChanges, e.starChanges);
    if (stays) {
        // Only runs that meet no contact and no escape must last the whole budget, compared
        // exactly because tick equals ticks then.
        EXPECT_DOUBLE_EQ(run.revolutionsRun, e.revolutions);
    }
}

// The extended set holds every shipped example.
INSTANTIATE_TEST_SUITE_P(ExtendedSet, ShippedExampleRun, ::testing::ValuesIn(ShippedSets()[1].examples.begin(),
                                                                            ShippedSets()[1].examples.end()),
                         [](const ::testing::TestParamInfo<ShippedExample>& info) {
                             // Every shipped name begins with a blank, which a test name cannot
                             // contain, so the tests are named by position from 1 instead.
                             return "Example" + std::to_string(info.index + 1);
                         });

}  // namespace
}  // namespace threebody::quessel
