// A tick of the integrator allocates nothing.

#include <gtest/gtest.h>

#include "common/testing/allocation_count/allocation_count.h"

#include "planetsystem/model/tests/planetary_test_support.h"
#include "planetsystem/model/tests/window_run.h"
#include "planetsystem/model/tick.h"

using tessmoor::AllocationsDuring;

namespace planetsystem {
namespace {

TEST(TickAllocation, CounterSeesAnAllocation) {
    // The counter must see a single new/delete pair, so the zero counts below show no allocation
    // rather than a blind counter.
    EXPECT_EQ(AllocationsDuring([] { ::operator delete(::operator new(16)); }), 1);
}

TEST(TickAllocation, SubstepsOfNineteenPlanetsAndAMergeAllocateNothing) {
    PlanetarySim s = testing::StartedSystem();
    while (AddPlanet(s) == AddOutcome::Added) s.PlanetInputs.Distance += 0.3;
    ResetSimulation(s);
    ComputeYear(s);
    EXPECT_EQ(AllocationsDuring([&] { AdvanceSubsteps(s); }), 0);
    s.CollisionLow = 1;
    s.CollisionHigh = 2;
    s.PlanetCollision = kTrue;
    EXPECT_EQ(AllocationsDuring([&] {
                  CompleteMerge(s, MergeRule{.rescalesTicksPerMark = true});
                  // With TickCounter equal to TicksPerMark, CountTimeMark takes its counting
                  // branch, not its early return.
                  s.TickCounter = s.TicksPerMark;
                  CountTimeMark(s);
              }),
              0);
}

TEST(TickAllocation, TheWholeTickAllocatesNothing) {
    PlanetarySim s = testing::StartedSystem();
    // PlanetaryTick adds TimeDirection first, which lands this tick on the mark.
    s.TickCounter = s.TicksPerMark - 1;  // the tick that counts a mark
    testing::NoPicture none;
    TickEvent event = TickEvent::Moved;
    EXPECT_EQ(AllocationsDuring([&] { event = PlanetaryTick(s, MergeRule{}, none).event; }), 0);
    EXPECT_EQ(event, TickEvent::Mark);
}

}  // namespace
}  // namespace planetsystem
