// A tick of the integrator allocates nothing. This file replaces the global operator new of the
// whole test program with one that counts, but only while a test asks it to.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "threebody/model/tests/model_test_support.h"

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

namespace threebody {
namespace {

TEST(TickAllocation, CounterSeesAnAllocation) {
    EXPECT_EQ(AllocationsDuring([] { ::operator delete(::operator new(16)); }), 1);
}

TEST(TickAllocation, TickOfTheIntegratorAllocatesNothing) {
    ThreeBodySim sim;
    testing::RunStartUp(sim);
    ThreeBodyState& s = sim.state();
    ResetSimulationState(s);
    ASSERT_EQ(s.SubstepsPerTick, 85);
    EXPECT_EQ(AllocationsDuring([&] { AdvanceLeapfrog(s); }), 0);
    EXPECT_NE(s.TestBodyState, s.TestBodyStart);
}

TEST(TickAllocation, PreRunAllocatesNothing) {
    ThreeBodySim sim;
    testing::RunStartUp(sim);
    EXPECT_EQ(AllocationsDuring([&] { sim.PrecomputeExtents(); }), 0);
}

}  // namespace
}  // namespace threebody
