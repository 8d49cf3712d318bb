#pragma once
// Memory for engine objects: game objects and behaviours come from slabs of
// equal-sized slots (one pool per size class), handed out in creation order,
// so objects of a class spawned together sit next to each other and the
// per-type loops walk memory in the order of their lists. A freed slot is
// handed out again before new memory, the first one in that same order
// first (the earliest slab, the lowest address in it): a level built after
// another one was removed is laid out as the first one was, not in the
// reverse of the order the old objects went. Slabs are kept for the
// program's life. Single-threaded, like the engine.

#include <cstddef>

namespace tw {

class ObjectPool {
public:
    static void* allocate(std::size_t size);
    static void release(void* p, std::size_t size) noexcept;
};

}  // namespace tw
