// The shipped sets of both programs damaged at random, with a fixed seed: whatever the reader
// accepts of them, the program can save, and the saved file reads back to the same set; and
// what the reader leaves of them unread, it says.

#include <gtest/gtest.h>

#include <array>

#include "common/core/tests/damaged_sets_checks.h"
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

// About a quarter of the damaged files stay readable with this seed.
TEST(DamagedExampleSets, WhateverTheReaderAcceptsIsSavedAndReadBackTheSame) {
    tessmoor::testing::ExpectDamagedSetsSaveAndReadBack(ShippedSetFiles(), 20261214, 800);
}

// About a quarter of them are left partly unread with this seed.
TEST(DamagedExampleSets, NothingIsLeftUnreadWithoutAWord) {
    tessmoor::testing::ExpectDamagedSetsTellWhatIsLeftUnread(ShippedSetFiles(), 20261215, 800);
}

}  // namespace
}  // namespace threebody
