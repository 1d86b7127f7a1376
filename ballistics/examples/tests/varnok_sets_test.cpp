// The shipped sets: each file holds its table, and every example comes back as it was applied.
// (What each example's comment promises is flown from the window, with the window's tests.)

#include "ballistics/examples/varnok_sets.h"

#include "ballistics/model/launch_list.h"
#include "common/testing/shipped_sets_test_support.h"

#include <gtest/gtest.h>

namespace ballistics {
namespace {

TEST(VarnokShippedSets, TheFilesHoldTheTablesAndEveryExampleComesBack) {
    tessmoor::testing::ExpectBasicAndExtendedSets(ShippedSets(), 5);
    for (const ShippedSet& shipped : ShippedSets()) {
        tessmoor::testing::ExpectShippedFileHoldsTheTable(shipped, ExampleFormat());
    }
    tessmoor::testing::ExpectEveryExampleComesBack(ShippedSets(), ExampleFormat(), kSetFiles.custom,
                                                   [](const ExampleRecord& record) {
                                                       BallisticModel m;
                                                       LoadDefaultLaunches(m);
                                                       ASSERT_EQ(ApplyExampleRecord(m, record), std::nullopt);
                                                       EXPECT_EQ(CreateExampleRecord(m.shared), record);
                                                   });
}

}  // namespace
}  // namespace ballistics
