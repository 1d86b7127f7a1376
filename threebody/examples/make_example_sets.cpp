// Writes the shipped example sets of quessel and lindaro into the folder given as the only
// argument, with each program's own writer, so the files always follow the record layout the
// program reads.

#include <filesystem>
#include <iostream>

#include "threebody/examples/lindaro_sets.h"
#include "threebody/examples/quessel_sets.h"

namespace {

template <class Example>
bool Write(const std::filesystem::path& folder, std::span<const threebody::ShippedSetOf<Example>> sets,
           const tessmoor::ExampleSetFormat& format) {
    if (const auto fault = threebody::WriteShippedSets(folder, sets, format)) {
        std::cerr << "make_example_sets: " << fault->first.string() << ": " << fault->second.withNumber() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_example_sets <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool written = Write(folder, threebody::quessel::ShippedSets(), threebody::quessel::ExampleFormat()) &&
                         Write(folder, threebody::lindaro::ShippedSets(), threebody::lindaro::ExampleFormat());
    return written ? 0 : 1;
}
