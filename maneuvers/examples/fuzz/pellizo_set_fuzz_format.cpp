// pellizo's set format for the example-set fuzz target (threebody/examples/fuzz).

#include "common/testing/example_set_fuzz_formats.h"
#include "maneuvers/model/maneuver_example.h"

namespace {

const tessmoor::testing::FuzzedSetFormatRegistration pellizoSets{
    maneuvers::ExampleFormat(), {" x", "", maneuvers::ExampleRecord{.Maneuvers = {maneuvers::ManeuverEntry{}}}}};

}  // namespace
