#pragma once
// Memory for engine objects: game objects and behaviours come from slabs of
// equal-sized slots (one pool per size class), handed out in creation order,
// so objects of a class spawned together sit next to each other and the
// per-type loops walk memory in the order of their lists. Freed slots are
// reused first, the last freed first; slabs are kept for the program's life.
// Single-threaded, like the engine.

#include <cstddef>
#include <memory>
#include <vector>

namespace tw {

class ObjectPool {
public:
    static void* allocate(std::size_t size);
    static void release(void* p, std::size_t size) noexcept;

private:
    // Slots are rounded up to 16 bytes: an allocation function must return
    // memory aligned for any object of its size (16 bytes from 16 on), and
    // the compiler relies on it (aligned vector stores into a new object).
    static constexpr std::size_t granularity = 16;
    static constexpr std::size_t largest = 1024;  // bigger objects use the heap directly
    // A class's first slab holds this many slots and each next one twice as
    // many, up to slabs of a huge page (2 MiB): a class of few objects stays
    // small, and the many objects of a large level sit on few pages.
    static constexpr std::size_t firstSlabSlots = 64;
    static constexpr std::size_t hugeSlabBytes = std::size_t{2} << 20;
    // Slabs start on a cache line, so an object spans no more lines than
    // its size needs when its slot is a multiple of a line.
    static constexpr std::size_t lineBytes = 64;

    struct FreeSlot {
        FreeSlot* next;
    };
    struct SlabDeleter {
        std::size_t alignment;
        void operator()(std::byte* p) const noexcept;
    };
    using Slab = std::unique_ptr<std::byte[], SlabDeleter>;
    struct SizeClass {
        FreeSlot* free = nullptr;
        std::byte* next = nullptr;  // the current slab's first slot never handed out
        std::byte* end = nullptr;
        std::size_t slabBytes = 0;  // the size of the current slab
        std::vector<Slab> slabs;
    };
    static SizeClass& sizeClass(std::size_t size);
    static void addSlab(SizeClass& c, std::size_t slot);
};

}  // namespace tw
