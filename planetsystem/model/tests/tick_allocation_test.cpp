// A tick of the integrator allocates nothing. This file replaces the global operator new of the
// whole test program with one that counts, but only while a test asks it to.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "planetsystem/model/tests/planetary_test_support.h"
#include "planetsystem/model/tick.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Allocations made while `work` runs.
template <class Work>
long AllocationsDuring(Work work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}
}  // namespace

// These are the allocation functions themselves, so memory from malloc goes back through free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace planetsystem {
namespace {

TEST(TickAllocation, CounterSeesAnAllocation) {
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
                  s.TickCounter = s.TicksPerMark;
                  CountTimeMark(s);
              }),
              0);
}

}  // namespace
}  // namespace planetsystem
