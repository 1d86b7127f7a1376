// pellizo's shipped sets damaged at random, with a fixed seed. A record of pellizo opens with its
// last maneuver index and holds codes the reader bounds, so a damaged count or code refuses the
// file rather than shifting the values after it into a flight.

#include "common/core/tests/damaged_sets_tests.h"
#include "maneuvers/model/maneuver_example.h"

namespace maneuvers {
namespace {

using tessmoor::testing::BasicAndExtendedFiles;

TESSMOOR_DAMAGED_SETS_TESTS(DamagedPellizoSets,
                            BasicAndExtendedFiles(kSetFiles, ExampleFormat()), 20261218)

}  // namespace
}  // namespace maneuvers
