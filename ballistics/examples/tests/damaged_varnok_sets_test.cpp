// varnok's shipped sets damaged at random, with a fixed seed. A record of varnok opens with its
// number of launches and holds flags the reader bounds, so a damaged count or flag refuses the
// file rather than shifting the values after it into other launches.

#include "ballistics/model/ballistic_example.h"
#include "common/core/tests/damaged_sets_tests.h"

namespace ballistics {
namespace {

using tessmoor::testing::BasicAndExtendedFiles;

TESSMOOR_DAMAGED_SETS_TESTS(DamagedVarnokSets, BasicAndExtendedFiles(kSetFiles, ExampleFormat()), 20261215)

}  // namespace
}  // namespace ballistics
