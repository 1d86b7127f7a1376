/*
 * Replaces the global operator new and delete with wrappers around malloc and free. new counts
 * each call while the atomic flag is set. StartCountingAllocations zeroes the count and sets the
 * flag; StopCountingAllocations clears it and returns the count.
 */
#include "common/testing/allocation_count/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

namespace tessmoor {

void StartCountingAllocations() {
    // Zeroed before the flag is set, so the count starts from nothing.
    allocations = 0;
    counting = true;
}

long StopCountingAllocations() {
    counting = false;
    return allocations;
}

}  // namespace tessmoor

// These are the allocation functions themselves, so memory from malloc goes back through free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    // A request of 0 bytes asks malloc for 1, so new still returns a usable pointer.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Array new goes through the counting new, so each array allocation is counted once.
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
