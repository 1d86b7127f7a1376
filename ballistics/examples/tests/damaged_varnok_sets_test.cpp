// varnok's shipped sets damaged at random, with a fixed seed. A record of varnok opens with its
// number of launches and holds flags the reader bounds, so a damaged count or flag refuses the
// file rather than shifting the values after it into other launches.

#include "ballistics/model/ballistic_example.h"
#include "common/core/tests/damaged_sets_checks.h"

#include <gtest/gtest.h>

#include <array>

namespace ballistics {
namespace {

std::array<tessmoor::testing::DamagedSetFile, 2> VarnokSetFiles() {
    return {{{kBasicSetFile, ExampleFormat()}, {kExtendedSetFile, ExampleFormat()}}};
}

TEST(DamagedVarnokSets, WhateverTheReaderAcceptsIsSavedAndReadBackTheSame) {
    tessmoor::testing::ExpectDamagedSetsSaveAndReadBack(VarnokSetFiles(), 20261215, 800);
}

TEST(DamagedVarnokSets, NothingIsLeftUnreadWithoutAWord) {
    tessmoor::testing::ExpectDamagedSetsTellWhatIsLeftUnread(VarnokSetFiles(), 20261216, 800);
}

}  // namespace
}  // namespace ballistics
