#pragma once
// A map: one to four paths (each a list of way points from its spawn point,
// off the screen, to the cake), the cake's place, how many build spots the
// map offers and how many of them start locked, and how crowded its waves
// are. The spots themselves are placed by SpotPlanner.

#include "Point.h"

#include <string>
#include <vector>

namespace tw::levelgen {

class MapLayout {
public:
    std::string name;
    std::vector<std::vector<Point>> paths;
    Point cake;
    int spotCount = 0;
    int lockedCount = 0;
    // How many ants the map's waves bring compared with other maps at the
    // same difficulty: a long single path lets every tower shoot at every
    // ant for long, while ants split over short paths meet few towers.
    // Measured with the autoplayer so a difficulty means the same on any map.
    double crowd = 1;

    // The maps levels are made of, each with a different shape.
    static const std::vector<MapLayout>& all();
    // Throws std::out_of_range for an unknown name.
    static const MapLayout& named(const std::string& name);

    // Every point along the paths, `step` apart (way points included).
    std::vector<Point> samples(double step) const;
    // Distance from p to the nearest path.
    double distanceToPath(Point p) const;
};

}  // namespace tw::levelgen
