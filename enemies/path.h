#pragma once
// Which of the four way-point lists an ant walks.
#include <array>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace tw {

enum class path { path0 = 0, path1 = 1, path2 = 2, path3 = 3 };

inline constexpr std::array<std::string_view, 4> enumNames(path) {
    return {"path0", "path1", "path2", "path3"};
}

// The way-point list of `p` (WayPoints.points ... WayPoints3.points), or null for a
// value outside the four paths.
const std::vector<Ref<GameObject>>* pathPoints(path p);

}  // namespace tw
