// An inner step of an orbit-set run allocates nothing, however many orbits it moves.

#include <gtest/gtest.h>

#include <vector>

#include "common/testing/allocation_count/allocation_count.h"

#include "thirdlaw/model/orbit_set_run.h"

using tessmoor::AllocationsDuring;

using namespace thirdlaw;

// A vector of ten ints is one allocation, so the zero below means no allocation rather than a
// counter that misses them.
TEST(OrbitSetAllocation, TheCounterSeesAnAllocation) {
    EXPECT_EQ(AllocationsDuring([] { std::vector<int> v(10); }), 1);
}

TEST(OrbitSetAllocation, InnerStepsAllocateNothing) {
    OrbitSetRun together = MakeOrbitSetRun(OrbitSetKind::ARsim);
    for (int i = 0; i < 50; ++i) AddOrbit(together.List, PerihelionFromSemiAxis(0.6 + 0.1 * i, 0.3), InputQuantity::semiMajorAxis);
    // Both setups run before counting starts, so their own allocations stay outside the measured
    // 5000 inner steps of each run.
    SetupRun(together);
    OrbitSetRun inTurn = MakeOrbitSetRun(OrbitSetKind::ARseq);
    SetupRun(inTurn);
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int i = 0; i < 5000; ++i) {
                      InnerStep(together);
                      InnerStep(inTurn);
                  }
              }),
              0);
}
