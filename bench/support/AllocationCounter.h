#pragma once
// Counts the heap allocations of the whole program: linking this file
// replaces the global operator new with one that counts (and then uses
// malloc), so a benchmark can report allocations per step.

#include <cstdint>

namespace tw::bench {

class AllocationCounter {
public:
    // Allocations made since the program started.
    static std::uint64_t count();
};

}  // namespace tw::bench
