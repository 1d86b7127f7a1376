#pragma once
// What the shipped example sets of the programs share: a set is a file name, the set's name
// and a table of examples in the source, each with its name, comment and the program's record.
// The build writes the files from the tables with the program's own writer (ShippedSetsMain,
// run by the CMake function tessmoor_shipped_sets); the shipped-set tests read them back and run
// every example (common/testing/shipped_sets_test_support.h).

#include <array>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <utility>

#include "common/core/example_set.h"

namespace tessmoor {

template <class Example>
struct ShippedSetOf {
    const char* fileName;
    const char* setName;
    std::span<const Example> examples;
};

// The set as the manager holds it: each example's name, comment and record.
template <class Example>
ExampleSet ToExampleSetOf(const ShippedSetOf<Example>& shipped) {
    ExampleSet set;
    set.SetFileName = shipped.fileName;
    set.SetName = shipped.setName;
    for (const Example& e : shipped.examples) set.examples.push_back({e.name, e.comment, e.record});
    return set;
}

// The extended set's table: the basic examples, then the further ones.
template <class Example, std::size_t Basic, std::size_t Further>
constexpr std::array<Example, Basic + Further> Joined(const std::array<Example, Basic>& basic,
                                                      const std::array<Example, Further>& further) {
    std::array<Example, Basic + Further> all{};
    std::size_t i = 0;
    for (const Example& e : basic) all[i++] = e;
    for (const Example& e : further) all[i++] = e;
    return all;
}

// A program's two shipped sets: the basic one, and the extended one, which holds the basic
// examples and then the further ones. The sets point into this object and into `basic`, so both
// stay where they are made (a table at namespace scope).
template <class Example, std::size_t Basic, std::size_t Further>
class BasicAndExtendedSets {
public:
    BasicAndExtendedSets(const char* basicFile, const char* basicName, const std::array<Example, Basic>& basic,
                         const char* extendedFile, const char* extendedName,
                         const std::array<Example, Further>& further)
        : extended_(Joined(basic, further)),
          sets_{{{basicFile, basicName, basic}, {extendedFile, extendedName, extended_}}} {}
    BasicAndExtendedSets(const BasicAndExtendedSets&) = delete;
    BasicAndExtendedSets& operator=(const BasicAndExtendedSets&) = delete;

    // The basic set, then the extended set.
    std::span<const ShippedSetOf<Example>> sets() const { return sets_; }

private:
    std::array<Example, Basic + Further> extended_;
    std::array<ShippedSetOf<Example>, 2> sets_;
};

// Writes every set of `sets` into `folder`; the first fault, with the path it hit.
template <class Example>
std::optional<std::pair<std::filesystem::path, FileError>> WriteShippedSets(const std::filesystem::path& folder,
                                                                            std::span<const ShippedSetOf<Example>> sets,
                                                                            const ExampleSetFormat& format) {
    for (const ShippedSetOf<Example>& shipped : sets) {
        const std::filesystem::path path = folder / shipped.fileName;
        if (auto fault = saveExampleSet(path, ToExampleSetOf(shipped), format)) return std::pair{path, *fault};
    }
    return std::nullopt;
}

// The main of a program's set writer, the build tool that tessmoor_shipped_sets runs: writes
// `sets` into the folder given as the only argument. 0 when every file is written, 1 on a
// fault (named on the error stream), 2 on a wrong command line.
template <class Example>
int ShippedSetsMain(int argc, char** argv, std::span<const ShippedSetOf<Example>> sets,
                    const ExampleSetFormat& format) {
    const char* tool = argc > 0 ? argv[0] : "shipped set writer";
    if (argc != 2) {
        std::cerr << "usage: " << tool << " <folder>\n";
        return 2;
    }
    if (const auto fault = WriteShippedSets(std::filesystem::path(argv[1]), sets, format)) {
        std::cerr << tool << ": " << fault->first.string() << ": " << fault->second.withNumber() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace tessmoor
