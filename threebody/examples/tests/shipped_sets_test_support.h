#pragma once
// The checks every program's shipped sets go through, whatever its record: the bin folder holds
// each set as the program writes it from the source table, the names follow the manager's rule,
// every example comes back from the program, and a set survives a save and a reload; and the
// watch over a run of an example.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "threebody/examples/shipped_set.h"
#include "threebody/model/run_reset.h"
#include "threebody/model/three_body_sim.h"

namespace threebody::testing {

inline const std::filesystem::path kShippedFolder = TESSMOOR_BIN_DIR;

inline tessmoor::ExampleSet LoadSetFile(const std::filesystem::path& path, const tessmoor::ExampleSetFormat& format) {
    tessmoor::ExampleSetLoad load = tessmoor::loadExampleSet(path, format);
    if (const auto* error = std::get_if<tessmoor::ExampleSetLoadError>(&load)) {
        ADD_FAILURE() << path.string() << " not read: " << error->error.withNumber();
        return {};
    }
    return std::get<tessmoor::ExampleSet>(std::move(load));
}

template <class Record>
const Record& RecordOf(const tessmoor::Example& example) {
    const auto* record = tessmoor::exampleValues<Record>(example);
    if (!record) {
        ADD_FAILURE() << example.name << " holds another program's record";
        static const Record none{};
        return none;
    }
    return *record;
}

template <class Example>
void ExpectSameExamples(const tessmoor::ExampleSet& actual, const ShippedSetOf<Example>& expected) {
    using Record = decltype(Example::record);
    EXPECT_EQ(actual.SetName, expected.setName);
    ASSERT_EQ(actual.examples.size(), expected.examples.size());
    for (std::size_t i = 0; i < expected.examples.size(); ++i) {
        SCOPED_TRACE(expected.examples[i].name);
        EXPECT_EQ(actual.examples[i].name, expected.examples[i].name);
        EXPECT_EQ(actual.examples[i].comment, expected.examples[i].comment);
        EXPECT_EQ(RecordOf<Record>(actual.examples[i]), expected.examples[i].record);
    }
}

// The shipped file holds the source table, byte for byte as the program writes it now.
template <class Example>
void ExpectShippedFileHoldsTheTable(const ShippedSetOf<Example>& shipped, const tessmoor::ExampleSetFormat& format) {
    SCOPED_TRACE(shipped.fileName);
    ExpectSameExamples(LoadSetFile(kShippedFolder / shipped.fileName, format), shipped);
    const auto bytes = tessmoor::encodeExampleSet(ToExampleSetOf(shipped), format);
    ASSERT_TRUE(bytes.ok()) << bytes.error().withNumber();
    const auto onDisk = tessmoor::readWholeFile(kShippedFolder / shipped.fileName);
    ASSERT_TRUE(onDisk.ok());
    EXPECT_EQ(onDisk.value(), bytes.value()) << "the shipped file is older than its source";
}

// The extended set opens with the basic examples and adds some; every name begins with exactly
// one blank, as the manager stores names, is distinct within its set and has a comment.
template <class Example>
void ExpectBasicAndExtendedSets(std::span<const ShippedSetOf<Example>> sets, std::size_t minimumBasic) {
    ASSERT_EQ(sets.size(), 2u);
    const auto& basic = sets[0];
    const auto& extended = sets[1];
    EXPECT_GE(basic.examples.size(), minimumBasic);
    ASSERT_LT(basic.examples.size(), extended.examples.size());
    for (std::size_t i = 0; i < basic.examples.size(); ++i) {
        EXPECT_STREQ(extended.examples[i].name, basic.examples[i].name);
    }
    for (const auto& shipped : sets) {
        std::set<std::string> names;
        for (const Example& e : shipped.examples) {
            SCOPED_TRACE(e.name);
            const std::string name = e.name;
            ASSERT_GE(name.size(), 2u);
            EXPECT_EQ(name[0], ' ');
            EXPECT_NE(name[1], ' ');
            EXPECT_TRUE(names.insert(name).second) << "twice in " << shipped.fileName;
            EXPECT_NE(std::string(e.comment), "");
        }
    }
}

// Saved under another name and read back, the set is unchanged.
template <class Example>
void ExpectSaveAndReloadKeepTheSet(const tessmoor::ExampleSet& loaded, const ShippedSetOf<Example>& shipped,
                                   const tessmoor::ExampleSetFormat& format, const std::filesystem::path& copy) {
    ASSERT_EQ(tessmoor::saveExampleSet(copy, loaded, format), std::nullopt);
    ExpectSameExamples(LoadSetFile(copy, format), shipped);
}

// Every example of the shipped sets, as the bin folder holds them, passes `check` (the
// program's own round trip of the record through its state), and each set saved in a scratch
// folder under the custom set's name `customFile` reads back unchanged.
template <class Example, class Check>
void ExpectEveryExampleComesBack(std::span<const ShippedSetOf<Example>> sets, const tessmoor::ExampleSetFormat& format,
                                 const char* customFile, Check check) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("tessmoor-sets-" + std::to_string(::getpid()) + "-" + customFile);
    fs::create_directories(folder);
    for (const ShippedSetOf<Example>& shipped : sets) {
        SCOPED_TRACE(shipped.fileName);
        const tessmoor::ExampleSet loaded = LoadSetFile(kShippedFolder / shipped.fileName, format);
        for (const tessmoor::Example& example : loaded.examples) {
            SCOPED_TRACE(example.name);
            check(RecordOf<decltype(Example::record)>(example));
        }
        ExpectSaveAndReloadKeepTheSet(loaded, shipped, format, folder / customFile);
    }
    fs::remove_all(folder);
}

