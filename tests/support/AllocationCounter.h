#pragma once
// Counts the heap allocations of the whole program: linking this file (the
// tw_allocation_counter library) replaces the global operator new, plain and
// aligned (the object pool takes its slabs aligned), with one that counts and
// then uses malloc, so a test can check that a steady frame allocates nothing
// and a benchmark can report allocations per step.

#include <cstdint>

namespace tw {

class AllocationCounter {
public:
    // Allocations made since the program started, on every thread.
    static std::uint64_t count();
};

}  // namespace tw
