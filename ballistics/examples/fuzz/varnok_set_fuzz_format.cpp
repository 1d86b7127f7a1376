// varnok's set format for the example-set fuzz target (threebody/examples/fuzz).

#include "common/testing/example_set_fuzz_formats.h"
#include "ballistics/model/ballistic_example.h"

namespace {

const tessmoor::testing::FuzzedSetFormatRegistration varnokSets{
    ballistics::ExampleFormat(), {" x", "", ballistics::ExampleRecord{.Launches = {ballistics::ExampleLaunch{}}}}};

}  // namespace
