// An inner step of an orbit-set run allocates nothing, however many orbits it moves. This file
// replaces the global operator new of the whole test program with one that counts, but only
// while a test asks it to.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "thirdlaw/model/orbit_set_run.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

template <class Work>
long AllocationsDuring(Work work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}
}  // namespace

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

using namespace thirdlaw;

TEST(OrbitSetAllocation, TheCounterSeesAnAllocation) {
    EXPECT_EQ(AllocationsDuring([] { std::vector<int> v(10); }), 1);
}

TEST(OrbitSetAllocation, InnerStepsAllocateNothing) {
    OrbitSetRun together = MakeOrbitSetRun(OrbitSetKind::ARsim);
    for (int i = 0; i < 50; ++i) AddOrbit(together.List, PerihelionFromSemiAxis(0.6 + 0.1 * i, 0.3), InputQuantity::semiMajorAxis);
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
