#include "platform/object/ObjectPool.h"

#include <algorithm>
#include <array>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tw {

ObjectPool::SizeClass& ObjectPool::sizeClass(std::size_t size) {
    static std::array<SizeClass, largest / granularity> classes;
    return classes[(size - 1) / granularity];
}

namespace {
// Under AddressSanitizer every object gets its own heap block, so use after
// free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

// Asks for huge pages under a slab of that size: a level of many objects
// then misses the address translation cache far less often as its loops
// walk them. Only advice; without it the slab works the same.
void adviseHugePages([[maybe_unused]] std::byte* slab, [[maybe_unused]] std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    madvise(slab, bytes, MADV_HUGEPAGE);
#endif
}
}  // namespace

void ObjectPool::SlabDeleter::operator()(std::byte* p) const noexcept {
    ::operator delete(p, std::align_val_t{alignment});
}

void ObjectPool::addSlab(SizeClass& c, std::size_t slot) {
    c.slabBytes = std::min(c.slabBytes ? 2 * c.slabBytes : firstSlabSlots * slot, hugeSlabBytes);
    const bool huge = c.slabBytes == hugeSlabBytes;
    const std::size_t alignment = huge ? hugeSlabBytes : lineBytes;
    Slab slab(static_cast<std::byte*>(::operator new(c.slabBytes, std::align_val_t{alignment})),
              SlabDeleter{alignment});
    if (huge) adviseHugePages(slab.get(), c.slabBytes);
    c.next = slab.get();
    c.end = slab.get() + c.slabBytes / slot * slot;
    c.slabs.push_back(std::move(slab));
}

void* ObjectPool::allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (!pooled || size > largest) return ::operator new(size);
    SizeClass& c = sizeClass(size);
    if (FreeSlot* s = c.free) {
        c.free = s->next;
        return s;
    }
    const std::size_t slot = ((size - 1) / granularity + 1) * granularity;
    if (c.next == c.end) addSlab(c, slot);
    void* s = c.next;
    c.next += slot;
    return s;
}

void ObjectPool::release(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size == 0) size = 1;
    if (!pooled || size > largest) {
        ::operator delete(p);
        return;
    }
    SizeClass& c = sizeClass(size);
    auto* s = static_cast<FreeSlot*>(p);
    s->next = c.free;
    c.free = s;
}

}  // namespace tw
