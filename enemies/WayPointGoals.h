#pragma once
// The way points of the four paths, looked up once per step of the ants
// instead of once per ant: the transform of every point of every list, with
// the handle it was found by. An ant whose target is the point of its path at
// its way-point index takes the transform from here; any other target (one
// set by hand, or a list that changed since) is looked up through the ant's
// own reference.
#include "enemies/path.h"
#include "platform/object/Handle.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace tw {

class Transform;

class WayPointGoals {
public:
    // Looks every point up again. The transforms found stay valid for the
    // rest of the frame: objects are removed only at its end.
    void refresh();
    // The transform of `target` if it is point `index` of `p`'s list, as
    // found at the last refresh; null if it is not that point, or is gone.
    // The handles are compared as one word (index and generation at once).
    const Transform* find(path p, int index, Handle target) const {
        const auto list = static_cast<std::size_t>(p);
        if (list >= lists_.size()) return nullptr;
        const List& points = lists_[list];
        const auto i = static_cast<std::size_t>(index);
        if (i >= points.count) return nullptr;
        const Point& point = points.first[i];
        return word(point.handle) == word(target) ? point.transform : nullptr;
    }

private:
    struct Point {
        Handle handle;
        const Transform* transform;
    };
    // A list's points within `points_`.
    struct List {
        const Point* first = nullptr;
        std::size_t count = 0;
    };
    static std::uint64_t word(Handle h) { return std::bit_cast<std::uint64_t>(h); }

    std::vector<Point> points_;  // the four lists one after another
    std::array<List, 4> lists_;
};

}  // namespace tw
