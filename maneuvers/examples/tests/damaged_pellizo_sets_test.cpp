// pellizo's shipped sets damaged at random, with a fixed seed. A record of pellizo opens with its
// last maneuver index and holds codes the reader bounds, so a damaged count or code refuses the
// file rather than shifting the values after it into a flight.

#include <gtest/gtest.h>

#include <array>

#include "common/core/tests/damaged_sets_checks.h"
#include "maneuvers/model/maneuver_example.h"

namespace maneuvers {
namespace {

std::array<tessmoor::testing::DamagedSetFile, 2> PellizoSetFiles() {
    return {{{kBasicSetFile, ExampleFormat()}, {kExtendedSetFile, ExampleFormat()}}};
}

TEST(DamagedPellizoSets, WhateverTheReaderAcceptsIsSavedAndReadBackTheSame) {
    tessmoor::testing::ExpectDamagedSetsSaveAndReadBack(PellizoSetFiles(), 20261218, 800);
}

TEST(DamagedPellizoSets, NothingIsLeftUnreadWithoutAWord) {
    tessmoor::testing::ExpectDamagedSetsTellWhatIsLeftUnread(PellizoSetFiles(), 20261219, 800);
}

}  // namespace
}  // namespace maneuvers
