/*
 * Serves small objects from per-size free lists and sends larger ones to the heap. Allocating and
 * releasing both choose the list or the heap by size, so release must get the size that allocate
 * was given.
 */
#include "platform/object/ObjectPool.h"

#include <array>
#include <new>

namespace tw {

ObjectPool::SizeClass& ObjectPool::sizeClass(std::size_t size) {
    static std::array<SizeClass, largest / granularity> classes;
    // Sizes 1 to 16 give index 0, 17 gives 1 and 1024 gives 63, the last.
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
}  // namespace

void* ObjectPool::allocate(std::size_t size) {
    // Zero would wrap around in size - 1.
    if (size == 0) size = 1;
    if (!pooled || size > largest) return ::operator new(size);
    SizeClass& c = sizeClass(size);
    if (!c.free) {
        const std::size_t slot = ((size - 1) / granularity + 1) * granularity;
        auto chunk = std::make_unique<std::byte[]>(slot * slotsPerChunk);
        // Linked from the last slot to the first, so allocations then walk up the chunk.
        for (std::size_t i = slotsPerChunk; i-- > 0;) {
            auto* s = reinterpret_cast<FreeSlot*>(chunk.get() + i * slot);
            s->next = c.free;
            c.free = s;
        }
        c.chunks.push_back(std::move(chunk));
    }
    FreeSlot* s = c.free;
    c.free = s->next;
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
