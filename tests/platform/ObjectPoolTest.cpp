// The pool stands in for operator new, so every slot it hands out must be
// aligned as the heap's would be: an optimised build stores into a new object
// with aligned vector moves.

#include "platform/object/ObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tw {
namespace {

TEST(ObjectPool, EverySlotIsAlignedAsOperatorNewWouldAlignIt) {
    // Sizes between the 16-byte steps, on them, the largest pooled one and
    // the first that goes to the heap; enough of each to span two chunks.
    for (const std::size_t size : {1u, 8u, 24u, 48u, 136u, 184u, 200u, 1000u, 1024u, 1025u}) {
        SCOPED_TRACE(size);
        const std::size_t want = size >= __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? __STDCPP_DEFAULT_NEW_ALIGNMENT__ : 1;
        std::vector<void*> slots;
        for (int i = 0; i < 130; ++i) {
            void* p = ObjectPool::allocate(size);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % want, 0u);
            slots.push_back(p);
        }
        for (void* p : slots) ObjectPool::release(p, size);
    }
}

}  // namespace
}  // namespace tw
