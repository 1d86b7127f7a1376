// Writes quessel's shipped example sets into the folder given as the only argument, with the
// program's own writer, so the files always follow the record layout the program reads.

#include <filesystem>
#include <iostream>

#include "threebody/examples/quessel_sets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_example_sets <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const threebody::quessel::ShippedSet& shipped : threebody::quessel::ShippedSets()) {
        const auto path = folder / shipped.fileName;
        const auto fault = tessmoor::saveExampleSet(path, threebody::quessel::ToExampleSet(shipped),
                                                    threebody::quessel::ExampleFormat());
        if (fault) {
            std::cerr << "make_example_sets: " << path.string() << ": " << fault->withNumber() << "\n";
            return 1;
        }
    }
    return 0;
}
