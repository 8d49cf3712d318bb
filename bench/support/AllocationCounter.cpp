/*
 * Replaces the global operator new and delete with versions built on malloc and free. The forms of
 * new all lead to one function that adds to a shared total, which count() reads.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
std::uint64_t allocations = 0;  // the engine and the benchmarks are single-threaded

void* counted(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failed allocation, so an empty request
    // takes one byte.
    return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tw::bench {

std::uint64_t AllocationCounter::count() { return allocations; }

}  // namespace tw::bench
