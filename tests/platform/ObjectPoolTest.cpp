// The pool stands in for operator new, so every slot it hands out must be
// aligned as the heap's would be (an optimised build stores into a new object
// with aligned vector moves), hold its whole size without touching another
// slot, and come back to be reused once released, in the order a fresh pool
// hands them out.

#include "platform/object/ObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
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

// A level built after another one was removed gets its objects laid out as
// the first one did, whatever order the old objects went in: the same free
// slots are handed out in the same order (the earliest slab first, the
// lowest address in it first).
TEST(ObjectPool, FreedSlotsComeBackInTheSameOrderWhateverOrderTheyWereFreedIn) {
    constexpr std::size_t size = 952;  // a class of its own here, over several slabs
    constexpr int n = 700;
    const std::vector<void*> first = allocateMany(size, n);
    std::vector<void*> backwards(first.rbegin(), first.rend());
    std::vector<void*> evensThenOdds;
    for (int parity : {0, 1})
        for (int i = parity; i < n; i += 2) evensThenOdds.push_back(first[static_cast<std::size_t>(i)]);
    std::vector<void*> shuffled = first;
    std::mt19937 draw(7);
    std::shuffle(shuffled.begin(), shuffled.end(), draw);
    for (const std::vector<void*>& order : {first, backwards, evensThenOdds, shuffled}) {
        releaseAll(order, size);
        EXPECT_EQ(allocateMany(size, n), first);
    }
    releaseAll(first, size);
}

// Of two free slots, the one handed out first by a fresh pool comes back
// first, in whichever order they were freed; then the other, then new memory.
TEST(ObjectPool, TheEarliestFreeSlotIsHandedOutFirst) {
    constexpr std::size_t size = 952;
    std::vector<void*> slots = allocateMany(size, 300);
    for (const auto& [freedFirst, freedSecond] : {std::pair{40, 250}, std::pair{250, 40}}) {
        SCOPED_TRACE(freedFirst);
        ObjectPool::release(slots[freedFirst], size);
        ObjectPool::release(slots[freedSecond], size);
        EXPECT_EQ(ObjectPool::allocate(size), slots[40]);
        EXPECT_EQ(ObjectPool::allocate(size), slots[250]);
    }
    void* fresh = ObjectPool::allocate(size);
    EXPECT_EQ(std::count(slots.begin(), slots.end(), fresh), 0);
    slots.push_back(fresh);
    releaseAll(slots, size);
}

}  // namespace
}  // namespace tw
