// The shipped sets of both programs damaged at random, with a fixed seed: whatever the reader
// accepts of them, the program can save, and the saved file reads back to the same set; and
// what the reader leaves of them unread, it says.

#include <gtest/gtest.h>

#include <array>

#include "common/core/tests/damaged_sets_tests.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/quessel/model/quessel_example.h"

namespace threebody {
namespace {

std::array<tessmoor::testing::DamagedSetFile, 4> ShippedSetFiles() {
    return {{{"quessa1.dat", quessel::ExampleFormat()},
             {"quessa2.dat", quessel::ExampleFormat()},
             {"lindaro1.dat", lindaro::ExampleFormat()},
             {"lindaro2.dat", lindaro::ExampleFormat()}}};
}

// About a quarter of the damaged files stay readable with the first seed, and about a quarter of
// them are left partly unread with the second.
TESSMOOR_DAMAGED_SETS_TESTS(DamagedExampleSets, ShippedSetFiles(), 20261214)

}  // namespace
}  // namespace threebody