// Starts `record` as the program starts an example the user double-clicked: the program's
// start-up (`startUp`), the record into the program, the panel's automatic accept and the
// view's reset. False, with a failure, when the program refuses the record.
template <class Sim, class Record>
bool StartAsDoubleClicked(Sim& sim, const Record& record, void (*startUp)(Sim&)) {
    startUp(sim);
    if (ApplyExampleRecord(sim, record)) {
        ADD_FAILURE() << "refused";
        return false;
    }
    EXPECT_TRUE(sim.ApplyParameters());
    ResetSimulationState(sim.state());
    return true;
}

// Where the bodies stand after a tick of a run, as the shipped-set tests judge it.
struct TickView {
    Vec2 light, heavy;  // the two massive bodies in the centre-of-mass frame
    double separation = 0;
    double fromLight = 0, fromHeavy = 0;  // the test body's distances
    // The test body is ahead of the light body, about the heavy one, in the sense the pair
    // turns (the sign of r x v).
    bool ahead = false;
};

// How a watched run ended.
struct RunEnd {
    std::int64_t ticks = 0;  // ticks run before the end
    bool finite = true;
    bool fellOnLight = false, fellOnHeavy = false, escaped = false;
    bool cutShort() const { return !finite || fellOnLight || fellOnHeavy || escaped; }
};

// Runs `s` tick by tick (AdvanceLeapfrog) for at most `ticks` ticks, calling `look(view)` after
// each; stops after a tick that ends in contact or escape (the hit flags), or before looking at a
// state that is no longer finite.
template <class Look>
RunEnd WatchRun(ThreeBodyState& s, std::int64_t ticks, Look look) {
    RunEnd end;
    for (; end.ticks < ticks; ++end.ticks) {
        AdvanceLeapfrog(s);
        const PhasePoint& p = s.TestBodyState;
        const Vec2 r = s.StarSeparation, v = s.RelativeVelocity;
        TickView view;
        view.light = {s.HeavyShare * r.x, s.HeavyShare * r.y};
        view.heavy = {-s.LightShare * r.x, -s.LightShare * r.y};
        view.separation = std::hypot(r.x, r.y);
        view.fromLight = std::hypot(p.x - view.light.x, p.y - view.light.y);
        view.fromHeavy = std::hypot(p.x - view.heavy.x, p.y - view.heavy.y);
        const double turn = r.x * v.y - r.y * v.x;
        view.ahead = (r.x * (p.y - view.heavy.y) - r.y * (p.x - view.heavy.x)) * turn > 0;
        end.finite = std::isfinite(view.fromLight) && std::isfinite(view.fromHeavy) && std::isfinite(p.vx) &&
                     std::isfinite(p.vy);
        if (!end.finite) break;
        look(view);
        end.fellOnLight = IsSet(s.HitFlags[hit::LightStar]);
        end.fellOnHeavy = IsSet(s.HitFlags[hit::HeavyStar]);
        end.escaped = IsSet(s.HitFlags[hit::Escape]);
        if (end.cutShort()) break;
    }
    return end;
}

}  // namespace threebody::testing
