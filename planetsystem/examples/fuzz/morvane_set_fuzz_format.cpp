// morvane's set format for the example-set fuzz target (threebody/examples/fuzz).

#include "common/testing/example_set_fuzz_formats.h"
#include "planetsystem/model/morvane_example.h"

namespace {

const tessmoor::testing::FuzzedSetFormatRegistration morvaneSets{
    planetsystem::ExampleFormat(), {" x", "", planetsystem::ExampleRecord{.Planets = {planetsystem::ExamplePlanet{}}}}};

}  // namespace
