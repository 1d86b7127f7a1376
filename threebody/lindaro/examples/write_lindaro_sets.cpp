// Writes lindaro's shipped example sets into the folder given on the command line.

#include "threebody/lindaro/examples/lindaro_sets.h"

int main(int argc, char** argv) {
    return tessmoor::ShippedSetsMain(argc, argv, threebody::lindaro::ShippedSets(), threebody::lindaro::ExampleFormat());
}
