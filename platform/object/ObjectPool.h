#pragma once
// Memory for engine objects: game objects and behaviours come from chunks of
// equal-sized slots (one pool per size class), so objects of a class spawned
// together sit next to each other and per-type hook loops walk compact
// memory. Freed slots are reused; chunks are kept for the program's life.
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
    static constexpr std::size_t slotsPerChunk = 64;

    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        std::vector<std::unique_ptr<std::byte[]>> chunks;
    };
    static SizeClass& sizeClass(std::size_t size);
};

}  // namespace tw
