#pragma once
// What the shipped example sets of the programs share: a set is a file name, the set's name
// and a table of examples in the source, each with its name, comment and the program's record.
// The build writes the files from the tables with the program's own writer; the shipped-set
// tests read them back and run every example.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

#include "common/core/example_set.h"

namespace threebody {

template <class Example>
struct ShippedSetOf {
    const char* fileName;
    const char* setName;
    std::span<const Example> examples;
};

// The set as the manager holds it: each example's name, comment and record.
template <class Example>
tessmoor::ExampleSet ToExampleSetOf(const ShippedSetOf<Example>& shipped) {
    tessmoor::ExampleSet set;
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

// Writes every set of `sets` into `folder`; the first fault, with the path it hit.
template <class Example>
std::optional<std::pair<std::filesystem::path, tessmoor::FileError>> WriteShippedSets(
    const std::filesystem::path& folder, std::span<const ShippedSetOf<Example>> sets,
    const tessmoor::ExampleSetFormat& format) {
    for (const ShippedSetOf<Example>& shipped : sets) {
        const std::filesystem::path path = folder / shipped.fileName;
        if (auto fault = tessmoor::saveExampleSet(path, ToExampleSetOf(shipped), format)) {
            return std::pair{path, *fault};
        }
    }
    return std::nullopt;
}

}  // namespace threebody
