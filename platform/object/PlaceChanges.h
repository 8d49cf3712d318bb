#pragma once
// A count that grows whenever an object may have moved, changed whether it is
// active or joined or left a tag. A cache of where tagged objects are (see
// TagGrid) is valid while the count is what it was when the cache was made.

#include <cstdint>

namespace tw {

class PlaceChanges {
public:
    static std::uint64_t count() { return count_; }
    static void note() { ++count_; }

private:
    static inline std::uint64_t count_ = 0;
};

}  // namespace tw
