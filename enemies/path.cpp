/*
 * Each path value is tied to the static point list of one WayPoints class.
 */
#include "enemies/path.h"

#include "enemies/WayPoints.h"
#include "enemies/WayPoints1.h"
#include "enemies/WayPoints2.h"
#include "enemies/WayPoints3.h"

namespace tw {

const std::vector<Ref<GameObject>>* pathPoints(path p) {
    switch (p) {
        case path::path0: return &WayPoints::points;
        case path::path1: return &WayPoints1::points;
        case path::path2: return &WayPoints2::points;
        case path::path3: return &WayPoints3::points;
    }
    // Reached only by a number cast to path outside 0 to 3.
    return nullptr;
}

}  // namespace tw
