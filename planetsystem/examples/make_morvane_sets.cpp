// Writes morvane's shipped example sets into the folder given as the only argument, with the
// program's own writer, so the files always follow the record layout the program reads.

#include <filesystem>
#include <iostream>

#include "planetsystem/examples/morvane_sets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_morvane_sets <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const planetsystem::ShippedSet& shipped : planetsystem::ShippedSets()) {
        const std::filesystem::path path = folder / shipped.fileName;
        if (auto fault = tessmoor::saveExampleSet(path, planetsystem::ToExampleSet(shipped), planetsystem::ExampleFormat())) {
            std::cerr << "make_morvane_sets: " << path.string() << ": " << fault->withNumber() << "\n";
            return 1;
        }
    }
    return 0;
}
