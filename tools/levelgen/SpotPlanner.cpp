/*
 * Lists the grid points a spot may stand on, each with a score for how much path it sees, then
 * takes the best one, drops its neighbours and repeats until the map has its spots. Scores are
 * computed once and not lowered when a chosen spot already covers the same stretch of path.
 */
#include "SpotPlanner.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tw::levelgen {
namespace {

// The ground between the top bar and the palette, clear of the screen edges.
constexpr double minX = -10.6, maxX = 10.6, minZ = -3.9, maxZ = 4.4;
constexpr double gridStep = 0.25;

struct Candidate {
    Point at;
    int seen = 0;
};

std::vector<Candidate> candidates(const MapLayout& map) {
    const std::vector<Point> path = map.samples(0.25);
    std::vector<Candidate> out;
    const int columns = static_cast<int>((maxX - minX) / gridStep + 0.5);
    const int rows = static_cast<int>((maxZ - minZ) / gridStep + 0.5);
    for (int i = 0; i <= columns; ++i)
        for (int j = 0; j <= rows; ++j) {
            const Point p{minX + i * gridStep, minZ + j * gridStep};
            const double d = map.distanceToPath(p);
            if (d < SpotPlanner::nearestToPath || d > SpotPlanner::farthestFromPath) continue;
            if (distance(p, map.cake) < SpotPlanner::clearOfCake) continue;
            // Samples are about 0.25 apart, so the count stands for path length: 20 samples are
            // roughly 5 units in reach.
            const int seen = static_cast<int>(std::count_if(
                path.begin(), path.end(), [&](Point s) { return distance(s, p) <= SpotPlanner::reach; }));
            out.push_back({p, seen});
        }
    return out;
}

}  // namespace

std::vector<PlannedSpot> SpotPlanner::place(const MapLayout& map) {
    std::vector<Candidate> left = candidates(map);
    std::vector<PlannedSpot> spots;
    while (static_cast<int>(spots.size()) < map.spotCount) {
        // The first of equal scores wins, so ties go to the smaller x, then the smaller z.
        const auto best = std::max_element(left.begin(), left.end(),
                                           [](const Candidate& a, const Candidate& b) { return a.seen < b.seen; });
        if (best == left.end())
            throw std::runtime_error("map '" + map.name + "' has room for " + std::to_string(spots.size()) +
                                     " spots, not " + std::to_string(map.spotCount));
        // A copy, since erase_if below moves the elements best refers to.
        const Point at = best->at;
        const int rank = static_cast<int>(spots.size());
        // With lockedCount 2, ranks 1 and 3 lock and rank 5 does not, as 5 / 2 is 2.
        spots.push_back({at, rank % 2 == 1 && rank / 2 < map.lockedCount});
        std::erase_if(left, [&](const Candidate& c) { return distance(c.at, at) < apart; });
    }
    return spots;
}

}  // namespace tw::levelgen
