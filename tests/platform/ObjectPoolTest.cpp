// The pool stands in for operator new, so every slot it hands out must be
// aligned as the heap's would be (an optimised build stores into a new object
// with aligned vector moves), hold its whole size without touching another
// slot, and come back to be reused once released.

#include "platform/object/ObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tw {
namespace {

// Sizes between the 16-byte steps, on them, the largest pooled one and the
// first that goes to the heap.
const std::vector<std::size_t> sizes{1u, 8u, 24u, 48u, 112u, 136u, 184u, 200u, 224u, 1000u, 1024u, 1025u};
// Enough of each size to fill a class's first slabs and start the next.
constexpr int slotsEach = 500;

std::vector<void*> allocateMany(std::size_t size, int n) {
    std::vector<void*> slots;
    for (int i = 0; i < n; ++i) slots.push_back(ObjectPool::allocate(size));
    return slots;
}

void releaseAll(const std::vector<void*>& slots, std::size_t size) {
    for (void* p : slots) ObjectPool::release(p, size);
}

TEST(ObjectPool, EverySlotIsAlignedAsOperatorNewWouldAlignIt) {
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::size_t want = size >= __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? __STDCPP_DEFAULT_NEW_ALIGNMENT__ : 1;
        std::vector<void*> slots = allocateMany(size, slotsEach);
        std::vector<std::uintptr_t> at;
        for (void* p : slots) at.push_back(reinterpret_cast<std::uintptr_t>(p));
        for (const std::uintptr_t a : at) EXPECT_EQ(a % want, 0u);
        // No two slots overlap.
        std::sort(at.begin(), at.end());
        for (std::size_t i = 1; i < at.size(); ++i) ASSERT_GE(at[i] - at[i - 1], size) << "slot " << i;
        releaseAll(slots, size);
    }
}

// Objects made and removed all the time (projectiles, hit effects) take the
// slots of those removed before: the same slots come back, no new memory.
TEST(ObjectPool, ReleasedSlotsAreHandedOutAgain) {
    for (const std::size_t size : sizes) {
        if (size > 1024) continue;  // the heap's business
        SCOPED_TRACE(size);
        std::vector<void*> first = allocateMany(size, slotsEach);
        releaseAll(first, size);
        std::vector<void*> again = allocateMany(size, slotsEach);
        std::sort(first.begin(), first.end());
        std::sort(again.begin(), again.end());
        EXPECT_EQ(first, again);
        releaseAll(again, size);
    }
}

}  // namespace
}  // namespace tw
