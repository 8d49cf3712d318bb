#include "enemies/WayPointGoals.h"

#include "platform/object/GameObject.h"

namespace tw {

// The lists keep their capacity from step to step.
void WayPointGoals::refresh() {
    for (std::size_t list = 0; list < lists_.size(); ++list) {
        std::vector<Point>& points = lists_[list];
        points.clear();
        for (const Ref<GameObject>& point : *pathPoints(static_cast<path>(list))) {
            const GameObject* found = point.get();
            points.push_back({point.handle(), found ? &found->transform() : nullptr});
        }
    }
}

}  // namespace tw
