// A tick of the run's clock allocates nothing.

#include <gtest/gtest.h>

#include "common/testing/allocation_count/allocation_count.h"

#include "threebody/model/tests/model_test_support.h"
#include "threebody/quessel/model/quessel_sim.h"

using tessmoor::AllocationsDuring;

namespace threebody {
namespace {

// Checks the counter itself: a single 16-byte new/delete pair must count as exactly one
// allocation, so the zeros below mean no allocation rather than a counter that sees nothing.
TEST(TickAllocation, CounterSeesAnAllocation) {
    EXPECT_EQ(AllocationsDuring([] { ::operator delete(::operator new(16)); }), 1);
}

TEST(TickAllocation, TickOfTheRunsClockAllocatesNothing) {
    QuesselSim sim;
    testing::RunStartUp(sim);
    ThreeBodyState& s = sim.state();
    ResetSimulationState(s);
    ASSERT_EQ(s.SubstepsPerTick, 85);
    ClockRules rules;
    rules.GrownExtents = kEveryFrame;
    // The tick runs with GrownExtents at kEveryFrame, the setting under test.
    EXPECT_EQ(AllocationsDuring([&] { ThreeBodyTick(s, rules); }), 0);
    // The planet must have moved, so the zero comes from a tick that did real work.
    EXPECT_NE(s.TestBodyState, s.TestBodyStart);
}

TEST(TickAllocation, PreRunAllocatesNothing) {
    QuesselSim sim;
    testing::RunStartUp(sim);
    EXPECT_EQ(AllocationsDuring([&] { sim.PrecomputeExtents(); }), 0);
}

}  // namespace
}  // namespace threebody
