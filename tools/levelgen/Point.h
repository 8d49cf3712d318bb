#pragma once
// A point on the ground of a level: x to the right of the screen, z up it.

#include <cmath>

namespace tw::levelgen {

struct Point {
    double x = 0;
    double z = 0;
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Distance from p to the segment a-b.
inline double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dz = b.z - a.z;
    const double length2 = dx * dx + dz * dz;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.z - a.z) * dz) / length2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return distance(p, {a.x + t * dx, a.z + t * dz});
}

}  // namespace tw::levelgen
