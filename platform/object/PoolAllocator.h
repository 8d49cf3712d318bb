#pragma once
// A standard allocator drawing from the engine's object pool, for small
// lists that come and go with objects (such as a routine group's members):
// objects spawned and removed all the time, like projectiles and hit
// effects, then reuse pooled memory instead of reaching the heap.

#include "platform/object/ObjectPool.h"

#include <cstddef>

namespace tw {

template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectPool::release(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace tw
