// Writes varnok's shipped example sets into the folder given as the only argument, with the
// program's own writer, so the files always follow the record layout the program reads.

#include "ballistics/examples/varnok_sets.h"

int main(int argc, char** argv) {
    return tessmoor::ShippedSetsMain(argc, argv, ballistics::ShippedSets(), ballistics::ExampleFormat());
}
