#pragma once
// The way points of the four paths, looked up once per step of the ants
// instead of once per ant: the world position of every point of every list,
// with the handle it was found by. An ant whose target is the point of its
// path at its way-point index takes the position from here; any other target
// (one set by hand, or a list that changed since) is looked up through the
// ant's own reference. The ants' step looks them up again after an arrival,
// which runs the level's code.
#include "enemies/path.h"
#include "platform/math/Vec3.h"
#include "platform/object/Handle.h"

#include <array>
#include <vector>

namespace tw {

class WayPointGoals {
public:
    // Looks every point and its position up again.
    void refresh();
    // The position of `target` if it is point `index` of `p`'s list, as
    // found at the last refresh; null if it is not that point, or is gone.
    const Vec3* find(path p, int index, Handle target) const {
        const auto list = static_cast<std::size_t>(p);
        if (list >= lists_.size()) return nullptr;
        const std::vector<Point>& points = lists_[list];
        const auto i = static_cast<std::size_t>(index);
        if (i >= points.size() || !(points[i].handle == target) || !points[i].found) return nullptr;
        return &points[i].position;
    }

private:
    struct Point {
        Handle handle;
        Vec3 position;
        bool found;
    };
    std::array<std::vector<Point>, 4> lists_;
};

}  // namespace tw
