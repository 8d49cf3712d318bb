/*
 * Sends the program's global operator new and delete through malloc, aligned_alloc and free, and
 * adds one to a shared counter for each request. Plain forms pass through counted() and
 * over-aligned ones through countedAligned(). The throwing forms turn a null result into
 * std::bad_alloc, while the nothrow forms hand it back. No delete touches the counter, so count()
 * gives requests made so far, not blocks still held.
 */
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by other files' static initialisers are counted too.
std::atomic<std::uint64_t> allocations{0};

void* counted(std::size_t size) {
    // Relaxed order is enough: the number orders no other memory, it only must not lose
    // increments.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which operator new would report as out of memory.
    return std::malloc(size ? size : 1);
}

// Over-aligned objects and the object pool's slabs come here. aligned_alloc
// wants a size that is a multiple of the alignment.
void* countedAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to whole alignments: 20 bytes at alignment 16 become 32.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
// Forwards to the single form, which counts, so an array is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = countedAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return countedAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return countedAligned(size, alignment);
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace tw {

std::uint64_t AllocationCounter::count() { return allocations.load(std::memory_order_relaxed); }

}  // namespace tw
