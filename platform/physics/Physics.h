#pragma once
// Physics queries of the current engine.

#include "platform/math/Vec3.h"

#include <vector>

namespace tw {

class Collider;

class Physics {
public:
    // Every enabled collider touching the sphere, in creation order, written
    // into `out` (cleared first; reuse the vector to avoid allocation).
    // Returns the count.
    static int OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out);
    // The same into an engine-owned buffer, valid until the next call.
    static const std::vector<Collider*>& OverlapSphere(const Vec3& center, float radius);
    // Grid cell edge in world units (default 2); about the usual query size.
    static void setCellSize(float size);
};

}  // namespace tw
