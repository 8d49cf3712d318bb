#pragma once
// Places a map's build spots beside its paths: from a grid of candidate
// points that lie clear of the path (but close to it), away from the cake and
// inside the part of the screen the bars leave free, it takes the one that
// sees the most path, then the best of those not too close to it, and so on.
// Of the spots chosen, the second, fourth, ... best start locked (as many as
// the map says), so the best places cost something.

#include "MapLayout.h"

#include <vector>

namespace tw::levelgen {

struct PlannedSpot {
    Point at;
    bool locked = false;
};

class SpotPlanner {
public:
    static constexpr double reach = 3.5;          // range of the tower that sees the path
    static constexpr double nearestToPath = 1.3;  // spot and path tiles do not overlap
    static constexpr double farthestFromPath = 2.4;
    static constexpr double apart = 1.9;          // between two spots
    static constexpr double clearOfCake = 1.9;

    // Throws std::runtime_error when the map has no room for its spots.
    static std::vector<PlannedSpot> place(const MapLayout& map);
};

}  // namespace tw::levelgen
