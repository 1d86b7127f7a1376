// Writes quessel's shipped example sets into the folder given on the command line.

#include "threebody/quessel/examples/quessel_sets.h"

int main(int argc, char** argv) {
    return tessmoor::ShippedSetsMain(argc, argv, threebody::quessel::ShippedSets(), threebody::quessel::ExampleFormat());
}
