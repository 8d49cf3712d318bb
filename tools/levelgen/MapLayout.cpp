/*
 * Holds the table of maps and answers geometric questions about their paths. The table is built on
 * first use and kept for the rest of the run, so references handed out stay valid. Sampling and
 * distance both walk each path as straight stretches between neighbouring points.
 */
#include "MapLayout.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tw::levelgen {
namespace {

// Paths start off the screen (it shows x -11.5..11.5, z -6.5..6.5) and end at
// the cake. Spots go beside them (SpotPlanner).
std::vector<MapLayout> makeMaps() {
    // Each path ends exactly at its map's cake point, so moving a cake means changing the last
    // point of each path too. Paths may share a stretch, as both of fork's do from (-2, 0.5)
    // onwards.
    return {
        {"meadow",
         {{{-13, 3}, {-7, 3}, {-7, -2.5}, {0, -2.5}, {0, 3}, {6, 3}, {6, -1.5}, {9.5, -1.5}}},
         {9.5, -1.5}, 8, 2, 1.2},
        {"switchback",
         {{{-13, 4.2}, {8.5, 4.2}, {8.5, 1}, {-8.5, 1}, {-8.5, -2.4}, {9.5, -2.4}}},
         {9.5, -2.4}, 8, 2, 1.7},
        {"fork",
         {{{-13, 4}, {-5, 4}, {-2, 0.5}, {9.5, 0.5}}, {{-13, -3.5}, {-5, -3.5}, {-2, 0.5}, {9.5, 0.5}}},
         {9.5, 0.5}, 10, 2, 0.6},
        {"crossing",
         {{{-6, 7}, {-6, -2.5}, {4, -2.5}, {4, 0.5}, {9.5, 0.5}},
          {{-13, 0.5}, {1, 0.5}, {1, 3.5}, {7, 3.5}, {7, 0.5}, {9.5, 0.5}}},
         {9.5, 0.5}, 10, 3, 0.5},
        {"trident",
         {{{-13, 0.5}, {-4, 0.5}, {-4, -1.5}, {3, -1.5}, {3, 0.5}, {9.5, 0.5}},
          {{-8, 7}, {-8, 3.5}, {6, 3.5}, {6, 0.5}, {9.5, 0.5}},
          {{-8, -7}, {-8, -3.6}, {7.5, -3.6}, {7.5, 0.5}, {9.5, 0.5}}},
         {9.5, 0.5}, 11, 2, 0.4},
        {"fourway",
         {{{-13, 3.8}, {-3, 3.8}, {-3, 0.5}, {9.5, 0.5}},
          {{-13, -3.2}, {-3, -3.2}, {-3, 0.5}, {9.5, 0.5}},
          {{3, 7}, {3, 3.6}, {6, 3.6}, {6, 0.5}, {9.5, 0.5}},
          {{3, -7}, {3, -2.6}, {6, -2.6}, {6, 0.5}, {9.5, 0.5}}},
         {9.5, 0.5}, 11, 2, 0.26},
        {"spiral",
         {{{-13, 4.4}, {9.6, 4.4}, {9.6, -3.8}, {-9.6, -3.8}, {-9.6, 1.9}, {6.8, 1.9}, {6.8, -1.3}, {-4.5, -1.3}}},
         {-4.5, -1.3}, 8, 2, 1.6},
        {"hourglass",
         {{{-13, 4}, {-3, -3}, {3, -3}, {9.5, 0.5}}, {{-13, -3}, {-3, 4}, {3, 4}, {9.5, 0.5}}},
         {9.5, 0.5}, 10, 2, 0.25},
    };
}

}  // namespace

const std::vector<MapLayout>& MapLayout::all() {
    static const std::vector<MapLayout> maps = makeMaps();
    return maps;
}

// An unknown name throws, so a wrong entry in the level settings stops the generator.
const MapLayout& MapLayout::named(const std::string& name) {
    for (const MapLayout& m : all())
        if (m.name == name) return m;
    throw std::out_of_range("no map named '" + name + "'");
}

std::vector<Point> MapLayout::samples(double step) const {
    std::vector<Point> out;
    for (const auto& path : paths) {
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Point a = path[i], b = path[i + 1];
            // Rounding up keeps neighbouring samples no further apart than the step, which must be
            // above 0.
            const int n = std::max(1, static_cast<int>(std::ceil(distance(a, b) / step)));
            // The end of a stretch is left out because the next one starts there. With a step of
            // 1, meadow's first stretch from x -13 to -7 gives -13 to -8, and -7 comes from the
            // second. The last point is added after the loop, so a path must not be empty.
            // Stretches shared by two paths are sampled once for each.
            for (int k = 0; k < n; ++k) {
                const double t = static_cast<double>(k) / n;
                out.push_back({a.x + t * (b.x - a.x), a.z + t * (b.z - a.z)});
            }
        }
        out.push_back(path.back());
    }
    return out;
}

// The nearest stretch of any path decides: on meadow the point (-10, 5) is 2 from the first
// stretch and about 3.6 from the second, so the result is 2. A map without stretches gives the
// largest double.
double MapLayout::distanceToPath(Point p) const {
    double best = std::numeric_limits<double>::max();
    for (const auto& path : paths)
        for (std::size_t i = 0; i + 1 < path.size(); ++i) best = std::min(best, distanceToSegment(p, path[i], path[i + 1]));
    return best;
}

}  // namespace tw::levelgen
