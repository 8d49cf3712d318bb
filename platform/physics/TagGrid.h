#pragma once
// Where the active objects of one tag are, in a uniform grid over the ground
// plane (x, z), for finding the nearest one within a range. The grid is made
// from the tag's list in one pass when a search finds anything changed since
// it was made (see PlaceChanges), so all searches between two changes (the
// towers searching in the same frame) share it, and each search reads only
// the cells within its range.
//
// The answer is the one a walk over the whole list gives: the object with the
// smallest distance (compared as float square roots), of those the first in
// the list (creation order), and only if that distance is within the range.

#include "platform/math/Vec3.h"

#include <cstdint>
#include <vector>

namespace tw {

class GameObject;

class TagGrid {
public:
    // Nearest active object of `objects` (a tag's list, in creation order)
    // within `range` of `from`, or nullptr.
    GameObject* nearest(const std::vector<GameObject*>& objects, const Vec3& from, float range);

private:
    static constexpr float cellSize = 4;
    struct Entry {
        Vec3 position;
        std::uint32_t index;  // in the tag's list
    };
    struct Best {
        float distance;
        std::uint32_t index;
    };

    void rebuild(const std::vector<GameObject*>& objects);
    std::uint32_t bucketOf(std::int64_t cx, std::int64_t cz) const;
    static std::int64_t cellOf(float v);
    void consider(const Entry& e, const Vec3& from, float range, Best& best) const;

    std::uint64_t madeAt_ = ~std::uint64_t{0};  // PlaceChanges::count() when made
    const std::vector<GameObject*>* madeFrom_ = nullptr;
    std::vector<std::uint32_t> starts_;  // bucket b holds entries_[starts_[b] .. starts_[b + 1])
    std::vector<Entry> entries_;        // by bucket, each bucket in list order
    // Kept between builds, so a build allocates nothing once they have grown.
    std::vector<Entry> unsorted_;
    std::vector<std::uint32_t> bucketOfEntry_, fill_;
};

}  // namespace tw
