#pragma once
// Counts the allocations a piece of work makes. Linking this library replaces the global operator
// new of the whole test program with one that counts, but only while a test asks it to.

namespace tessmoor {

void StartCountingAllocations();
long StopCountingAllocations();

// Allocations made while `work` runs.
template <class Work>
long AllocationsDuring(Work work) {
    StartCountingAllocations();
    work();
    return StopCountingAllocations();
}

}  // namespace tessmoor
