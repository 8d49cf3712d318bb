#include "enemies/WayPointGoals.h"

#include "platform/object/GameObject.h"

namespace tw {

// The points keep their capacity from step to step; the lists are placed
// once all points are in, as the vector may move while they are added.
void WayPointGoals::refresh() {
    points_.clear();
    std::array<std::size_t, 4> counts{};
    for (std::size_t list = 0; list < lists_.size(); ++list) {
        const std::vector<Ref<GameObject>>& points = *pathPoints(static_cast<path>(list));
        for (const Ref<GameObject>& point : points) {
            const GameObject* found = point.get();
            points_.push_back({point.handle(), found ? &found->transform() : nullptr});
        }
        counts[list] = points.size();
    }
    const Point* first = points_.data();
    for (std::size_t list = 0; list < lists_.size(); ++list) {
        lists_[list] = {first, counts[list]};
        first += counts[list];
    }
}

}  // namespace tw
